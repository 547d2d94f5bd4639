/*
 * Builds the widget trees of the construction sheet and of one row in its list, and stores the
 * widgets in the fields of the dialog and cell components. Texts start empty, and the hand and the
 * star start hidden, so those components have to fill in and show what applies. Positions come
 * from the shared sizes below, which keeps the figures, the list, the row button and the hand
 * lined up. Two static templates at the end tie the builders to their names.
 */
#include "core/kit/Kit.h"
#include "core/widgets/ListenableScrollRect.h"
#include "engine/render/ParticleSystem.h"
#include "park/constructions/ConstructionDialog.h"
#include "park/constructions/LevelAndAbilityCell.h"

using namespace kit;

namespace {

/// Leaves the avatar, in the middle of the screen, in sight.
constexpr float SHEET_HEIGHT = 580;
constexpr float HEAD_HEIGHT = 116;
constexpr float FIGURES_HEIGHT = 54;
// 116 + 54 + 22 = 192. The figures start 10 below the head and end at 180, which leaves 12 above
// the list.
constexpr float LIST_TOP = HEAD_HEIGHT + FIGURES_HEIGHT + 22;
constexpr float CELL_HEIGHT = 108;
constexpr float CELL_GAP = 6;
constexpr float BUTTON_WIDTH = 184;

// Ignores the layout, so it takes no place beside its parent's texts. One run gives about 16
// sparkles: a burst of 8, then 16 a second for 0.5 seconds.
engine::ParticleSystem& AddSparkles(Parent parent, float width)
{
    return Group(parent, "Sparkles", Sized(0, 0))
        .SetIgnoresLayout(true)
        .Self()
        .Add<engine::ParticleSystem>(engine::ParticleSettings{.sprite = engine::LoadSprite("Effects/Sparkle"),
                                                              .playOnEnable = false,
                                                              .duration = 0.5f,
                                                              .burst = 8,
                                                              .ratePerSecond = 16,
                                                              .area = {width / 2, 12, 0},
                                                              .speed = {30, 90},
                                                              .lifetime = {0.4f, 0.7f},
                                                              .size = {26, 46},
                                                              .endScale = 0.3f,
                                                              .colors = {Palette::COIN, Palette::VIDEO}});
}

ConstructionDialog::Figure AddFigure(Parent row, std::string_view name, std::string_view icon)
{
    auto& well = Panel(row, name, Flexible(FIGURES_HEIGHT), Surface::Well);
    // The order must match the fields of `Figure`. Braces evaluate from left to right, so the
    // sparkles are created after the amount.
    return {well.Self(), Amount(well, "Amount", Fill({10, 7}), icon).label, AddSparkles(well, 120)};
}

void BuildHead(ConstructionDialog& dialog, ui::Rect& body)
{
    constexpr float FARE_WIDTH = 168;
    auto& head = Group(body, "Head", TopBand(0, HEAD_HEIGHT));
    auto& frame = Panel(head, "Picture", Left(0, 0, HEAD_HEIGHT, HEAD_HEIGHT), Surface::Blue);
    dialog.icon = Icon(frame, "Icon", Fill(4));

    auto& stage = Group(head, "Stage", Fill({HEAD_HEIGHT + 14, 0, FARE_WIDTH + 14, 0}));
    dialog.consName = Label(stage, "Name", TopLeft(0, 0, 246, 46), "", HEADING.Sized(32).Left());
    dialog.stageGainText = Label(stage, "Gain", TopRight(0, 0, 96, 46), "", BODY.Colored(Palette::GAIN).Right());
    dialog.levelSlider = ProgressBar(stage, "Progress", TopBand(50, 30));
    dialog.sliderParticle = AddSparkles(dialog.levelSlider, 320);
    dialog.currentLevelText = Label(stage, "Level", BottomLeft(4, 0, 120, 34), "", BODY.Sized(26).Left());
    dialog.nextAdvancedLevelText = Label(stage, "NextLevel", BottomRight(4, 0, 120, 34), "", NOTE.Right());

    auto& fare = Panel(head, "Fare", Right(0, 0, FARE_WIDTH, HEAD_HEIGHT), Surface::Gold);
    dialog.fareName = Label(fare, "Name", TopBand(10, 38, 10), "", NOTE);
    dialog.fare = {fare.Self(), Amount(fare, "Amount", BottomBand(18, 46, 10), "Coin", "", HEADING.Sized(32)).label,
                   AddSparkles(fare, FARE_WIDTH)};

    auto& figures = Row(body, "Figures", TopBand(HEAD_HEIGHT + 10, FIGURES_HEIGHT), 10);
    dialog.parkingSpace = AddFigure(figures, "Parking", "Parking");
    dialog.wicket = AddFigure(figures, "Wickets", "Gate");
    dialog.npcQueue = AddFigure(figures, "Line", "Line");
    dialog.passengerFlow = AddFigure(figures, "Flow", "Clock");
    dialog.entertainmentCapacity = AddFigure(figures, "Capacity", "Wheel");
}

void BuildDialog(engine::Object& root)
{
    // Added first, because the frame attaches to it and the later steps store their widgets in it.
    auto& dialog = root.Add<ConstructionDialog>();
    auto& body = SheetFrame(root, "", SHEET_HEIGHT).AttachTo(dialog);
    BuildHead(dialog, body);
    dialog.scroller = ScrollList<ListenableScrollRect>(body, "Rows", Fill({0, LIST_TOP, 0, -10}), CELL_GAP);

    // On the button of the first ability, which is the second row.
    auto& spot = Group(body, "Guide", TopRight(BUTTON_WIDTH / 2, LIST_TOP + CELL_GAP + CELL_HEIGHT * 1.6f, 0, 0));
    // The spot is 192 + 6 + 172.8 = 370.8 down. The second row starts at 192 + 108 + 6 = 306, so
    // the hand points 60% of the way down it.
    dialog.guiderHand = PointingHand(spot).Self().SetActive(false);
}

void BuildCell(engine::Object& root)
{
    constexpr float TEXT_LEFT = 104;
    auto& cell = root.Add<LevelAndAbilityCell>();
    Put(root, Tall(CELL_HEIGHT));
    cell.bg = Panel(root, "Tile", Fill());
    cell.icon = Icon(root, "Picture", Left(16, 2, 76, 76));
    // The picture ends at 16 + 76 = 92, so the texts start 12 after it. On the right the button
    // takes 12 + 184 = 196, and the inset of 206 leaves 10 more.
    auto& texts = Group(root, "Texts", Fill({TEXT_LEFT, 8, BUTTON_WIDTH + 22, 12}));
    cell.title = Label(texts, "Title", TopBand(0, 36), "", BODY.Left());
    cell.description = Label(texts, "Description", Fill({0, 34, 0, 0}), "", NOTE.Sized(22).Left());
    // Shares the button's centre, 104 from the right: 72 + 32 here, 12 + 92 there.
    cell.maxMark = Icon(root, "Max", Right(BUTTON_WIDTH / 2 - 20, 2, 64, 64), "StarFull").Self().SetActive(false);
    cell.longPressButton =
        Button<LongPressButton>(root, "BuyButton", Right(12, 2, BUTTON_WIDTH, 82), Tone::Confirm, "", "Coin");
    cell.costIcon = IconOf(cell.longPressButton);
    cell.price = LabelOf(cell.longPressButton);
}

const engine::Template DIALOG("ConstructionDialog", BuildDialog);
const engine::Template CELL(LevelAndAbilityCell::ADDRESS, BuildCell);

} // namespace
