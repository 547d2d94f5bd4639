/*
 * Buys packs and claims daily gifts in the shop, mostly by tapping its buttons, and then reads the
 * rows of the business overview. Shop tests open a tab at a chosen level with no coins, so the
 * balance afterwards is what the shop paid. The daily gifts hang on the local calendar day, which
 * the tests move by setting the game's clock, and on stored claims, which they check by
 * restarting.
 */
#include "economy/boosts/BuffManager.h"
#include "economy/overview/BusinessOverviewManager.h"
#include "economy/shop/StoreManager.h"

#include "support/MoneyTest.h"

namespace {

using namespace KRGame;
using namespace playtest;
using Tag = BusinessOverviewManager::TagType;

class Shop : public MoneyTest {
protected:
    // The level is set before the shop opens, because what a pack pays depends on it. Diamonds are
    // left as they are; a test that spends them sets them itself.
    void Open(std::string_view tab, int level = 8)
    {
        SetLevel(play, level);
        SetCoins(0);
        hands.Tap("ShopButton");
        hands.Tap(tab);
    }

    static StoreManager& Store() { return StoreManager::Instance(); }
};

// The price is 100 diamonds: with 99 nothing changes hands. With exactly 100, two taps must pay
// one pack, as the second finds no diamonds left.
TEST_F(Shop, APackTakesItsDiamondsOrNothing)
{
    Open("CoinTab");
    SetDiamonds(99);
    hands.Tap("Pack1/BuyButton");
    EXPECT_EQ(std::pair(Coins(), Diamonds()), std::pair(0.0, 99.0));
    SetDiamonds(100);
    TapTwice("Pack1/BuyButton");
    EXPECT_EQ(Coins(), Store().CoinCountForModelWithCurrentLevel(StoreManager::IAPCoinModels[1]));
    EXPECT_EQ(Diamonds(), 0);
    hands.Tap("IAPDialog/CloseButton");
    ExpectSteering();
}

// At level 500 there is no rate to work out a pack's coins from. Both balances must stay as they
// were, since diamonds taken for zero coins would be lost.
TEST_F(Shop, ALevelWithoutARateSellsNoPack)
{
    Open("CoinTab", 500);
    SetDiamonds(50);
    hands.Tap("Pack0/BuyButton");
    EXPECT_EQ(std::pair(Coins(), Diamonds()), std::pair(0.0, 50.0));
}

TEST_F(Shop, TheBoxOpensOnceADay)
{
    Open("GiftTab");
    TapTwice("PrivilegeDialog/ClaimButton");
    EXPECT_EQ(Coins(), 10000);
    play.Restart();
    // The call returns the coins it paid, so 0 after the restart shows that the claim was stored.
    EXPECT_EQ(Store().OpenBankNoteBox(), 0);

    hands.Tap("ShopButton");
    play.Wait(1s);
    EXPECT_FALSE(IsOnScreen("GiftTab/RedDot"));
    play.clock.SetUnixMs(engine::NextLocalMidnight());
    // The shop stays open across midnight. The dot need not appear at once, so it is given eleven
    // seconds.
    play.Wait(11s);
    EXPECT_TRUE(IsOnScreen("GiftTab/RedDot"));
    hands.Tap("PrivilegeDialog/ClaimButton");
    // The balance was not zeroed in between: 10000 from the first day and 10000 from the second.
    EXPECT_EQ(Coins(), 20000);
}

TEST_F(Shop, TheDailyDiamondsNeedOneWholeVideo)
{
    constexpr auto CLAIM = "DiamondDialog/ClaimButton";
    Open("DiamondTab");
    SkipVideo(CLAIM);
    EXPECT_EQ(Diamonds(), 0);
    WatchVideo(CLAIM);
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_FALSE(IsOnScreen("DiamondTab/RedDot"));
    // Claimed: the cell counts down to midnight instead, and a late claim pays nothing.
    EXPECT_FALSE(IsOnScreen(CLAIM));
    EXPECT_TRUE(IsOnScreen("DiamondDialog/CountDown"));
    // Goes past the hidden button and claims directly; the wait gives a wrong payment time to
    // arrive.
    Store().ClaimDailyDiamond({});
    play.Wait(6s);
    EXPECT_EQ(Diamonds(), 10);
}

TEST_F(Shop, TheCountdownEndsAtTheRealMidnightWhenClocksChange)
{
    using namespace std::chrono;
    play.clock.SetZone("Europe/Berlin");
    // Berlin is an hour ahead of UTC in winter, so 23:00 UTC on 29 March is midnight there, and
    // two ahead in summer, so 22:00 on 25 October is too. The days that begin then last 23 and 25
    // hours; a countdown that took each day as 24 would be an hour off.
    for (const auto& [localMidnight, dayLength] :
         {std::pair{sys_days(2025y / March / 29) + 23h, 23h}, {sys_days(2025y / October / 25) + 22h, 25h}}) {
        play.clock.SetUnixMs(milliseconds(localMidnight.time_since_epoch()).count());
        EXPECT_EQ(StoreManager::BanknoteRefreshCountdown(), dayLength);
    }
}

TEST_F(Shop, DailyGiftsFollowTheCalendarDayEvenWhenTheClockIsSetBack)
{
    auto& boosts = Hub().BuffManager();
    // Tries both gifts and tells whether the box paid and how often the other was gained today. On
    // a second try the same day the box refuses and the count stays at 1.
    const auto takeAll = [&] {
        SetCoins(0);
        const bool box = Store().OpenBankNoteBox() > 0;
        boosts.VIPGainExtraCoins();
        return std::pair(box, boosts.VIPTodayGainedCoinCount());
    };
    EXPECT_EQ(takeAll(), std::pair(true, 1));
    EXPECT_EQ(takeAll(), std::pair(false, 1));
    // Another calendar day, if an earlier one: the day stamps differ, so the gifts come again.
    play.clock.Advance(-24h);
    EXPECT_TRUE(Store().BanknoteBoxCanBeOpened());
    EXPECT_TRUE(Store().IsDailyDiamondEnable());
    EXPECT_EQ(takeAll(), std::pair(true, 1));
    EXPECT_GT(StoreManager::BanknoteRefreshCountdown().count(), 0);
    // Counted to the midnight after the first claim, the wait would now be longer than a day.
    EXPECT_LE(StoreManager::BanknoteRefreshCountdown(), 24h);
}

using Overview = MoneyTest;

// With a single row, best and worst fall on the same place, and the mark for the worst wins.
TEST_F(Overview, ALoneRowIsTheWorstEarner)
{
    Build(play, {"Constructions_1_damen1"});
    const auto gates = OverviewRows()[1];
    ASSERT_EQ(gates.size(), 1);
    EXPECT_EQ(gates.front().tagType, Tag::WorstEarning);
}

TEST_F(Overview, EveryEarningPlaceOfTheFullParkHasARow)
{
    FullPark(play);
    std::vector<std::size_t> sizes;
    std::map<Tag, int> marks;
    for (const auto& group : OverviewRows()) {
        sizes.push_back(group.size());
        for (const auto& row : group)
            ++marks[row.tagType];
    }
    EXPECT_THAT(sizes, testing::ElementsAre(3, 3, 24, 17, 3));
    // The marks are given once across the 50 rows, not once in each group.
    EXPECT_EQ(std::pair(marks[Tag::BestEarning], marks[Tag::WorstEarning]), std::pair(1, 1));
}

TEST_F(Overview, AKindThatOpensLaterGetsItsGroup)
{
    SetLevel(play, 10);
    OpenPlots(play, {"Ground_2_0"});
    hands.Tap("OverviewButton");
    Await("BusinessOverviewDialog/CloseButton");
    EXPECT_FALSE(IsOnScreen("nest_group"));
    hands.Tap("BusinessOverviewDialog/CloseButton");

    SetCoins(1e4);
    // Standing there with coins for eight seconds is what opens the nest, and with it the first
    // row of its kind.
    PutAvatar(4.66f, 39.3f);
    play.Wait(8s);
    hands.Tap("OverviewButton");
    hands.Tap("nest_group/Head");
    EXPECT_TRUE(IsOnScreen("nest_group/nest_1"));
    hands.Tap("BusinessOverviewDialog/CloseButton");
    ExpectSteering();
}

} // namespace
