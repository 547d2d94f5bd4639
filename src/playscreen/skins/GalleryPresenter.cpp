/*
 * Fills the gallery with a cell for each skin, and turns cell places back into skins. The skins
 * list grows in step with AddCell, so one index serves for cells, figures and the scroll callback.
 */
#include "playscreen/skins/GalleryPresenter.h"

#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "engine/animation/Animator.h"
#include "playscreen/skins/SkinFigure.h"

namespace {

constexpr auto LOCK_MARK = "Lock";
constexpr float FIGURE_SCALE = 100;
constexpr float FIGURE_PACE = 0.7f;

const engine::Template SKIN_CELL(GalleryPresenter::SKIN_CELL_ADDRESS, [](engine::Object& root) {
    using namespace kit;
    Put(root, Sized(250, 600));
    // Must stay the first child, since CenteringGallery scales that one and puts the figure in it.
    auto& holder = Group(root, "Holder", Bottom(0, 100, 0, 0));
    Icon(holder, "Shadow", Sized(190, 50), "UI/Kit/Shadow").SetKeepAspect(false);
    Icon(root, LOCK_MARK, Bottom(0, 0, 68, 68), "Lock");
});

} // namespace

void GalleryPresenter::LoadCells()
{
    for (const auto& [skin, model] : KRGame::Hub().CharacterManager().SkinModels()) {
        AddCell(cellPrefab).At(LOCK_MARK).SetActive(!model.IsUnlocked);
        skins.push_back(skin);
    }
}

engine::Object& GalleryPresenter::MakeFigure(int index, engine::Object& holder)
{
    // Silent, or scrolling would play the change sound for each figure that comes into sight.
    engine::Object& figure = InstantiateSkinFigure(holder, skins[index], false, playerPrefab);
    figure.Require<engine::Animator>().speed = FIGURE_PACE;
    return figure.SetLocalScale(FIGURE_SCALE).SetLocalEulerAngles({0, 180, 0});
}

void GalleryPresenter::OnCellCentred(int index)
{
    if (onScrollToCell)
        onScrollToCell(skins[index]);
}

GalleryPresenter::SkinType GalleryPresenter::CenterSkinType() const
{
    return skins.empty() ? SkinType::Classic : skins[CentreIndex()];
}

void GalleryPresenter::HideLockMark(SkinType skin)
{
    // Cells are added in the order of the skins, so a place is also a child index. A skin that is
    // not listed would give a place past the end.
    Content().Self().Child(PlaceOf(skin)).At(LOCK_MARK).SetActive(false);
}
