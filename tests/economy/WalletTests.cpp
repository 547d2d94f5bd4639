/*
 * Checks the purse and what fills it: balances, daily counters, timed boosts, and the offer shown
 * when coins run out in a zone that takes them. Coins are spent and granted through the managers
 * or by tapping, and listeners on the balance record each change, because the zone may take a
 * grant again before it can be read. Restarts show what is stored, and the clock is moved to end
 * boosts or begin a new day. The offer's tests share a fixture whose park earns something, as a
 * grant is worth a share of the income.
 */
#include "core/events/NotificationCenter.h"
#include "core/helpers/GameHelper.h"
#include "core/sound/SEPlayer.h"
#include "dinos/nests/NestManager.h"
#include "economy/boosts/BuffManager.h"
#include "economy/boosts/GainExtraCoinDialog.h"
#include "economy/boosts/HaveNoMoneyDialog.h"
#include "economy/pickups/ThrowItemManager.h"
#include "economy/shop/StoreManager.h"
#include "park/ground/GroundItemPresenter.h"
#include "park/ground/GroundManager.h"
#include "park/ground/GroundObjManager.h"
#include "visitors/director/NPCManager.h"

#include "support/MoneyTest.h"
#include "support/Sent.h"

namespace {

using namespace KRGame;
using namespace playtest;
using testing::ElementsAre;

using Wallets = MoneyTest;

TEST_F(Wallets, BalancesLevelAndExperienceSurviveARestartExactly)
{
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(Diamonds(), 0);
    // A third of 1e17 lies beyond 2^53, where doubles are several units apart, so it survives only
    // if stored with its full digits. The diamonds exceed 32 bits for the same reason.
    Hub().coinManage().IncreaseCoin(1e17 / 3);
    Hub().diamondManager().IncreaseDiamond(9'000'000'001);
    // One whole level's worth and a third more: the level rises to 2 and the third, which has no
    // finite decimal form, is left over.
    Levels().IncreaseExp(Levels().CurrentLvMaxExp() + 1.0 / 3);
    // The level is written as 2 rather than read, so the comparison also proves that it had risen.
    const std::tuple before(Coins(), Diamonds(), 2, Levels().Exp());
    play.Restart();
    EXPECT_EQ(std::tuple(Coins(), Diamonds(), Levels().Level(), Levels().Exp()), before);
}

TEST_F(Wallets, DailyClaimsAndCountersSurviveARestartExactly)
{
    auto& boosts = Hub().BuffManager();
    // The last entry has a default of 1, so a 0 can only come from a stored value.
    const auto counters = [&] {
        return std::tuple(StoreManager::Instance().BanknoteBoxCanBeOpened(), boosts.VIPTodayGainedCoinCount(),
                          StoreManager::Instance().IsDailyDiamondEnable(),
                          GameHelper::TodayTotalCountForKey(ThrowItemManager::Keys::TODAY_TAKE_CORAL_COUNT_KEY),
                          engine::Prefs().GetInt(HaveNoMoneyDialog::Keys::FIRST_TIME_RECEIVE_KEY, 1));
    };
    StoreManager::Instance().OpenBankNoteBox();
    boosts.VIPGainExtraCoins();
    GameHelper::TodayNeedAddCountForKey(StoreManager::Keys::DAILY_DIAMOND_KEY);
    ThrowItemManager::Instance().TakeCoral();
    engine::Prefs().SetInt(HaveNoMoneyDialog::Keys::FIRST_TIME_RECEIVE_KEY, 0);
    const auto before = counters();
    // Pins the values before the restart. Without it, claims that never registered would compare
    // equal afterwards.
    ASSERT_EQ(before, std::tuple(false, 1, false, 1, 0));
    play.Restart();
    EXPECT_EQ(counters(), before);
}

TEST_F(Wallets, SpendingStopsAtZeroAndANegativeAmountIsIgnored)
{
    std::vector<double> announced;
    Hub().coinManage().OnCoinChanged.Add(scope, [&](double coins) { announced.push_back(coins); });
    // From the 1000 at the start, 300 leaves 700, -50 is passed over without an announcement, 1200
    // stops at 0, and spending 0 announces 0 again.
    for (const double amount : {300, -50, 1200, 0})
        Hub().coinManage().ConsumeCoin(amount);
    EXPECT_THAT(announced, ElementsAre(700, 0, 0));
    EXPECT_EQ(std::ranges::count(SentEvents(), "attribute_coin/no_money"), 1);
}

// The first report sends what was spent and added, then the holding; the second sends the holding
// alone, as the turnover has been cleared by then.
TEST_F(Wallets, TurnoverIsReportedOnce)
{
    Hub().coinManage().ConsumeCoin(1);
    Hub().coinManage().IncreaseCoin(2);
    const std::size_t earlier = SentEvents().size();
    Hub().coinManage().ReportProgress();
    Hub().coinManage().ReportProgress();
    // Kept in a variable because the span below only views the list.
    const auto events = SentEvents();
    EXPECT_THAT(std::span(events).subspan(earlier), ElementsAre("attribute_coin/consume", "attribute_coin/add",
                                                                "attribute_coin/hold", "attribute_coin/hold"));
}

TEST_F(Wallets, APlotTakesNoMoreThanItsPriceAndTheLastCoinBringsNoOffer)
{
    GroundItemModel& plot = *Hub().groundManager().ItemModel(GroundManager::GROUND_1_0_ID);
    // Exactly the price, so the final payment empties the purse while he is in the zone, which is
    // when the offer could come.
    SetCoins(plot.UnlockPrice);
    Hub().BuffManager().GainTriggerEntered();
    Hub().coinManage().ConsumeCoinForUnlockGroundLv1(plot.UnlockPrice - 1, plot);
    // One coin is still owed, so of the 300 asked only 1 may be taken. Empty or not, the plot is
    // paid for and no offer is due.
    Hub().coinManage().ConsumeCoinForUnlockGroundLv1(300, plot);
    EXPECT_TRUE(plot.IsUnlocked());
    EXPECT_EQ(plot.CurrentRestrictionModel->consumedUnlockLv1Coin, plot.UnlockPrice);
    EXPECT_FALSE(Dialogs().GetHaveNoMoneyDialog().IsShowing());
}

// Each wave adds 15 and keeps its own end, so two give 30. The second began a second after the
// first: at the first end 15 remain, and 1001 milliseconds later both are over. At rest this rate
// is 0, where the doubling boosts rest at 1.
TEST_F(Wallets, WavesOfTouristsAddUpAndEndOneByOne)
{
    auto& boosts = Hub().BuffManager();
    const auto extra = [&] { return boosts.CurrentRateFor(BuffManager::GrowthType::ManyTouristsComing); };
    boosts.IncreaseManyTourists();
    const std::int64_t firstEnd = boosts.manyTouristsModel.BuffEndTs;
    play.clock.Advance(1s);
    boosts.IncreaseManyTourists();
    EXPECT_EQ(extra(), 30);
    play.clock.SetUnixMs(firstEnd);
    EXPECT_EQ(extra(), 15);
    play.clock.Advance(1001ms);
    EXPECT_EQ(extra(), 0);
}

TEST_F(Wallets, TheDoublingBoostsRunForGoodWhateverWasStored)
{
    using Keys = BuffManager::Keys;
    using enum BuffManager::GrowthType;
    // One stored end is long past and the other is not a number. Both are written before the
    // restart, since that is when they are read, and neither may stop the boosts.
    engine::Prefs().SetString(Keys::DOUBLE_COIN_END_TS_KEY, "12345");
    engine::Prefs().SetString(Keys::DOUBLE_NPC_END_TS_KEY, "not a time");
    engine::Prefs().SetInt(Keys::DOUBLE_COIN_TOTAL_COUNT_KEY, 4);
    play.Restart();
    auto& boosts = Hub().BuffManager();
    EXPECT_EQ(boosts.doubleCoinTotalCount, 4);
    // Raises the stored count from 4 to 5 but leaves the end where it is, at the largest possible
    // time.
    boosts.IncreaseDoubleCoinTime(600);
    for (const auto type : {DoubleNPC, DoubleCoin}) {
        EXPECT_EQ(boosts.CurrentRateFor(type), 2);
        EXPECT_EQ(boosts.CurrentBuffModelFor(type)->BuffEndTs, std::numeric_limits<std::int64_t>::max());
    }
    EXPECT_EQ(engine::Prefs().GetInt(Keys::DOUBLE_COIN_TOTAL_COUNT_KEY), 5);
    // A value with no boost behind it gives no model and a rate of 1, which leaves whatever is
    // multiplied by it unchanged.
    EXPECT_EQ(boosts.CurrentBuffModelFor(static_cast<BuffManager::GrowthType>(7)), nullptr);
    EXPECT_EQ(boosts.CurrentRateFor(static_cast<BuffManager::GrowthType>(7)), 1);

    EXPECT_EQ(boosts.CurrentRateFor(VehicleDriving), 1);
    boosts.IncreaseVehicle(1.5f, 10);
    EXPECT_EQ(boosts.CurrentRateFor(VehicleDriving), 1.5f);
    play.clock.Advance(11s);
    EXPECT_EQ(boosts.CurrentRateFor(VehicleDriving), 1);
}

/// A park that earns, with land still for sale.
class NoMoneyOffer : public MoneyTest {
protected:
    void SetUp() override
    {
        MoneyTest::SetUp();
        SetLevel(play, 8);
        Build(play, {"Constructions_1_damen1"});
        OpenPlots(play, {"Ground_2_0"}, true);
        AddDino("dino_1", "nest_1");
        play.Restart();
    }

    // Starts him outside the zone with a single coin. Walking in lets the zone take it, the
    // balance reaches zero and the offer opens; the method returns once its button is there.
    void RunOutOfCoins()
    {
        PutAvatar(7.5f, 30);
        play.Wait(0.5s);
        SetCoins(1);
        hands.WalkTo({7.5f, 3, 33.9f});
        Await("HaveNoMoneyDialog/GrantButton");
    }

    // Both numbers are taken in the same callback, so they can be compared exactly even if the
    // income changes while a video runs.
    struct Payment {
        double paid;
        /// What the offer was worth at the moment when it paid.
        double worth;
    };

    /// Every rise of the balance while `wait` runs.
    static std::vector<Payment> PaymentsDuring(const engine::Action& wait)
    {
        std::vector<Payment> payments;
        // Ends the listening when the method returns; the listener writes to locals that are gone
        // after that.
        engine::Scope watch;
        // The last balance is followed downwards too, though only rises are recorded: going from 5
        // to 0 and then to 50 counts as one payment of 50.
        Hub().coinManage().OnCoinChanged.Add(watch, [&, last = Coins()](double coins) mutable {
            if (coins > last)
                payments.push_back(
                    {coins - last, static_cast<double>(Hub().BuffManager().GainUpgradeExtraCoinWishedCoins())});
            last = coins;
        });
        wait();
        return payments;
    }

    /// Keeps the zone from taking what is granted.
    double CoinsGrantedBy(const engine::Action& claim)
    {
        double most = 0;
        engine::Scope watch;
        // Keeps the highest balance announced, not the sum, so it equals the grant only if the
        // purse was empty before the claim.
        Hub().coinManage().OnCoinChanged.Add(watch, [&](double coins) { most = std::max(most, coins); });
        claim();
        return most;
    }
};

// The first grant carries no video mark, opens no video and pays once for two taps. After the
// restart that is remembered: skipping the video pays nothing and watching it pays the full worth.
TEST_F(NoMoneyOffer, TheFirstGrantIsFreeAndPaysOnceAndLaterOnesNeedAVideo)
{
    RunOutOfCoins();
    const auto worth = [] { return static_cast<double>(Hub().BuffManager().GainUpgradeExtraCoinWishedCoins()); };
    ASSERT_GT(worth(), 0);
    EXPECT_FALSE(IsOnScreen("GrantButton/Video"));
    const double first = worth();
    EXPECT_EQ(CoinsGrantedBy([&] { TapTwice("GrantButton"); }), first);
    EXPECT_FALSE(IsOnScreen("RewardedVideoCard"));

    // Taken away from the zone, so that nothing spends the later grants. The offer is then opened
    // by calls, and the balance can be read directly.
    PutAvatar(0, 28);
    play.Restart();
    Hub().BuffManager().GainTriggerEntered();
    SetCoins(0);
    Hub().BuffManager().TryShowGainTriggerExtraCoinDialog();
    SkipVideo("GrantButton");
    EXPECT_EQ(Coins(), 0);
    WatchVideo("GrantButton");
    EXPECT_EQ(Coins(), worth());
}

TEST_F(NoMoneyOffer, AVideoPaysWhenItEndsAfterTheOfferHasClosed)
{
    // Marks the free first grant as used, so the button leads to a video.
    engine::Prefs().SetInt(HaveNoMoneyDialog::Keys::FIRST_TIME_RECEIVE_KEY, 0);
    PutAvatar(0, 28);
    const double worth = static_cast<double>(Hub().BuffManager().GainUpgradeExtraCoinWishedCoins());
    ASSERT_GT(worth, 0);
    auto& boosts = Hub().BuffManager();
    // Two ways in which the offer goes away while its video is still running. Neither may lose the
    // payment.
    const std::pair<const char*, std::function<void()>> closings[] = {
        {"leaving the zone",
         [&] {
             boosts.GainTriggerExited();
             boosts.TryDestroyGainTriggerExtraCoinDialog();
         }},
        {"coins coming in", [] { SetCoins(5); }},
    };
    for (const auto& [closing, close] : closings) {
        boosts.GainTriggerEntered();
        SetCoins(0);
        boosts.TryShowGainTriggerExtraCoinDialog();
        hands.TapAt(Await("HaveNoMoneyDialog/GrantButton"));
        ASSERT_TRUE(IsOnScreen("RewardedVideoCard")) << closing;
        close();
        // Listening begins after the offer was closed, so the 5 coins of the second way are not
        // taken for a payment. The two waits add up to the video's length and two seconds.
        const auto payments = PaymentsDuring([&] {
            play.Wait(2.5s);
            EXPECT_FALSE(Dialogs().GetHaveNoMoneyDialog().IsShowing()) << closing;
            play.Wait(sdk::VideoScreen::LENGTH - 0.5s);
        });
        EXPECT_FALSE(IsOnScreen("RewardedVideoCard")) << closing;
        // Once, what the income was worth as the video ended.
        ASSERT_EQ(payments.size(), 1u) << closing;
        EXPECT_GT(payments[0].paid, 0) << closing;
        EXPECT_EQ(payments[0].paid, payments[0].worth) << closing;
        boosts.GainTriggerExited();
    }
}

// The paying sound is a loop. Switching effects off silences it, and switching them on must bring
// it back while coins still flow, not just at the next payment.
TEST_F(NoMoneyOffer, APaymentIsHeardAgainWhenEffectsAreSwitchedBackOn)
{
    const auto isHeard = [] {
        // Every source of the player is looked through, because which one carries the loop is not
        // fixed.
        const auto sources = ZOKA::Utility::SEPlayer::Instance().Self().GetAll<engine::AudioSource>();
        return std::ranges::any_of(sources, [](const engine::AudioSource* source) {
            return source->loop && source->clip && source->clip->Name() == "SpendMoney" && source->IsPlaying();
        });
    };
    // The plot on the left of the first nest's costs over ten thousand.
    const engine::Vec3 zone = engine::Ref(Hub().groundObjManage().GroundItemPresenterForGID("Ground_2_0"))
                                  ->Self()
                                  .At("PriceBoards/Left")
                                  .Position();
    PutAvatar(zone.x + 3, zone.z);
    play.Wait(0.5s);
    // Enough for the payment to outlast the visit to the settings.
    SetCoins(1e6);
    hands.WalkTo(zone);
    ASSERT_TRUE(play.WaitUntil(isHeard, 3s));
    // The settings are a tap away while the coins flow.
    hands.Tap("SettingButton");
    hands.Tap("SettingDialog/Sound");
    EXPECT_FALSE(isHeard());
    hands.Tap("SettingDialog/Sound");
    hands.Tap("SettingDialog/CloseButton");
    const double before = Coins();
    play.Wait(0.2s);
    // If the payment had ended, silence would be right and the last check would prove nothing.
    ASSERT_LT(Coins(), before) << "the payment goes on";
    EXPECT_TRUE(isHeard());
}

TEST_F(NoMoneyOffer, ItClosesWhenTheAvatarWalksAway)
{
    RunOutOfCoins();
    // Down the screen he is drawn over the mark for a while.
    hands.Steer({0, -1}, 1.6s);
    play.Wait(0.3s);
    EXPECT_FALSE(IsOnScreen("GrantButton"));
    ExpectSteering();
}

// The second claim of the day pays nothing, and a restart does not renew it, so the claim is
// stored by day. At the next local midnight it pays again.
TEST_F(NoMoneyOffer, TheDailyGrantComesOnceEachLocalDay)
{
    const auto pays = [] {
        SetCoins(0);
        Hub().BuffManager().VIPGainExtraCoins();
        return Coins() > 0;
    };
    EXPECT_TRUE(pays());
    EXPECT_FALSE(pays());
    play.Restart();
    EXPECT_FALSE(pays());
    play.clock.SetUnixMs(engine::NextLocalMidnight());
    EXPECT_TRUE(pays());
}

TEST_F(NoMoneyOffer, ItsDailyGrantIsNotNamedAfterTheShopsDailyGift)
{
    // Two grants, of different sizes: a name that both bore would promise with one what the other pays.
    hands.Tap("ShopButton");
    hands.Tap("GiftTab");
    const std::string gift = playtest::Hands::Read("PrivilegeDialog/Title");
    hands.Tap("IAPDialog/CloseButton");
    RunOutOfCoins();
    const std::string grant = playtest::Hands::Read("HaveNoMoneyDialog/DailyButton");
    // An empty title is found at the start of any text, so the comparison below would fail without
    // the names having anything in common.
    ASSERT_FALSE(gift.empty());
    EXPECT_EQ(grant.find(gift), std::string::npos) << "the offer's daily grant reads \"" << grant << "\"";
}

TEST_F(NoMoneyOffer, TheOfferOfMoreCoinsPaysOnceForAWholeVideo)
{
    const double worth = static_cast<double>(Hub().BuffManager().GainUpgradeExtraCoinWishedCoins());
    ASSERT_GT(worth, 0);
    SetCoins(0);
    // This offer is opened directly and needs no zone, so nothing spends the grant and the balance
    // can be compared with the payment itself.
    BuffManager::ShowGainUpgradeExtraCoinDialog();
    SkipVideo("GainExtraCoinDialog/GrantButton");
    EXPECT_EQ(Coins(), 0);
    // The whole video runs inside the listening, so a payment made twice would show as two
    // entries, even with the right total at one moment.
    const auto payments = PaymentsDuring([&] { WatchVideo("GainExtraCoinDialog/GrantButton"); });
    // Once, what the income was worth at its end.
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_GT(payments[0].paid, 0);
    EXPECT_EQ(payments[0].paid, payments[0].worth);
    EXPECT_EQ(Coins(), payments[0].paid);
    EXPECT_FALSE(IsOnScreen("GainExtraCoinDialog/GrantButton"));
}

} // namespace
