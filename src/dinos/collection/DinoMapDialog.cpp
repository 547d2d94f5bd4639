/*
 * Turns the roster and the stored fossils into a flat list of headings and rows, and serves it to
 * a recycling list. Show loads the data before the dialog opens; after that the list calls back
 * with an index to learn a cell's height and to have the cell filled. Dinosaurs that share species
 * and level are first stacked into one counted entry, then cut into rows of tiles. The data is a
 * snapshot, rebuilt at each opening and not while the dialog stays open.
 */
#include "dinos/collection/DinoMapDialog.h"

#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "dinos/research/BackpackManager.h"
#include "dinos/roster/DinoManager.h"
#include "services/analytics/Tracker.h"

using namespace KRGame;

namespace {

using Entries = std::vector<DinoMapEntry>;

constexpr float HEAD_HEIGHT = 65;
constexpr float ROW_HEIGHT = 310;

/// One entry for each species and level, in the order in which they first occur.
Entries Stacked(const DinoList& dinos)
{
    Entries entries;
    for (const auto& dino : dinos) {
        // A linear search, which keeps the first occurrence as the stack's model and leaves the
        // order of the list intact.
        const auto alike = std::ranges::find_if(entries, [&](const auto& entry) {
            return entry.dinoModel->metaID == dino->metaID && entry.dinoModel->Level == dino->Level;
        });
        if (alike == entries.end())
            entries.push_back({1, dino});
        else
            ++alike->count;
    }
    return entries;
}

/// The species that came last goes first, and within a species the highest level.
Entries StackedNewestFirst(const DinoList& dinos)
{
    Entries entries = Stacked(dinos);
    // The key is the place where the species first occurs in `dinos`, then the level, both
    // falling. For A1, B1, A3, B1 the stacks A1, B1 and A3 have the keys (0,1), (1,1) and (0,3),
    // which gives B1, A3, A1. No two stacks share a key, so an unstable sort will do.
    std::ranges::sort(entries, std::greater{}, [&](const DinoMapEntry& entry) {
        return std::pair(std::ranges::find(dinos, entry.dinoModel->metaID, &DinoModel::metaID) - dinos.begin(),
                         entry.dinoModel->Level);
    });
    return entries;
}

Entries Fossils()
{
    Entries entries;
    for (const auto& [fossil, count] : Hub().BackpackManager().StorageFossilMetaModelTuple())
        entries.push_back({.count = count, .fossilModel = fossil});
    return entries;
}

void BuildDialog(engine::Object& root)
{
    auto& dialog = root.Add<DinoMapDialog>();
    auto& body = kit::PageFrame(root, kit::Key("dino_collection")).AttachTo(dialog);
    // The dialog goes in as the list's delegate.
    dialog.scroller = kit::RecyclingList(body, "List", kit::Fill(), dialog);
}

const engine::Template DIALOG("DinoMapDialog", BuildDialog);

} // namespace

void DinoMapDialog::Show()
{
    if (isShowing)
        return;
    LowerTouchGate();
    LoadData();
    BaseDialog::Show();
    Tracker::Send(Tracker::Category::DIALOG, "backpack", "show");
}

void DinoMapDialog::Dismiss()
{
    // Keeps the touch gate balanced: it is raised once for each time Show lowered it.
    if (!isShowing)
        return;
    RaiseTouchGate();
    BaseDialog::Dismiss();
}

void DinoMapDialog::LoadData()
{
    const auto& roster = Hub().DinoManager();
    const DinoList homeless = roster.FetchAllUnlockedNotHaveNestModels();
    // Counted before stacking, so three alike count as 3 though they fill one tile.
    unlockedUnsettledDinosCount = static_cast<int>(homeless.size());
    data.clear();
    AddSection(Head::Fossils, Fossils());
    AddSection(Head::HomelessDinos, StackedNewestFirst(homeless));
    AddSection(Head::NestedDions, Stacked(roster.FetchAllUnlockedHasNestModels()));
    AddSection(Head::LockedDinos, Stacked(roster.FetchAllLockedDinoModels()));
    // Comes last, because the list reads its number of cells, their heights and their contents
    // from `data`.
    scroller->ReloadData();
}

void DinoMapDialog::AddSection(Head head, const Entries& entries)
{
    // A section without entries gets no heading either.
    if (!entries.empty())
        data.emplace_back(head);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Five entries fall into columns 0, 1, 2, 0, 1. Column 0 opens a new row, so the last
        // element of `data` is a row whenever a tile is written, and the second row here keeps one
        // empty entry.
        const std::size_t column = i % DinoMapCellView::numberOfCellsPerRow;
        if (column == 0)
            data.emplace_back(DinoMapCellView::Entries{});
        std::get<DinoMapCellView::Entries>(data.back())[column] = entries[i];
    }
}

float DinoMapDialog::GetCellViewSize(int index)
{
    return std::holds_alternative<Head>(data.at(index)) ? HEAD_HEIGHT : ROW_HEIGHT;
}

engine::Component& DinoMapDialog::GetCellView(engine::ui::RecyclingList& list, int index)
{
    if (const auto* head = std::get_if<Head>(&data.at(index)))
        return list.GetCellView<DinoMapHeadCellView>(DinoMapHeadCellView::ADDRESS)
            .SetData(*head, unlockedUnsettledDinosCount);
    return list.GetCellView<DinoMapCellView>(DinoMapCellView::ADDRESS)
        .SetData(std::get<DinoMapCellView::Entries>(data.at(index)));
}
