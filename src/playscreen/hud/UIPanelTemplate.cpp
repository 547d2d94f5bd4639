/*
 * Builds the HUD's object tree in code and ties it to the presenter's address as a template.
 * BuildUIPanel makes the canvas, adds the presenter to the root, and hands both to one builder per
 * screen area. Each builder creates widgets and stores them in the presenter's public fields, so
 * the presenter has to be added before the builders run. What the widgets show later is up to the
 * presenter; here they get only a place, a starting caption and, for many, a zone that park signs
 * keep out of.
 */
#include "core/Tags.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "playscreen/hud/CommercialButtonPresenter.h"
#include "playscreen/hud/ShowFPS_OnGUI.h"
#include "playscreen/hud/UIPanelPresenter.h"
#include "progression/navigation/NavigateSignpostManager.h"

using namespace kit;
using engine::Object;

namespace {

constexpr float MARGIN = 14;
constexpr float TILE = 92;
constexpr float BUTTONS_TOP = 250;
/// The size that a flying coin has when it gets to its counter.
constexpr float TARGET_SCALE = 40;

/// Signs in the park slide aside rather than hide what the player reads and taps here.
ui::KeepOut& KeepSignsAway(engine::Object& widget)
{
    return widget.Add<ui::KeepOut>();
}

/// What the player reads across the top: no sign stands over it, nor leads across it to what it stands for.
void KeepSignsBelow(engine::Object& widget)
{
    KeepSignsAway(widget).SetUncrossed(true);
}

/// A balance that opens the shop, as its "+" says. It shows with the shop, from the level that opens it.
ui::Button& ShopCounter(const IconText& counter)
{
    Icon(counter.rect, "Plus", BottomLeft(24, -12, 30, 30), "Plus");
    return Tappable(counter.rect);
}

void BuildCounters(UIPanelPresenter& hud, Parent canvas)
{
    // The bar begins at 66 and the level icon reaches to 8 + 92 = 100, so they overlap by 34. Both
    // are centred 56 below the top: 34 + 22 and 10 + 46.
    hud.expSlider = ProgressBar(canvas, "Exp", TopLeft(66, 34, 158, 44), Palette::RARE);
    hud.lvFillShiny = hud.expSlider->FillRect()->Self().Require<ui::Image>();
    hud.expText = Label(hud.expSlider, "Label", Fill({28, 4, 8, 4}), "", OUTLINED.Sized(21));
    hud.lvIcon = Icon(canvas, "Level", TopLeft(8, 10, 92, 92), "Level").Self();
    hud.lvText = Label(hud.lvIcon, "Label", At(0, -1, 60, 50), "", OUTLINED.Sized(34));

    // The top row is laid out from the right edge by hand: settings take 14 to 90, diamonds 104 to
    // 264, coins 282 to 496. Widening one means moving those to its left, and the matching points
    // in BuildTargets.
    const IconText coins = Pill(canvas, "CoinPanel", TopRight(282, 28, 214, 56), "Coin");
    hud.coinPanelButton = ShopCounter(coins);
    hud.coinText = coins.label;
    const IconText diamonds = Pill(canvas, "DiamondPanel", TopRight(104, 28, 160, 56), "Diamond");
    hud.diamondPanelButton = ShopCounter(diamonds);
    hud.diamondText = diamonds.label;
    hud.settingButton = IconButton(canvas, "SettingButton", TopRight(MARGIN, 18, 76, 76), "Settings");

    const IconText tourists = Pill(canvas, "Tourists", TopLeft(26, 108, 132, 46), "Visitor");
    hud.touristCount = tourists.label;
    hud.touristUIShiny = tourists.icon;
    hud.touristIncremental =
        Label(canvas, "TouristIncremental", TopLeft(160, 108, 70, 46), "", OUTLINED.Colored(Palette::CONFIRM));

    for (engine::Object* widget : {&hud.expSlider->Self(), hud.lvIcon.Get(), &coins.rect.Self(), &diamonds.rect.Self(),
                                   &hud.settingButton->Self(), &tourists.rect.Self()})
        KeepSignsBelow(*widget);
}

void BuildTargets(Parent canvas)
{
    // These points repeat the positions of the counters as plain numbers, so the two must be
    // changed together. ExpTarget is the middle of the level icon, 8 + 46 = 54 across and 10 + 46
    // = 56 down. The coin pill's left edge is 282 + 214 = 496 from the right, and its target lies
    // 22 inside that, at 474; for diamonds it is 264 - 22 = 242. No presenter field refers to the
    // targets, so only their names identify them.
    auto& targets = Group(canvas, "CollectionTargets");
    const auto add = [&](const char* name, const Place& place) {
        Group(targets, name, place).Self().SetLocalScale(TARGET_SCALE);
    };
    add("ExpTarget", TopLeft(54, 56, 0, 0));
    add("CoinTarget", TopRight(474, 56, 0, 0));
    add("DiamondTarget", TopRight(242, 56, 0, 0));
    // The middle of the first place in the right column: 14 + 46 = 60 from the edge and 250 + 46 =
    // 296 down.
    add("FossilTarget", TopRight(MARGIN + TILE / 2, BUTTONS_TOP + TILE / 2, 0, 0));
}

Object& CornerMark(Parent button, std::string_view icon)
{
    // Negative margins let the mark stick out 12 beyond the button's corner. The icon's name is
    // also the object's name.
    return Icon(button, icon, TopRight(-12, -12, 46, 46), icon).Self();
}

void BuildLeftButtons(UIPanelPresenter& hud, Parent canvas)
{
    // Three tiles and two gaps take 3 * 92 + 2 * 20 = 316 of the 400.
    auto& column = Column(canvas, "LeftButtons", TopLeft(MARGIN, BUTTONS_TOP, TILE, 400), 20);
    hud.mainTaskButton = TileButton(column, "MainTaskButton", Tall(TILE), "Missions");
    hud.mainTaskTick = CornerMark(hud.mainTaskButton, "Tick");
    // A child of the button, but placed 6 beyond its right edge. As it lies outside the tile, it
    // gets a keep-out zone of its own below.
    hud.mainTaskBubble = Panel(hud.mainTaskButton, "Bubble", Left(TILE + 6, 0, 270, 88), Surface::Dark).Self();
    hud.mainTaskText =
        Label(hud.mainTaskBubble, "Text", Fill({14, 4}), "", BODY.Sized(22).Colored(engine::WHITE).Left());
    hud.mainTaskHand = PointingHand(hud.mainTaskButton).Self().SetActive(false);

    hud.dailyTaskButton = TileButton(column, "DailyTaskButton", Tall(TILE), "Tasks");
    hud.dailyTaskTick = CornerMark(hud.dailyTaskButton, "Tick");
    hud.exclamationPoint = CornerMark(hud.dailyTaskButton, "Exclamation");
    hud.overviewButton = TileButton(column, "OverviewButton", Tall(TILE), "Overview");
    for (const ui::Button* button : {hud.mainTaskButton.Get(), hud.dailyTaskButton.Get(), hud.overviewButton.Get()})
        KeepSignsAway(button->Self());
    KeepSignsAway(*hud.mainTaskBubble);
}

void BuildRightButtons(UIPanelPresenter& hud, Parent canvas)
{
    // Four tiles and three gaps take 4 * 92 + 3 * 20 = 428 of the 500, so one more tile of this
    // size would not fit.
    auto& column = Column(canvas, "RightButtons", TopRight(MARGIN, BUTTONS_TOP, TILE, 500), 20);
    hud.mapButton = TileButton(column, "MapButton", Tall(TILE), "Map");
    hud.iAPButton = TileButton(column, "ShopButton", Tall(TILE), "Shop");
    hud.iApRedDot = RedDot(hud.iAPButton).Self();
    hud.dinoMapButton = TileButton(column, "DinoMapButton", Tall(TILE), "Collection", "0/0");
    hud.dinoButtonLable = LabelOf(hud.dinoMapButton);
    hud.dinoMapUIShiny = hud.dinoMapButton->GetImage();
    hud.npcButton = TileButton(column, "NpcButton", Tall(TILE), "Visitors", "0/0");
    hud.npcButtonLable = LabelOf(hud.npcButton);

    hud.rideButton = TileButton(canvas, "RideButton", BottomRight(MARGIN, 40, 108, 108), "Ride");
    // Both pictures sit in the same button: the tile's own icon for riding, and a second one added
    // for walking.
    hud.ridePicture = IconOf(hud.rideButton).Self();
    hud.walkPicture = Icon(hud.rideButton, "WalkIcon", Fill({12, 8, 12, 16}), "Walk").Self();
    for (const ui::Button* button :
         {hud.mapButton.Get(), hud.iAPButton.Get(), hud.dinoMapButton.Get(), hud.npcButton.Get(), hud.rideButton.Get()})
        KeepSignsAway(button->Self());
}

HidableButtonPresenter& SideButton(Parent canvas, std::string_view name, float bottom, std::string_view icon,
                                   const Words& words)
{
    constexpr float SIZE = 116;
    // Built in its hidden place: the left edge is 232 left of the screen's edge and the right edge
    // 116 left of it, so the video badge, which sticks out by 14, is off screen too.
    auto& button = TileButton(canvas, name, BottomLeft(-2 * SIZE, bottom, SIZE, SIZE), icon, words);
    Icon(button, "Video", TopRight(-14, -14, 52, 52), "Icons/orangeAdIcon");
    KeepSignsAway(button.Self());
    auto& slider = button.Self().Add<HidableButtonPresenter>();
    // Read back from the placed button, so it follows any change of place above. showX counts to
    // the button's middle, 14 + 58 = 72, which leaves MARGIN free at its left.
    slider.hidedX = button.GetRect().AnchoredPosition().x;
    slider.showX = slider.shakeStartX = MARGIN + SIZE / 2;
    slider.shakeStrength = 8;
    return slider;
}

/// A side button that offers something for a video, and the button itself.
std::pair<CommercialButtonPresenter&, ui::Button&> VideoOffer(Parent canvas, std::string_view name, float bottom,
                                                              std::string_view icon, const Words& words)
{
    // Both presenters sit on the same object: the slider moves the button, and the offer drives
    // the slider. The lookup of "Video" relies on the name that SideButton gives the badge.
    auto& slider = SideButton(canvas, name, bottom, icon, words);
    auto& offer = slider.Self().Add<CommercialButtonPresenter>();
    offer.hidableButtonPresenter = slider;
    offer.shake = slider.Self().At("Video");
    offer.text = LabelOf(slider);
    return {offer, slider.Self().Require<ui::Button>()};
}

void BuildSideButtons(UIPanelPresenter& hud, Parent canvas)
{
    // The bottoms are 150 apart, which leaves 34 between buttons of 116. The badge above each uses
    // 14 of that, so 20 stay free.
    std::tie(hud.gainExtraCoinCommercialButton, hud.gainExtraCoinButton) =
        VideoOffer(canvas, "ExtraCoinButton", 40, "CoinPile2", "+0");
    hud.completeTasksImmediatelyButton = SideButton(canvas, "CompleteTaskButton", 190, "Navigate", Key("complete_now"));
    std::tie(hud.doubleCoinCommercialButton, hud.doubleCoinButton) =
        VideoOffer(canvas, "DoubleCoinButton", 340, "Coin", "x2");
    std::tie(hud.doubleNPCCommercialButton, hud.doubleNPCButton) =
        VideoOffer(canvas, "DoubleNPCButton", 490, "Visitors", "x2");
    hud.vehicleButtonPresenter = SideButton(canvas, "VehicleButton", 640, "Wheel", "00:00");
}

void BuildHiddenPanels(UIPanelPresenter& hud, Parent canvas)
{
    auto& voucherPanel = Group(canvas, "AdVoucherPanel", TopRight(MARGIN, 104, 160, 56));
    hud.adVoucherPanel = voucherPanel.Self();
    const IconText vouchers = Pill(voucherPanel, "Counter", At(0, 0, 160, 56), "Icons/orangeAdIcon");
    hud.adVoucherText = vouchers.label;
    hud.adVoucherButton = ShopCounter(vouchers);

    auto& tools = Column(canvas, "DeveloperTools", BottomRight(MARGIN, 170, 180, 230), 10);
    // The `auto&` return type matters: without it the lambda would return by value, and the
    // handlers below would not be added to the button in the tree.
    const auto tool = [&](std::string_view name, std::string_view caption) -> auto& {
        auto& button = TextButton(tools, name, Tall(64), caption);
        hud.developerElements.emplace_back(button.Self());
        return button;
    };
    tool("SaveButton", "Save").onClick.Add(hud, [] { KRGame::Hub().TrySave(true); });
    tool("DebugButton", "Debug").onClick.Add(hud, [&hud] { hud.DebugButtonClicked(); });
    auto& spawnSpeed = Capsule(tools, "SpawnSpeedBackground", Tall(64), engine::BLACK.WithAlpha(0.4f));
    // The background and its text are listed one by one, as are the buttons; the column that holds
    // them is not in the list.
    hud.developerElements.emplace_back(spawnSpeed.Self());
    hud.developerElements.emplace_back(Label(spawnSpeed, "SpawnSpeedText", Fill(6), "", NOTE).Self());
}

/// A finger that goes down, drags up a track and lifts, over and over: how the keeper is walked. It keeps off the
/// middle of the screen, where the keeper and what he is led to stand, so that it points at nothing to tap.
void BuildSwipeHint(UIPanelPresenter& hud, Parent canvas)
{
    constexpr float WIDTH = 64;
    constexpr float LENGTH = 280;
    constexpr float LIFTED = 1.15f;
    constexpr Vec2 FINGERTIP{0.41f, 0.95f};
    hud.guideHand = Capsule(canvas, "GuideHand", Bottom(190, 220, WIDTH, LENGTH), engine::WHITE.WithAlpha(0.5f));
    // Has to be created before the other children, as the presenter's guideHand field promises the
    // hand as its first child.
    auto& hand = Icon(hud.guideHand, "Hand", At(0, -LENGTH / 2 + WIDTH / 2, 120, 120), "Hand").GetRect();
    // With the pivot at the fingertip, the anchored position is where the finger touches, and
    // scaling leaves that point in place.
    hand.SetPivot(FINGERTIP);
    auto& way = Icon(hud.guideHand, "Way", At(0, LENGTH / 2 - WIDTH / 2, 44, 44), "Chevron");
    way.SetTint(Palette::INK.WithAlpha(0.6f));
    way.Self().SetLocalEulerAngles({0, 0, 180});
    // All the way that the hand sweeps, so that signs stay put while it moves.
    KeepSignsAway(Group(hud.guideHand, "Sweep", At(0, 0, WIDTH + 120, LENGTH + 120)).Self());

    // The fingertip starts at -140 + 32 = -108 and travels 280 - 64 = 216 up to 108, where the
    // chevron is.
    const float bottom = hand.AnchoredPosition().y;
    engine::Object& finger = hand.Self();
    // One round takes 0.2 + 0.9 + 0.2 + 0.4 = 1.7 seconds. The callback opens each round by
    // putting the hand back at the bottom, since the round before left it at the top.
    engine::Sequence(finger)
        .AppendCallback([&hand, &finger, bottom] {
            hand.SetAnchoredY(bottom);
            finger.SetLocalScale(LIFTED);
        })
        .Append(ScaleTo(finger, 1, 0.2s))
        .Append(
            ui::AnchoredMoveTo(hand, engine::Axis::Y, bottom + LENGTH - WIDTH, 0.9s).SetEase(engine::Ease::InOutSine))
        .Append(ScaleTo(finger, LIFTED, 0.2s))
        .AppendInterval(0.4s)
        .SetLoops(engine::ENDLESS);
}

void BuildHints(UIPanelPresenter& hud, Parent canvas)
{
    hud.guiderText = Label(canvas, "GuiderText", Top(0, 158, 640, 84), "", OUTLINED.Sized(34));
    KeepSignsBelow(hud.guiderText->Self());
    // The scale is set on the parent of what Ribbon returns, so the whole ribbon starts out
    // invisible until ShowManyTouristComingTip scales it up.
    hud.manyTouristComingTip =
        Ribbon(canvas, "LinerTip", At(0, 240, 600, 96), Key("liner_coming")).Self().Parent()->SetLocalScale(0);

    BuildSwipeHint(hud, canvas);
}

void BuildUIPanel(Object& root)
{
    Screen(root);
    auto& canvas = Group(root, "MainUICanvas");
    canvas.Self().SetTag(Tags::MainUICanvas);
    engine::Instantiate(NavigateSignpostManager::ADDRESS, &canvas.Self());

    auto& hud = root.Add<UIPanelPresenter>();
    hud.showFPS_OnGUI = root.Add<ShowFPS_OnGUI>();
    BuildHints(hud, canvas);
    BuildCounters(hud, canvas);
    BuildLeftButtons(hud, canvas);
    BuildRightButtons(hud, canvas);
    BuildSideButtons(hud, canvas);
    BuildHiddenPanels(hud, canvas);
    BuildTargets(canvas);
}

const engine::Template UI_PANEL(UIPanelPresenter::ADDRESS, BuildUIPanel);

} // namespace
