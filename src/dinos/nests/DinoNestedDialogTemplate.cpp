/*
 * Builds the nest dialog and its two kinds of row, and wires the parts into the components that
 * drive them. The rows are templates of their own, which the list requests by address as it needs
 * them. Sizes shared with the list's code come from its constants, because the group backgrounds
 * and the rows over them are laid out separately and have to agree. Texts that depend on a nest or
 * a dinosaur start empty and are filled in later.
 */
#include "core/Tags.h"
#include "dinos/actor/DinoLevelIconPresenter.h"
#include "dinos/nests/DinoInfoCellView.h"
#include "dinos/nests/DinoNestedCellViewPresenter.h"
#include "dinos/nests/DinoNestedDialog.h"
#include "dinos/nests/StarRow.h"

namespace {

using namespace kit;
using engine::Object;
using List = DinoNestedCellViewPresenter;

// Holds the 52 of stars and tags and the figures, which run from 64 to 168.
constexpr float HEAD_HEIGHT = 180;
constexpr float ACTION_WIDTH = 180;
constexpr float TAKE_OUT_WIDTH = 150;

/// A group's first row is taller, to leave room for the header above its tile.
ui::Image& AddTile(Object& row, Surface surface)
{
    // The tile is 102 high and sits 8 above the row's foot, which makes 110. Being tied to the
    // foot, it leaves a first row's extra height free above it.
    return Panel(row, "Tile", BottomBand(8, List::CELL_HIGHT - 8, 10), surface);
}

void BuildDinoRow(Object& root)
{
    auto& cell = root.Add<DinoInfoCellView>();
    auto& tile = AddTile(root, Surface::Tile);
    cell.bgImage = tile;
    // In the order of BgType: gold for the homeless, the plain tile for the settled.
    cell.bgImages = {SpriteOf(Surface::Gold), SpriteOf(Surface::Tile)};
    cell.Icon = Icon(tile, "Icon", Left(10, 2, 88, 88));
    cell.levelIcon = AddLevelIcon(tile, TopLeft(104, 8, 42, 42));
    cell.dinoName = Label(tile, "Name", TopLeft(152, 8, 218, 42), "", BODY.Left());
    cell.visitPrice = Amount(tile, "VisitPrice", BottomLeft(108, 14, 110, 34), "Coin", "", NOTE.Left()).label;
    const auto mood = Amount(tile, "Emotion", BottomLeft(226, 14, 110, 34), "MoodNormal", "", NOTE.Left());
    // The whole group, so that hiding it removes the icon together with the figure.
    cell.emotionGO = mood.rect.Self();
    cell.emotionIcon = mood.icon;
    cell.emotion = mood.label;
    cell.downEmotion = IconSprite("MoodLow");
    cell.normalEmotion = IconSprite("MoodNormal");
    cell.highEmotion = IconSprite("MoodHigh");

    // A settled dinosaur that can merge offers both, the merge as a picture beside the taking out.
    cell.settleButton = Button(tile, "SettleButton", Right(12, 2, ACTION_WIDTH, 76), Tone::Confirm, Key("dino_settle"));
    // Has the same right edge as the settle button, as SetIsSettled shows only one of the two.
    cell.takeOutButton =
        Button(tile, "TakeOutButton", Right(12, 2, TAKE_OUT_WIDTH, 76), Tone::Plain, Key("dino_take_out"));
    // Taking out ends 162 from the right edge, 12 plus its width of 150, so starting at 172 leaves
    // a gap of 10.
    cell.upgradeButton = Button(tile, "UpgradeButton", Right(22 + TAKE_OUT_WIDTH, 2, 84, 76), Tone::Rare, "", "Merge");
    cell.upgradeTip = Icon(tile, "UpgradeTip", BottomLeft(66, 8, 38, 38), "Upgrade").Self();
}

void BuildEmptyRow(Object& root)
{
    auto& tile = AddTile(root, Surface::Muted);
    Amount(tile, "FreePlace", Sized(400, 52), "Nest", Key("nest_free_place"), NOTE);
    // The lock is a separate object, so SetUnlockState can hide it without touching the tile.
    root.Add<EmptyDinoCellView>().lockGroup = Icon(tile, "Lock", Right(24, 0, 56, 56), "Lock").Self();
}

ui::Text& AddFigure(Parent row, std::string_view name, std::string_view icon, float weight = 1)
{
    // The weight sets a figure's share of the row's width. The two at 1.2 get a little more than
    // the others.
    auto& well = Panel(row, name, Flexible(104, weight), Surface::Well);
    Icon(well, "Icon", Top(0, 8, 50, 50), icon);
    return Label(well, "Value", BottomBand(8, 38, 6));
}

/// The line of a pen's own name stands over the figures, which keep to the head's foot when it grows for it.
void AddHead(DinoNestedDialog& dialog, Parent body)
{
    auto& head = Group(body, "Head", TopBand(0, HEAD_HEIGHT));
    dialog.head = head;
    // The label's parent is what ShowPlace hides, so the icon goes with the text.
    dialog.placeText = Amount(head, "Place", TopBand(0, DinoNestedDialog::PLACE_HEIGHT - 8), "Nest", "", BODY).label;
    auto& summary = Group(head, "Summary", BottomBand(0, HEAD_HEIGHT));
    dialog.ratingBar = AddStarRow(summary, TopLeft(0, 0, 290, 52), 52);
    dialog.tags = Row(summary, "Tags", TopRight(0, 0, 300, 52), 8).SetAlignment(ui::Align::RIGHT).Self();
    auto& figures = Row(summary, "Figures", TopBand(64, 104), 8);
    dialog.dinoVisitPriceLabel = AddFigure(figures, "VisitPrice", "Coin", 1.2f);
    dialog.constructAdditionPriceLabel = AddFigure(figures, "Decoration", "Decoration");
    dialog.dinoSpaceText = AddFigure(figures, "Dinos", "Dino");
    dialog.npcQueueText = AddFigure(figures, "Watchers", "ViewingSpot");
    dialog.passengerFlowText = AddFigure(figures, "Flow", "Visitor", 1.2f);
}

ui::Rect& AddGroup(Parent column, std::string_view name, std::string_view titleKey)
{
    // Starts at the header's height alone. UpdateScroller adds the rows and hides the group if it
    // has none.
    auto& well = Panel(column, name, Tall(List::HEADER_HIGHT), Surface::Well);
    Label(well, "Header", TopBand(6, List::HEADER_HIGHT - 12, 22), Key(titleKey), BODY.Left());
    return ui::RectOf(well.Self());
}

List& AddList(DinoNestedDialog& dialog, Parent body)
{
    // The list's component sits on the dialog's own object, so the two live and die together.
    auto& list = dialog.Self().Add<List>();
    list.dialog = dialog;
    list.scroller = RecyclingList(body, "List", Fill(), list);
    // The groups lie in the scrolled content, so they move with the rows. Their spacing of 10 is
    // part of the first resident's row, which is 10 + 60 + 110 = 180 high if homeless ones come
    // before it.
    auto& groups = Column(list.scroller->Content(), "Groups", Fill(), 10);
    list.verticalLayoutGroup = groups;
    // Homeless first, the order in which UpdateScroller joins the two lists.
    list.bgSedentaryOrganisms = AddGroup(groups, "Homeless", "nest_waiting");
    list.bgSettledCreatures = AddGroup(groups, "Settled", "nest_residents");
    return list;
}

/// A still hand, whose fingertip is at `place`.
Object& AddHand(Parent parent, std::string_view name, const Place& place)
{
    auto& tip = Group(parent, name, place);
    tip.Self().SetTag(Tags::PointingHand);
    // Shifted so that the fingertip, not the picture's centre, meets the point of the group.
    Icon(tip, "Hand", At(9, -45, 100, 100), "Hand");
    return tip.Self();
}

void BuildDialog(Object& root)
{
    auto& dialog = root.Add<DinoNestedDialog>();
    auto& body = SheetFrame(root, {}, DinoNestedDialog::MaxHeight).AttachTo(dialog);
    AddHead(dialog, body);
    // The button and the list have to exist before the hands below, which are attached to them.
    dialog.dinoNestedCellViewPresenter = AddList(dialog, body);
    dialog.dinoMergeButton = Button(body, "MergeButton", Bottom(0, 0, 340, 92), Tone::Rare, Key("dino_merge"), "Merge");
    dialog.mergeGuiderHand = AddHand(dialog.dinoMergeButton, "MergeGuiderHand", At(110, 10, 0, 0));
    // On the list, so that it stays at the first row's button wherever the head ends.
    dialog.guiderHand = AddHand(dialog.dinoNestedCellViewPresenter->scroller, "GuiderHand",
                                TopRight(ACTION_WIDTH / 3, List::HEADER_HIGHT + List::CELL_HIGHT / 2, 0, 0));
}

// These addresses are the ones GetCellView asks for, so the list finds its rows through them.
const engine::Template DINO_ROW(DinoInfoCellView::ADDRESS, BuildDinoRow);
const engine::Template EMPTY_ROW(EmptyDinoCellView::ADDRESS, BuildEmptyRow);
const engine::Template DIALOG("DinoNestedDialog", BuildDialog);

} // namespace
