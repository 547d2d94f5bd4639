/*
 * Fills the gallery with the mounts worth showing and makes their figures. LoadCells builds the
 * list and adds one cell per entry in the same order, so an index into the list is also the index
 * of the cell. The other methods translate between keys and cells through that order.
 */
#include "dinos/riding/DinoMountGalleryPresenter.h"

#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "dinos/actor/DinoRendererPresenter.h"
#include "dinos/riding/DinoMountManager.h"
#include "dinos/roster/DinoManager.h"

using namespace KRGame;

namespace {

constexpr auto CELL_ADDRESS = "DinoMountCell";
constexpr auto LOCK_MARK = "Lock";
constexpr auto MORE_MARK = "More";
constexpr float FIGURE_SCALE = 50;

const engine::Template DINO_MOUNT_CELL(CELL_ADDRESS, [](engine::Object& root) {
    using namespace kit;
    Put(root, Sized(250, 600));
    auto& holder = Group(root, "Holder", Bottom(0, 170, 0, 0));
    Icon(holder, "Shadow", Sized(210, 56), "UI/Kit/Shadow").SetKeepAspect(false);
    Icon(root, LOCK_MARK, Bottom(0, 0, 68, 68), "Lock");
    Icon(root, MORE_MARK, At(250, -50, 120, 120), "Question").Self().SetActive(false);
});

} // namespace

int DinoMountGalleryPresenter::PlaceOf(const std::string& key) const
{
    // For a key that is not listed this gives ListedCount(), which LoadCells uses as its test for
    // absence.
    return static_cast<int>(std::ranges::find(listed, key, &Listing::key) - listed.begin());
}

void DinoMountGalleryPresenter::LoadCells()
{
    const auto& mounts = Hub().DinoMountManager().DinoMountModels();
    for (const auto& [key, mount] : mounts) {
        if (mount.IsUnlocked)
            listed.push_back({key});
    }
    // Hatched species follow the unlocked mounts, at the highest level owned. With A unlocked, and
    // dinosaurs A at level 4 and B at levels 2 and 6, the list becomes A, B with B at 6. Species
    // without a mount are left out.
    for (const DinoPtr& dino : Hub().DinoManager().UnlockedDinoModels()) {
        const std::string& key = dino->metadata->path;
        if (const int place = PlaceOf(key); place < ListedCount())
            listed[place].level = std::max(listed[place].level, dino->Level);
        else if (mounts.contains(key))
            listed.push_back({key, dino->Level});
    }
    for (const Listing& listing : listed) {
        engine::Object& cell = AddCell(CELL_ADDRESS);
        cell.At(LOCK_MARK).SetActive(!mounts.at(listing.key).IsUnlocked);
        // Marks the last cell while some mounts are unlisted: with 5 of 8 listed, the fifth
        // carries it.
        cell.At(MORE_MARK).SetActive(&listing == &listed.back() && listed.size() < mounts.size());
    }
}

engine::Object& DinoMountGalleryPresenter::MakeFigure(int index, engine::Object& holder)
{
    const auto& mount = Hub().DinoMountManager().DinoMountModels().at(listed[index].key);
    const auto& species = Hub().DinoManager().MetaModels().at(mount.DinoID);
    engine::Object& figure = DinoRendererPresenter::InstantiateFigure(species, listed[index].level, holder).Self();
    return figure.SetLocalScale(mount.Scale * FIGURE_SCALE).SetLocalEulerAngles({0, 215, 0});
}

void DinoMountGalleryPresenter::OnCellCentred(int index)
{
    if (onScrollToCell)
        onScrollToCell(listed[index].key);
}

void DinoMountGalleryPresenter::HideLockMark(const std::string& key)
{
    // The key must be listed, since its place picks the child.
    Content().Self().Child(PlaceOf(key)).At(LOCK_MARK).SetActive(false);
}
