/*
 * Plays the main screen's buttons, counters, hints and tips as a player sees them, including while
 * a video or a dialog covers the park. Several tests compare what the wallet holds with what the
 * counter shows, because the two differ while a reward is still flying. Where a test expects
 * something to be hidden or still, it often first proves that the thing was showing or moving, so
 * that the check cannot pass for nothing.
 */
#include "core/dialogs/DialogManager.h"
#include "core/helpers/KrHelper.h"
#include "core/localization/I18N.h"
#include "core/widgets/HidableButtonPresenter.h"
#include "dinos/nests/NestManager.h"
#include "economy/boosts/BuffManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Touching.h"
#include "playscreen/hud/UIPanelPresenter.h"
#include "progression/missions/MainMissionsManager.h"
#include "progression/tutorial/GuideManager.h"
#include "visitors/dialogs/NPCDialog.h"

#include "support/Counters.h"
#include "support/MoneyTest.h"

namespace {

using namespace KRGame;
using namespace playtest;

using Hud = MoneyTest;

TEST_F(Hud, ButtonsComeWithTheirLevels)
{
    for (const auto& [button, level] :
         {std::pair{"ShopButton", 4}, {"CoinPanel", 4}, {"DiamondPanel", 4}, {"OverviewButton", 10}}) {
        // Checks both sides of the threshold: the shop button is absent at level 3 and there at 4.
        // The next button sets the level back to 3 and starts over.
        SetLevel(play, level - 1);
        EXPECT_FALSE(IsOnScreen(button)) << button;
        GainLevel();
        EXPECT_TRUE(IsOnScreen(button)) << button;
    }
}

TEST_F(Hud, ExperienceIsCountedAsItLands)
{
    SetLevel(play, 6);
    Levels().IncreaseExp(60);
    EXPECT_THAT(hands.Read("MainUICanvas/Exp"), testing::StartsWith("0/"));
    play.Wait(3s);
    EXPECT_THAT(hands.Read("MainUICanvas/Exp"), testing::StartsWith("60/"));
}

TEST_F(Hud, TheMapHoldsTheAvatarUntilItIsClosed)
{
    hands.Tap("MapButton");
    EXPECT_EQ(Hub().CharacterManager().EnableTouchCount(), -1);
    hands.Tap("MiniMap/CloseButton");
    ExpectSteering();
}

TEST_F(Hud, TheSwipeHintHidesWhileADialogASheetOrAPageHoldsTheScreenAndComesBackAfter)
{
    SetLevel(play, 15);
    play.Wait(1s);
    const auto hintShows = [] { return !engine::ui::FindOnScreen("GuideHand/Hand").empty(); };
    // Without this, a hint that never shows would pass the hidden checks below.
    ASSERT_TRUE(hintShows());
    // A card, a sheet, and a page, each opened as the game opens it.
    const std::pair<std::function<void()>, const char*> screens[] = {
        {[&] { hands.Tap("MainTaskButton"); }, "MainTaskDialog/CloseButton"},
        {[&] { hands.Tap("SettingButton"); }, "SettingDialog/CloseButton"},
        {[] { Dialogs().GetNPCDialog().Show(); }, "NPCDialog/CloseButton"},
        {[&] { hands.Tap("MapButton"); }, "MiniMap/CloseButton"}};
    for (const auto& [open, close] : screens) {
        open();
        play.Wait(0.5s);
        EXPECT_FALSE(hintShows()) << close;
        hands.Tap(close);
        play.Wait(1s);
        EXPECT_TRUE(hintShows()) << close;
    }
}

TEST_F(Hud, OffersThatCannotRunStayHiddenWhileExtraCoinsShowFromTheStart)
{
    SetLevel(play, 12);
    play.Wait(3s);
    // The offer is shown even while it is worth nothing.
    EXPECT_EQ(hands.Read("ExtraCoinButton"), "+0");
    EXPECT_TRUE(hands.Reachable("ExtraCoinButton"));

    const UIPanelPresenter& hud = *UIPanelPresenter::Find();
    for (const engine::Object* hidden : {&hud.doubleCoinButton->Self(), &hud.doubleNPCButton->Self(),
                                         &hud.vehicleButtonPresenter->Self(), &hud.adVoucherButton->Self()})
        EXPECT_FALSE(engine::ui::CanBeTapped(*hidden)) << hidden->Name();
    EXPECT_FALSE(hud.adVoucherPanel->IsActive());
    // The size is checked first, as an empty list would let the loop below pass without looking at
    // anything.
    ASSERT_EQ(hud.developerElements.size(), 4);
    for (const auto& element : hud.developerElements)
        EXPECT_FALSE(element->IsActive()) << element->Name();
}

TEST_F(Hud, AVideoTakesEveryFingerFromTheParkWhileItShows)
{
    SetLevel(play, 12);
    play.Wait(3s);
    auto& input = engine::GetInput();
    const engine::Vec2 middle = engine::ScreenSize() / 2.0f;
    // Leaves the finger where it was moved to, 40 pixels from the middle for a straight direction,
    // and lets half a second pass with it held there.
    const auto push = [&](int finger, engine::Vec2 direction) {
        input.Move(finger, middle + direction * 40.0f);
        play.Wait(0.5s);
    };
    // This finger steers when the video comes up, and goes on pushing.
    input.Press(1, middle);
    push(1, {1, 0});
    const engine::Vec3 walking = hands.AvatarPosition();
    push(1, {1, 0});
    // Proves that finger 1 really steers; otherwise standing still during the video would mean
    // nothing.
    ASSERT_GT(LevelDistance(hands.AvatarPosition(), walking), 1);

    hands.TapAt(Await("ExtraCoinButton"));
    ASSERT_TRUE(IsOnScreen("RewardedVideoCard"));
    play.Wait(0.2s);
    const engine::Vec3 still = hands.AvatarPosition();
    // Tries each way in while the video is up: the finger held since before it, a fresh drag, a
    // tap where the map button lies, and a second finger that stays down.
    push(1, {1, 1});
    hands.Steer({0, 1}, 1s);
    hands.TapAt(engine::ui::ScreenPositionOf(*engine::ui::FindOnScreen("MapButton").front()).value());
    input.Press(2, middle);
    push(2, {-1, 0});
    EXPECT_LT(LevelDistance(hands.AvatarPosition(), still), 0.01f);
    EXPECT_FALSE(IsOnScreen("MiniMap"));

    // A finger that went down during the video still does nothing once it has gone.
    play.Wait(sdk::VideoScreen::LENGTH);
    ASSERT_FALSE(IsOnScreen("RewardedVideoCard"));
    push(2, {0, -1});
    EXPECT_LT(LevelDistance(hands.AvatarPosition(), still), 0.01f);
    // Both fingers have to be lifted before steering is tried again, as neither gets it back while
    // it stays down.
    input.Release(1, middle);
    input.Release(2, middle);
    ExpectSteering();
}

TEST_F(Hud, ExtraCoinsPayForAVideoAndThenStayAwayForAWhile)
{
    FullPark(play);
    SetCoins(0);
    WatchVideo("ExtraCoinButton");
    EXPECT_EQ(Coins(), Hub().BuffManager().GainUpgradeExtraCoinWishedCoins());
    // The button is still away after 40 s and back after 48, so the pause ends somewhere between
    // the two.
    play.Wait(40s);
    EXPECT_FALSE(hands.Reachable("ExtraCoinButton"));
    play.Wait(8s);
    EXPECT_TRUE(hands.Reachable("ExtraCoinButton"));
}

TEST_F(Hud, ANewTipSwellsNoWiderThanTheScreen)
{
    UIPanelPresenter& hud = *UIPanelPresenter::Find();
    const engine::ui::Text& line = *hud.guiderText;
    const float screenWidth = engine::ui::RectOf(*line.Self().Parent()).Width();
    // Starts at 1, so the guide numbered 0 is left out, and guides without a text under their name
    // are skipped.
    for (int step = 1; step <= static_cast<int>(GuideManager::Guide::Normal_Guide_Beginner_Protection); ++step) {
        const std::string key(engine::NameOf(static_cast<GuideManager::Guide>(step)));
        const std::string tip = I18N::Text(key, "");
        if (tip.empty())
            continue;
        // Shows another text first, so that each tip comes in as a change and its swelling is seen
        // from the start.
        hud.RefreshGuiderText("Go");
        play.Wait(0.5s);
        hud.RefreshGuiderText(tip);
        float widest = 0;
        for (engine::Seconds waited{}; waited < 0.6s; waited += Playthrough::FRAME) {
            play.Frame();
            // The painted box leaves out the line's own scale, so it is multiplied in on each
            // frame. A tip 200 wide at rest has to pass 220 at its widest and still fit the
            // parent's width.
            widest = std::max(widest, line.PaintedBox().value().Size().x * line.Self().LocalScale().x);
        }
        EXPECT_LE(widest, screenWidth) << key << " is cut at the screen's edges as it comes in";
        EXPECT_GT(widest, line.PaintedBox().value().Size().x * 1.1f) << key << " does not swell as it comes in";
    }
}

TEST_F(Hud, TheDiamondCounterRisesAsTheDiamondsLandWhoeverPaysThem)
{
    FullPark(play);
    UseUpTheDaysThrownDiamonds();
    constexpr double DIAMONDS = 12;
    // Overwrites the current mission's reward and marks it finished, so that the payout is known
    // whatever mission the park has reached.
    const auto mission = [] {
        auto& missions = Hub().MainMissionsManager();
        auto& current = *missions.CurrentModel();
        current.RewardGold = 500;
        current.RewardDiamond = DIAMONDS;
        current.HasFinished = true;
        missions.GetRewards();
    };
    const auto bank = [] {
        Nests().IncreaseGoodsForNestID("nest_1", 500, static_cast<std::int64_t>(DIAMONDS));
        Hub().BuffManager().DoOneTimeGainGoods(GroundPartType::Part1);
    };
    struct Payer {
        const char* name;
        std::function<void()> pay;
        // Set for payers that give coins too: their diamonds must wait until the last coin has
        // landed.
        bool afterCoins;
    };
    for (const auto& [name, pay, afterCoins] :
         {Payer{"a reward", [] { Hub().diamondManager().Reward(DIAMONDS); }, false},
          {"a mission", mission, true},
          {"the bank", bank, true}}) {
        SCOPED_TRACE(name);
        SetCoins(0);
        SetDiamonds(0);
        // One frame lets both counters show 0 before anything is paid.
        play.Frame();
        pay();
        // The payer may give more than the twelve, so the later checks compare with what the
        // wallet really got.
        const double paid = Diamonds();
        EXPECT_GE(paid, DIAMONDS) << "the wallet takes them at once";
        const Counters seen = Counters::Watch(play, 5s);
        EXPECT_EQ(seen.diamonds.First(), "0") << "the counter showed diamonds still on their way";
        // They pop out, bounce and wait for most of a second before the first flies in.
        EXPECT_GT(seen.diamonds.FirstChange(), 0.9s);
        if (afterCoins)
            EXPECT_GE(seen.diamonds.FirstChange(), seen.coins.LastChange()) << "they rose before the coins had landed";
        // Rules out a counter that jumps to the total in one or two steps.
        EXPECT_GT(seen.diamonds.Changes(), 2u) << "the counter rises diamond by diamond";
        EXPECT_EQ(seen.diamonds.Last(), KrHelper::DisplayCoin(paid));
        EXPECT_EQ(seen.coins.Last(), KrHelper::DisplayCoin(Coins()));
        // The wallet was credited at the start, so the landing diamonds must not be added a second
        // time.
        EXPECT_EQ(Diamonds(), paid);
    }

    // A park left while they fly keeps them, and shows them all when it comes back.
    SetDiamonds(0);
    Hub().diamondManager().Reward(DIAMONDS);
    // Half a second is before the first diamond lands, which takes over 0.9 s, so the restart
    // catches them all in the air.
    play.Wait(0.5s);
    play.Restart();
    EXPECT_EQ(Diamonds(), DIAMONDS);
    EXPECT_EQ(hands.Read("DiamondPanel"), KrHelper::DisplayCoin(DIAMONDS));
}

} // namespace
