/*
 * Builds the object trees of the research dialog and of its warehouse rows, and wires the
 * references that their components work with. Two static templates at the end tie the builders to
 * their names. The builders settle layout and fixed captions, while the texts and icons that
 * depend on a bench stay blank until WorkBenchPresenter fills them in.
 */
#include "core/kit/Kit.h"
#include "dinos/research/ResearchCenterDialog.h"
#include "dinos/research/WorkBenchPresenter.h"

namespace {

using namespace kit;
using engine::Object;

constexpr float BENCH_HEIGHT = 270;

WorkBenchPresenter& AddBench(Parent row, std::string_view name)
{
    auto& tile = Panel(row, name, Flexible(BENCH_HEIGHT));
    auto& bench = tile.Self().Add<WorkBenchPresenter>();
    bench.bgImage = tile;
    bench.button = Tappable(tile);
    // The idle icon and the fossil may overlap, because SetState shows one of them at a time.
    bench.idleIcon = Icon(tile, "IdleIcon", Top(0, 44, 96, 96));
    bench.fossillcon = Icon(tile, "Fossil", Top(0, 14, 120, 120));
    bench.countdownBg = Panel(tile, "Countdown", Top(0, 124, 160, 42), Surface::Dark);
    bench.countdownText = Label(bench.countdownBg, "Label", Fill(4), "", BODY.Sized(26).Colored(engine::WHITE));
    bench.instructionText = Label(tile, "Instruction", BottomBand(62, 40, 10), "", BODY.Sized(26));
    // The cost band runs from 16 to 62 (16 + 46), which is where the instruction's band begins.
    // WorkBenchPresenter hides the price by switching off the icon's parent, so icon and label
    // need a parent of their own.
    const IconText cost = Amount(tile, "Cost", BottomBand(16, 46, 10), "Diamond");
    bench.costIcon = cost.icon;
    bench.costText = cost.label;
    return bench;
}

FossilDialog& AddFossilDialog(Object& parent)
{
    auto& dialog = parent.AddChild("FossilDialog").Add<FossilDialog>();
    auto& body = CardFrame(dialog.Self(), Key("fossil"), {520, 560}).AttachTo(dialog);
    auto& well = Panel(body, "Showcase", TopBand(0, 250), Surface::Well);
    dialog.fossilIcon = Icon(well, "Icon", Fill(24));
    dialog.countdownText = Amount(body, "Duration", TopBand(268, 56), "Clock", "", HEADING).label;
    dialog.button = Button(body, "ResearchButton", Bottom(0, 0, 340, 100), Tone::Confirm, Key("start_research"));
    return dialog;
}

void BuildResearchCenterDialog(Object& root)
{
    auto& dialog = root.Add<ResearchCenterDialog>();
    // Titled with the building's own name.
    auto& body = SheetFrame(root, Key("cons_ResearchCentre"), 650).AttachTo(dialog);
    auto& benches = Row(body, "Benches", TopBand(0, BENCH_HEIGHT));
    for (std::size_t index = 1; index <= KRGame::ResearchCreatureManager::BENCH_COUNT; ++index)
        dialog.workBenches.emplace_back(AddBench(benches, fmt::format("Bench{}", index)));

    auto& well = Panel(body, "Warehouse", Fill({0, BENCH_HEIGHT + GAP, 0, 0}), Surface::Well);
    dialog.emptyHint = Label(well, "EmptyHint", Fill(40), Key("research_no_fossils"), NOTE.Sized(28)).Self();
    dialog.scroller = RecyclingList(well, "List", Fill(10), dialog);
    dialog.fossilDialog = AddFossilDialog(*dialog.canvas);
    dialog.fossilDialog->researchCenterDialog = dialog;
}

void BuildFossilCell(Object& root)
{
    auto& row = root.Add<FossilCellView>();
    auto& grid = Grid(root, "Cells", Fill({0, 4}), FossilCellView::COLUMNS, 10);
    for (int column = 1; column <= FossilCellView::COLUMNS; ++column) {
        // A row is 115 high and the grid keeps 4 free above and below, which leaves 115 - 8 = 107
        // for a tile. The inset and the 8 have to change together.
        auto& tile = Panel(grid, fmt::format("Fossil{}", column), Tall(ResearchCenterDialog::CELL_HIGHT - 8));
        auto& cell = tile.Self().Add<FossilRowCellView>();
        cell.button = Tappable(tile);
        cell.fossilIcon = Icon(tile, "Icon", Fill(12));
        row.fossiRowCellViews.emplace_back(cell);
    }
}

const engine::Template DIALOG("ResearchCenterDialog", BuildResearchCenterDialog);
const engine::Template CELL(FossilCellView::ADDRESS, BuildFossilCell);

} // namespace
