/*
 * Builds the management centre's list cell, dialog and billboard in code. Each builder adds the
 * component to its root and then fills the references that the component works with, and the
 * templates at the end tie the builders to names.
 */
#include "core/kit/Kit.h"
#include "economy/billboards/RevenueBillBord.h"
#include "park/management/AbilityCellView.h"
#include "park/management/ManagementBillboardPresenter.h"
#include "park/management/ManagementCenterDialog.h"

using namespace kit;

namespace {

// Three rows share 346.3, about 115.4 each; a tile is 6 shorter than that, which leaves the gap
// between rows.
constexpr float ROW_PITCH = ManagementCenterDialog::CELL_HEIGHT / AbilityCellView::ROWS;
constexpr float BUTTON_WIDTH = 160;

AbilityRowCellView& AddRow(engine::Object& cell, int index)
{
    auto& tile =
        Panel(cell, fmt::format("Bonus{}", index), TopBand(ROW_PITCH * static_cast<float>(index), ROW_PITCH - 6));
    auto& row = tile.Self().Add<AbilityRowCellView>();
    row.icon = Icon(tile, "Picture", Left(14, 4, 80, 80));
    row.levelText = Badge(tile, "Level", BottomLeft(62, 10, 44, 34), "", Palette::RARE);

    // The inset of 160 + 24 = 184 follows the button's width, so that the texts end before the
    // button begins.
    auto& texts = Group(tile, "Texts", Fill({118, 6, BUTTON_WIDTH + 24, 14}));
    row.description = Label(texts, "Description", TopBand(0, 56), "", BODY.Sized(25).Left());
    row.slider = ProgressBar(texts, "Progress", BottomLeft(0, 4, 170, 24), Palette::RARE);
    row.sliderText = Label(texts, "Bonus", BottomRight(0, 0, 176, 34), "", BODY.Sized(26).Right());

    // Lies where the button is, and so comes into view when Refresh switches the button off at the
    // highest level.
    Icon(tile, "Max", Right(BUTTON_WIDTH / 2 - 20, 2, 60, 60), "StarFull");
    row.button = Button(tile, "BuyButton", Right(12, 2, BUTTON_WIDTH, 82), Tone::Diamond, "", "Diamond");
    row.buttonText = LabelOf(row.button);
    return row;
}

void BuildCell(engine::Object& root)
{
    Put(root, Tall(ManagementCenterDialog::CELL_HEIGHT));
    auto& cell = root.Add<AbilityCellView>();
    // Every slot has to be filled, since SetData goes through the whole array, even for rows it
    // hides.
    for (int index = 0; index < AbilityCellView::ROWS; ++index)
        cell.abilityRowCellViews[index] = AddRow(root, index);
}

void BuildDialog(engine::Object& root)
{
    auto& dialog = root.Add<ManagementCenterDialog>();
    auto& body = SheetFrame(root, Key("cons_ManagementCentre"), 520).AttachTo(dialog);
    // The dialog is the list's data source, so it has to be added before the list is built.
    dialog.scroller = RecyclingList(body, "Bonuses", Fill({0, 0, 0, -10}), dialog.DataSource());
}

void BuildBillboard(engine::Object& root)
{
    auto& holder = root.Add<ManagementBillboardPresenter>();
    holder.billBord = RevenueBillBord::Build(root, false);
    // The badge hangs on the board's background, so the board has to be built first.
    holder.upgradeable = Icon(holder.billBord->bgImage, "Upgradeable", TopRight(-24, -30, 64, 64), "Upgrade").Self();
}

const engine::Template CELL(ManagementCenterDialog::CELL_TEMPLATE, BuildCell);
const engine::Template DIALOG("ManagementCenterDialog", BuildDialog);
const engine::Template BILLBOARD("Prefabs/BillBoard/ManagementBillboard", BuildBillboard);

} // namespace
