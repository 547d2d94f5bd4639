/*
 * Checks levelling up, from gaining experience to the reward dialog and what it pays. Tests raise
 * the level, wait for the dialog, then either close it for the plain reward or stop the sliding
 * cursor in a zone for a multiplied one, and compare balances or the dinosaur roster afterwards.
 * Early on the multiplied reward is free, while later it takes a video watched to its end. The
 * zone counts at the moment of the press, so much of the work here is timing taps.
 */
#include "core/helpers/KrHelper.h"
#include "dinos/roster/DinoManager.h"
#include "economy/level/LevelUpDialog.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Touching.h"
#include "playscreen/player/CollectionInfoManager.h"

#include "support/MoneyTest.h"

namespace {

using namespace KRGame;
using namespace playtest;
using Zone = DinoPrizeDialog::Bar::RewardType;
using Reward = LevelInfoModel::RewardType;

constexpr auto CLOSE = "LevelUpDialog/CloseButton";

class Levelling : public MoneyTest {
protected:
    /// Rises to the first level past the free lesson that has such a reward.
    const LevelInfoModel& Reach(Reward reward)
    {
        // Needs such a reward to exist at level 7 or above, since LevelInfo gives null past the
        // last row. The level is set to one below the one found, so that GainLevel is what opens
        // the dialog.
        int level = 7;
        while (Levels().LevelInfo(level)->CurrentLevelRewardType() != reward)
            ++level;
        SetLevel(play, level - 1);
        UseUpTheDaysThrownDiamonds();
        GainLevel();
        Await(CLOSE);
        return *Levels().LevelInfo(level);
    }

    void TapWhenCursorIsIn(Zone zone, std::string_view button)
    {
        // The button's place is found before the cursor is watched, so that no time passes between
        // seeing the zone and tapping.
        const engine::Vec2 place = Await(button);
        const auto& bar = *Dialogs().GetLevelUpDialog().slidingRewardBarPresenter;
        // Waits for the cursor to be outside the zone first. The tap then falls just as it enters,
        // and not at the end of a pass when it is about to leave.
        ASSERT_TRUE(play.WaitUntil([&] { return bar.CurrentRewardType.Value() != zone; }));
        ASSERT_TRUE(play.WaitUntil([&] { return bar.CurrentRewardType.Value() == zone; }));
        hands.TapAt(place);
    }

    static const DinoList& Roster() { return Hub().DinoManager().UnlockedDinoModels(); }
};

TEST(RewardBar, ZonesNarrowTowardTheMiddle)
{
    // Zones depend on the distance from the middle, on either side. Max ends between 27.4 and
    // 27.5, X4 reaches at least 102.4, and 186.4 is still X3 while 186.5 is X2.
    for (const auto& [x, zone] : {std::pair{27.4f, Zone::Max},
                                  {27.5f, Zone::X4},
                                  {-102.4f, Zone::X4},
                                  {-186.4f, Zone::X3},
                                  {186.5f, Zone::X2},
                                  {-292.0f, Zone::X2}})
        EXPECT_EQ(DinoPrizeDialog::Bar::ZoneAt(x), zone) << x;
}

TEST_F(Levelling, OneGainRaisesOneLevelAndKeepsTheSurplus)
{
    const double target = Levels().CurrentLvMaxExp();
    Levels().IncreaseExp(target + 1000);
    EXPECT_EQ(Levels().Level(), 2);
    EXPECT_EQ(Levels().Exp(), 1000);
    // One call raises at most one level. The 1000 left over already meet the next target, so
    // adding nothing is enough to reach level 3.
    Levels().IncreaseExp(0);
    EXPECT_EQ(Levels().Level(), 3);
    // A loss larger than what is there stops at 0.
    Levels().IncreaseExp(-1e6);
    EXPECT_EQ(Levels().Exp(), 0);
}

TEST_F(Levelling, ClosingPaysThePlainRewardOnce)
{
    const double reward = Reach(Reward::Coin).rewardCoin;
    SetCoins(0);
    // The second tap comes while the dialog is on its way out and must not pay again.
    TapTwice(CLOSE);
    EXPECT_EQ(Coins(), reward);
    // From some level on, the rating prompt follows.
    hands.Tap("ScoringDialog/CloseButton");
    ExpectSteering();
}

TEST_F(Levelling, TheSecondLevelMultipliesWithoutAVideo)
{
    SetCoins(0);
    GainLevel();
    // The place is kept because the close button is tapped after the reward was taken. If that tap
    // also paid the plain reward, the total would be four times the amount and not three.
    const engine::Vec2 close = Await(CLOSE);
    TapWhenCursorIsIn(Zone::X3, "CoinRewardButton");
    hands.TapAt(close);
    EXPECT_EQ(Coins(), 3 * Levels().LevelInfo(2)->rewardCoin);
    ExpectSteering();
}

TEST_F(Levelling, OnlyAVideoWatchedToItsEndMultiplies)
{
    const double reward = Reach(Reward::Diamond).rewardDiamond;
    // A skipped video pays nothing but leaves the offer open, so the same button can be used again
    // below.
    SkipVideo("DiamondRewardButton");
    EXPECT_EQ(Diamonds(), 0);
    TapWhenCursorIsIn(Zone::Max, "DiamondRewardButton");
    play.Wait(sdk::VideoScreen::LENGTH + 1s);
    EXPECT_EQ(Diamonds(), 5 * reward);
    ExpectSteering();
}

TEST_F(Levelling, AnUnhurriedTapPaysWhatTheButtonShowedAsItWasPressed)
{
    // The middle zone is the narrowest, and the cursor leaves it while a finger rests on the button.
    for (const bool withVideo : {false, true}) {
        if (withVideo)
            Reach(Reward::Coin);
        else
            GainLevel();
        const engine::Vec2 place = Await("CoinRewardButton");
        const auto& bar = *Dialogs().GetLevelUpDialog().slidingRewardBarPresenter;
        ASSERT_TRUE(play.WaitUntil([&] { return bar.CurrentRewardType.Value() != Zone::Max; }));
        ASSERT_TRUE(play.WaitUntil([&] { return bar.CurrentRewardType.Value() == Zone::Max; }));
        const std::string shown = hands.Read("CoinRewardButton");
        const double before = Coins();
        // The finger rests for 0.4 seconds, long enough for the cursor to leave the zone. The
        // payment must follow the label read before the press.
        hands.TapAt(place, 0.4s);
        play.Wait(withVideo ? sdk::VideoScreen::LENGTH + 1s : 5s);
        // Compared as text, since the label may show the amount in a shortened form.
        EXPECT_EQ(KrHelper::DisplayCoin(Coins() - before), shown) << (withVideo ? "after a video" : "free");
    }
}

TEST_F(Levelling, TwoLevelsInOneFlightOfferEachRewardInTurn)
{
    SetLevel(play, 7);
    SetCoins(0);
    // The second level is gained before the first dialog is dealt with, so the two must queue up
    // and neither reward may be lost or paid twice.
    GainLevel();
    GainLevel();
    for (const char* level : {"8", "9"}) {
        Await(CLOSE);
        EXPECT_EQ(hands.Read("LevelUpDialog/Level"), level);
        hands.Tap(CLOSE);
        play.Wait(0.5s);
    }
    EXPECT_EQ(Diamonds(), Levels().LevelInfo(8)->rewardDiamond + Levels().LevelInfo(9)->rewardDiamond);
    EXPECT_EQ(Coins(), Levels().LevelInfo(8)->rewardCoin + Levels().LevelInfo(9)->rewardCoin);
}

TEST_F(Levelling, MultipliedDinosaursCanBeClaimedOnlyOnce)
{
    Reach(Reward::Dino);
    TapWhenCursorIsIn(Zone::X4, "DinoRewardButton");
    play.Wait(sdk::VideoScreen::LENGTH);
    Await("LevelUpDialog/ClaimButton");
    // Once the video has multiplied the reward, claiming is the one way on. Offering the other
    // buttons too would allow a second payment.
    EXPECT_FALSE(IsOnScreen("DinoRewardButton"));
    EXPECT_FALSE(IsOnScreen(CLOSE));
    TapTwice("LevelUpDialog/ClaimButton");
    // X4 turns one dinosaur into four, so a claim that counted twice would leave eight.
    EXPECT_EQ(Roster().size(), 4);
    ExpectSteering();
}

TEST_F(Levelling, TheMiddleOfTheBarTurnsACommonDinosaurIntoOneRareOne)
{
    Reach(Reward::Dino);
    TapWhenCursorIsIn(Zone::Max, "DinoRewardButton");
    play.Wait(sdk::VideoScreen::LENGTH);
    Await("LevelUpDialog/ClaimButton");
    // Here the top zone does not multiply: the roster gets a single dinosaur, and a rare one.
    ASSERT_EQ(Roster().size(), 1);
    EXPECT_TRUE(Roster().front()->metadata->rarity);
}

TEST_F(Levelling, TheRewardedCoinsLandWhereThePlayerSeesThem)
{
    // Below the level that shows the balance, on the level badge; from it on, on the balance's coin.
    for (const auto& [level, landing] : {std::pair{3, "MainUICanvas/Level"}, {4, "MainUICanvas/CoinPanel/Icon"}}) {
        SetLevel(play, level - 1);
        GainLevel();
        hands.TapAt(Await(CLOSE));
        // Where each coin was last seen on the HUD before it went.
        std::map<const engine::Object*, engine::Vec2> lastSeen;
        // Looks at every frame because a coin vanishes when it lands, and the last place recorded
        // is then its landing place.
        for (engine::Seconds waited{}; waited < 3s; waited += Playthrough::FRAME) {
            play.Frame();
            for (engine::Object* item : CollectionInfoManager::Instance().CoinTarget()->Parent()->Children()) {
                // The landing marks share this parent with the coins and are told apart by their
                // names.
                if (!item->Name().ends_with("Target"))
                    lastSeen[item] = engine::ui::ScreenPositionOf(*item).value_or(engine::Vec2(-1));
            }
        }
        // Without this, the distance check below would pass with no coins at all.
        ASSERT_FALSE(lastSeen.empty()) << level;
        const auto found = engine::ui::FindOnScreen(landing);
        ASSERT_FALSE(found.empty()) << landing;
        const engine::Vec2 goal = *engine::ui::ScreenPositionOf(*found.front());
        // The tolerance of 80 is in canvas units and is scaled to pixels: at a scale of 1.5 it is
        // 120.
        for (const auto& [item, seen] : lastSeen)
            EXPECT_LT(glm::distance(seen, goal), 80 * engine::ui::CanvasScale()) << level;
    }
}

TEST_F(Levelling, PastTheLastRowThereIsNoRewardAndNoTarget)
{
    int last = 1;
    // LevelInfo gives null past the table, so this ends on the last level that has a row.
    while (Levels().LevelInfo(last + 1))
        ++last;
    SetLevel(play, last);
    GainLevel();
    // The level is now one past the last row, where no amount of experience may raise it further.
    Levels().IncreaseExp(1e30);
    play.Wait(5s);
    EXPECT_EQ(Levels().Level(), last + 1);
    EXPECT_FALSE(Dialogs().GetLevelUpDialog().IsShowing());
    // A slash would separate experience from its target, and here there is no target to show.
    EXPECT_THAT(hands.Read("MainUICanvas/Exp"), testing::Not(testing::HasSubstr("/")));
}

} // namespace
