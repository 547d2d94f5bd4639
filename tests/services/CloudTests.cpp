/*
 * Checks how served flags are read, remembered and replaced by fallbacks, and which failures reach
 * the crash service. Most tests go through `FetchFlags`, which sets the served values, runs
 * `ABManager::Init` and opens the crash log, so reports can be counted only after it.
 */
#include "core/localization/I18N.h"
#include "services/ServicesTest.h"
#include "services/cloud/ExceptionHelper.h"
#include "services/push/PushNotificationManager.h"

namespace {

using namespace testing;
using KRGame::PushNotificationManager;
using Keys = ABManager::Keys;
using SkinType = KRGame::CharacterManager::SkinType;
using ZOKA::Global::ExceptionHelper;

using CloudTest = ServicesTest;

TEST_F(CloudTest, TheShippedFlagsTurnTheLinerOnAndAreRememberedWithoutTheCloud)
{
    EXPECT_FALSE(ABManager::InterstitialADV1Enable());
    EXPECT_EQ(ABManager::LinerInterval(), 999);
    std::vector<std::int64_t> seen;
    // The callback reads a flag itself, which proves that the new values are in place before it is
    // called, and that it is called once.
    ABManager::SetFetchedCallback([&] { seen.push_back(ABManager::LinerInterval()); });
    ABManager::Init();
    RunFrames(3);
    EXPECT_TRUE(ABManager::IsFetched());
    EXPECT_THAT(seen, ElementsAre(120));

    Relaunch();
    MakeCloudUnavailable();
    ABManager::Init();
    // No frame has run since `Init`, so these values come from what the earlier start stored.
    EXPECT_TRUE(ABManager::InterstitialADV1Enable());
    EXPECT_EQ(ABManager::LinerInterval(), 120);
    EXPECT_FLOAT_EQ(ABManager::RelicRebornMaxPercentage(), 0.2f);
    RunFrames(3);
    EXPECT_FALSE(ABManager::IsFetched());
}

TEST_F(CloudTest, ListsAreReadLeniently)
{
    EXPECT_EQ(ABManager::SoldOutSkin(), std::nullopt);
    FetchFlags({{Keys::SCORE_CONFIG_KEY, " 5,10 , 20"},
                {Keys::SOLD_OUT_SKIN, "Ninja,Nobody, 5 ,77"},
                {Keys::NOTIFICATION_TIME_CONFIG_KEY, "9, 21"}});
    EXPECT_THAT(ABManager::ScoreConfigList(), ElementsAre(5, 10, 20));
    // Names and numbers both work, so ` 5 ` gives Pumpkin, while `Nobody` and 77 match no skin and
    // are dropped.
    EXPECT_THAT(ABManager::SoldOutSkin().value(), ElementsAre(SkinType::Ninja, SkinType::Pumpkin));
    EXPECT_EQ(PushNotificationManager::EarliestHour(), 9);
    EXPECT_EQ(PushNotificationManager::LatestHour(), 21);
}

TEST_F(CloudTest, UnreadableFlagsAreReportedAndFallBack)
{
    FetchFlags({{Keys::SCORE_CONFIG_KEY, "5,x"}});
    ABManager::GetABDict()[Keys::KEY_LINER_INTERVAL_KEY] = "abc";
    // One bad entry discards the whole list, the readable 5 included. Each of the two unreadable
    // flags adds one report.
    EXPECT_THAT(ABManager::ScoreConfigList(), ElementsAre(7, 12, 15));
    EXPECT_EQ(ABManager::LinerInterval(), 120);
    EXPECT_EQ(CrashReportCount(), 2);
}

TEST_F(CloudTest, ABadHourEndsTheRefreshHalfWay)
{
    FetchFlags({{Keys::RELIC_REBORN_FREQUENCY, 5},
                {Keys::NOTIFICATION_TIME_CONFIG_KEY, "nine"},
                {Keys::INTERSTITIAL_AD_V1_ENABLE, true}});
    // The refresh takes this value before it fails on the hours. The advertising flag comes after
    // them and keeps its old value.
    EXPECT_EQ(ABManager::RelicRebornFrequency(), 5);
    EXPECT_FALSE(ABManager::InterstitialADV1Enable());
    EXPECT_FALSE(ABManager::IsFetched());
    EXPECT_EQ(CrashReportCount(), 1);
}

TEST_F(CloudTest, OnlyUnexpectedFailuresBecomeCrashReports)
{
    const auto mixed = std::make_exception_ptr(engine::AggregateFailure({
        std::make_exception_ptr(engine::TimedOut("late")),
        std::make_exception_ptr(engine::HttpFailure("gone", 404)),
        std::make_exception_ptr(engine::Cancelled()),
        std::make_exception_ptr(std::out_of_range("bug")),
    }));
    ExceptionHelper::Handle(mixed);
    EXPECT_EQ(CrashReportCount(), 0);
    FetchFlags();
    ExceptionHelper::Handle(nullptr);
    ExceptionHelper::Handle(mixed, ExceptionHelper::NOT_UPLOAD);
    // The mix holds four failures and is handled twice, yet one report comes out in all: the
    // timeout, the HTTP failure and the cancellation add none.
    EXPECT_EQ(CrashReportCount(), 1);
}

TEST_F(CloudTest, AMissingTextIsNoCrash)
{
    FetchFlags();
    const auto crashes = [] { return std::ranges::count(SentTo(sdk::Service::Crashes), "uncaught"); };
    EXPECT_EQ(I18N::Text("no_such_key"), "Localized text not found.");
    EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("no_such_key")));
    EXPECT_EQ(crashes(), 0);
    // An ordinary failure does arrive, so the 0 above is not due to a closed crash log.
    engine::ReportFailure("a real fault");
    EXPECT_EQ(crashes(), 1);
    TakeFailures();
}

} // namespace
