/*
 * Drives rewarded videos through ADHelper against the local ad mediation, on simulated time.
 * StartAds initializes the manager and gives it a few frames to load; Ask then requests a video
 * and notes each callback in a shared list, so the tests can check which callbacks came and in
 * what order. Other checks read the sound settings, the events sent and the count of watched
 * videos. Manual placements play a real video on screen, while passive ones are paid without one.
 */
#include "core/helpers/GameHelper.h"
#include "core/settings/SettingManager.h"
#include "sdk/local/LocalAdMediation.h"
#include "sdk/local/VideoScreen.h"
#include "services/ServicesTest.h"
#include "services/ads/ADConfigManager.h"
#include "services/ads/ADHelper.h"
#include "services/ads/ADManager.h"

namespace {

using namespace testing;
using namespace ZOKA::Ads;

constexpr auto CARD = "RewardedVideoCard";
constexpr engine::Seconds VIDEO = sdk::VideoScreen::LENGTH;

class AdTest : public ServicesTest {
protected:
    void StartAds()
    {
        ADManager::Instance().Initialize(false);
        RunFrames(3);
    }

    // One request can leave several entries. A refused one gives "unpaid" and then "not ready";
    // one that is watched to the end gives "shown" and later "paid".
    void Ask(ADPlacement placement = ADPlacement::manual)
    {
        ADHelper::TryShow(
            placement, [this](bool rewarded) { calls.emplace_back(rewarded ? "paid" : "unpaid"); },
            [this] { calls.emplace_back("shown"); }, [this] { calls.emplace_back("not ready"); }, "test");
    }

    // True only when all three settings are off, so a false result shows no more than that one of
    // them is on.
    static bool IsSilent()
    {
        return !SettingManager::IsMusicOpen() && !SettingManager::IsSoundEffectOpen() &&
               !SettingManager::IsVibrationOpen();
    }

    static auto CountSent(const char* event) { return std::ranges::count(SentEvents(), event); }

    std::vector<std::string> calls;
};

TEST_F(AdTest, AVideoWatchedToItsEndPaysOnce)
{
    FetchFlags();
    // StartAds initializes the manager again; the single payment and the single run of events
    // below must hold in spite of that.
    ADManager::Instance().Initialize(false);
    StartAds();
    Ask();
    // Stops 0.1 s before the end, when the video must still be unpaid. The 1.1 s further down
    // cover that remainder and one second for the card to go.
    RunFor(VIDEO - 0.1s);
    EXPECT_THAT(calls, ElementsAre("shown"));
    EXPECT_TRUE(IsSilent());
    // The top left and bottom right corners both have to hit the card, so no widget of the game
    // beneath can be tapped during the video.
    for (const engine::Vec2 corner : {engine::Vec2(1, 1), engine::ScreenSize() - 1.0f})
        EXPECT_THAT(engine::ui::WidgetAt(corner)->Self().Path(), HasSubstr(CARD));

    RunFor(1.1s);
    EXPECT_THAT(calls, ElementsAre("shown", "paid"));
    EXPECT_FALSE(IsOnScreen(CARD));
    EXPECT_TRUE(SettingManager::IsMusicOpen());
    EXPECT_EQ(ADHelper::TotalWatchedADCount(), 1);
    EXPECT_TRUE(ADHelper::IsReady(ADPlacement::manual));
    EXPECT_THAT(SentEvents(), ElementsAre("ad_manual/ad_play_encount", "game_ad_manual/display",
                                          "ad_manual/rewarded_video_impression", "game_ad_manual/rewarded",
                                          "ad_manual/rewarded_video_finish"));
    EXPECT_THAT(SentTo(sdk::Service::EventAnalytics),
                ElementsAre("manual_ad_encount", "manual_ad_impression", "ad_impression"));
    // The service knows no country here, so the revenue has none.
    const auto calls = sdk::Journal::Instance().CallsTo(sdk::Service::EventAnalytics);
    std::vector<std::string> revenueKeys;
    for (const auto& [key, value] : calls.back().values)
        revenueKeys.push_back(key);
    // ElementsAre fixes the order and the full set, so an added country key would fail here.
    EXPECT_THAT(revenueKeys, ElementsAre("ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency",
                                         "creative_identifier", "network_placement"));
}

TEST_F(AdTest, AVideoClosedEarlyPaysNothing)
{
    StartAds();
    Ask();
    RunFor(1s);
    EXPECT_TRUE(IsSilent());
    TapOn("RewardedVideoCard/CloseButton");
    RunFor(5s);
    EXPECT_THAT(calls, ElementsAre("shown", "unpaid"));
    EXPECT_FALSE(IsSilent());
    EXPECT_EQ(ADHelper::TotalWatchedADCount(), 0);
    EXPECT_EQ(CountSent("game_ad_manual/break"), 1);
}

TEST_F(AdTest, WithoutFillARequestIsRefusedAndLoadsBackOff)
{
    // Set before the start, because the first load is already made at 0 s.
    sdk::LocalAds().Rewarded().hasFill = false;
    StartAds();
    Ask();
    EXPECT_THAT(calls, ElementsAre("unpaid", "not ready"));

    // Loads fail at 0, 2, 6, 14, 30, 62, 126 and 190 s.
    RunFor(192s);
    // The waits between loads are 2, 4, 8, 16, 32, 64 and 64 s: they double up to 64 s and then
    // stay there. The eighth failure comes at 190 s, just inside the 192 s.
    EXPECT_EQ(CountSent("ad_ad_error/rewarded_video_error_max_no_fill"), 8);
    sdk::LocalAds().Rewarded().hasFill = true;
    // The next load is due at 190 + 64 = 254 s, and this wait reaches 256 s.
    RunFor(64s);
    EXPECT_TRUE(ADHelper::IsReady(ADPlacement::manual));
}

TEST_F(AdTest, AVideoThatFailsToDisplayPaysNothingAndIsLoadedAgain)
{
    StartAds();
    // Set after the start, so a video is already loaded and only its display fails.
    sdk::LocalAds().Rewarded().failsToDisplay = true;
    Ask();
    RunFrames(3);
    // The shown callback comes even though the display fails, so it does not prove that a video
    // was seen.
    EXPECT_THAT(calls, ElementsAre("shown", "unpaid"));
    EXPECT_FALSE(IsSilent());
    EXPECT_EQ(CountSent("ad_ad_error/rewarded_video_error_local_Unspecified"), 1);
    EXPECT_TRUE(ADHelper::IsReady(ADPlacement::manual));
}

TEST_F(AdTest, AFailingCloseHandlerLeavesTheGameAudibleAndTheNextVideoReady)
{
    StartAds();
    // The handler throws while the video is being closed. The sound must come back and the next
    // load must start all the same.
    ADHelper::TryShow(ADPlacement::manual, [](bool) { throw engine::Failure("gone"); });
    RunFor(VIDEO + 1s);
    EXPECT_THAT(TakeFailures(), ElementsAre("gone"));
    EXPECT_FALSE(IsSilent());
    EXPECT_TRUE(ADHelper::IsReady(ADPlacement::manual));
}

TEST_F(AdTest, PassiveRequestsSucceedAtOnceAndCountTowardMilestones)
{
    StartAds();
    EXPECT_TRUE(ADHelper::IsReady(ADPlacement::passive));
    Ask(ADPlacement::passive);
    EXPECT_THAT(calls, ElementsAre("shown", "paid"));
    // With the request above this makes 1 + 1514 = 1515, enough to pass the milestone at 1500. The
    // 100 attribution calls show that most requests report nothing.
    for (int i = 1; i < 1515; ++i)
        Ask(ADPlacement::passive);
    EXPECT_THAT(SentEvents(), IsEmpty());
    EXPECT_EQ(ADHelper::TotalWatchedADCount(), 0);
    EXPECT_THAT(SentTo(sdk::Service::Attribution), AllOf(SizeIs(100), Contains("video_ad_impression_[1500]")));
}

TEST_F(AdTest, AFetchedConfigurationAppliesFromTheNextStart)
{
    // The flag says whether videos are served once the configuration is in force. A source in
    // capitals or a max entry that is no object leaves none; a null in the mediation list is
    // skipped, and a configuration without manual_ad still serves them.
    const std::pair<const char*, bool> cases[] = {
        {R"({"manual_ad":{"reward_video":{"max":{"id":"u"}},"mediation":[{"source":"MAX","type":1}]}})", false},
        {R"({"manual_ad":{"reward_video":{"max":{"id":"u"}},"mediation":[null,{"source":"max","type":1}]}})", true},
        {R"({"banner_ad":{}})", true},
        {R"({"manual_ad":{"reward_video":{"max":7},"mediation":[{"source":"max","type":1}]}})", false},
    };
    // Carries the state from one case to the next, starting with the configuration in use before
    // any fetch.
    bool hasVideos = true;
    for (const auto& [data, servesVideos] : cases) {
        http.AnswerWithData(data);
        ADConfigManager::Instance().DidFinishLaunch();
        StartAds();
        // The new answer has been fetched, but this run must still behave as the previous case
        // left it. In the second case, for example, no videos are expected here, and they appear
        // only after the relaunch.
        EXPECT_EQ(ADHelper::IsReady(ADPlacement::manual), hasVideos) << data;
        Relaunch();
        StartAds();
        hasVideos = ADHelper::IsReady(ADPlacement::manual);
        EXPECT_EQ(hasVideos, servesVideos) << data;
    }

    // A stored JSON null must not take the videos away either.
    KRGame::GameHelper::SetPlayerPrefForString(ADConfigManager::AD_CONFIG_KEY, "null");
    app->Quit();
    Relaunch();
    StartAds();
    EXPECT_TRUE(ADHelper::IsReady(ADPlacement::manual));
}

TEST_F(AdTest, TwoLoadersOfOneUnitShowItOnce)
{
    // Writing the stored key directly puts the configuration in force at the first start, with no
    // fetch and relaunch.
    KRGame::GameHelper::SetPlayerPrefForString(
        ADConfigManager::AD_CONFIG_KEY,
        R"({"manual_ad":{"reward_video":{"max":{"id":"u"}},"mediation":[{"source":"max","type":1},{"source":"max","type":1}]}})");
    StartAds();
    Ask();
    Ask();
    RunFor(VIDEO + 1s);
    // The second request is refused while the first video plays, although a second loader exists
    // for the same unit. "paid" comes last because it waits for the end of that video.
    EXPECT_THAT(calls, ElementsAre("shown", "unpaid", "not ready", "paid"));
}

} // namespace
