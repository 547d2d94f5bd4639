/*
 * Plays the start, consent and event upload through the real HTTP client against a loopback
 * server. The server answers on its own threads, so a test pumps frames with `RunUntil` until the
 * effect shows, and what both sides touch is atomic or under a mutex. `isDown` and `isHanging`
 * choose how `Answer` treats a request, and `Served` lists the requests that got a real answer.
 * Quitting and relaunching keep the data folder, which lets the tests follow ids, consent and
 * queued events from one start to the next.
 */
#include "engine/scene/Scene.h"
#include "platform/CurlHttp.h"
#include "sdk/local/LocalAdMediation.h"
#include "services/ServicesTest.h"
#include "services/ads/ADManager.h"
#include "services/analytics/LogManager.h"
#include "services/analytics/Tracker.h"
#include "services/backend/AppConfigManager.h"
#include "services/backend/UDIDManager.h"
#include "services/consent/GDPRHelper.h"
#include "support/LoopbackServer.h"

#include <atomic>
#include <mutex>

namespace {

using namespace testing;
using ZOKA::Global::UDIDManager;

/// The game's own HTTP client, against a server on this machine that asks for consent.
class RealServerTest : public ServicesTest {
protected:
    // The base class has already started an engine with the scripted client. The new client and
    // host have to be set before `Relaunch`, which copies `host` into the settings.
    RealServerTest()
    {
        devices.http = &curl;
        host = server.Url();
        // Nothing has been stored yet, so the next start is still the first.
        app.reset();
        std::filesystem::remove_all(dataFolder.path);
        Relaunch();
    }

    bool RunUntil(const std::function<bool()>& condition)
    {
        return PumpUntil(condition, [this] { RunFrames(); });
    }

    /// Starts again, and goes to the background until the event log has been uploaded.
    bool RelaunchAndUploadAll()
    {
        Relaunch();
        Tracker::SetupLogger();
        LogManager::OnAppPause();
        return RunUntil([] { return LogManager::Queue().empty(); });
    }

    /// The requests for that path that were answered.
    std::vector<httplib::Request> Served(std::string_view path)
    {
        // Server threads may be adding requests meanwhile, so the list is copied under the lock
        // and filtered as a copy.
        const std::scoped_lock lock(mutex);
        auto found = served;
        std::erase_if(found, [&](const auto& request) { return request.path != path; });
        return found;
    }

    // Reads the raw target, because the parsed parameters do not keep the order in which they were
    // sent. For example, `/x?a=1&b=2` gives `a b `, with a space after the last key too.
    static std::string KeysOf(const httplib::Request& request)
    {
        std::string keys;
        for (const auto& pair : engine::Split(request.target.substr(request.target.find('?') + 1), '&'))
            keys += pair.substr(0, pair.find('=')) + " ";
        return keys;
    }

    // Runs on a server thread. Requests that are turned away are not recorded, so a test counts an
    // upload only if it succeeded. Every path gets the same data, whose ids hold `&` and a space
    // to try the encoding.
    void Answer(const httplib::Request& request, httplib::Response& response)
    {
        if (isHanging) {
            while (isHanging)
                std::this_thread::sleep_for(10ms);
            // Too late: the game has gone.
            response.status = 503;
            return;
        }
        if (isDown) {
            response.status = 503;
            return;
        }
        const std::scoped_lock lock(mutex);
        served.push_back(request);
        response.set_content(R"({"status":1,"data":{"unique_device_id":"d&1","auid":"a 1","gdpr":true,"shms":false}})",
                             "application/json");
    }

    std::atomic<bool> isDown = false;
    /// Holds every request meanwhile, and then turns it away.
    std::atomic<bool> isHanging = false;
    std::mutex mutex;
    std::vector<httplib::Request> served;
    // Declared after the flags, the mutex and the list that its handler uses, so that it starts
    // after them and is destroyed before them.
    LoopbackServer server{[this](const auto& request, auto& response) { Answer(request, response); }};
    platform::CurlHttp curl;
};

TEST_F(RealServerTest, AFirstStartSendsItsParametersInOrder)
{
    const std::string common = "appid appname v langes phonetype model device_type osn osv channel build idfa ac "
                               "timezone resolution lts install_id afuid ts ";
    engine::LoadScene("SplashScene");
    ASSERT_TRUE(RunUntil([&] { return !Served("/common/time/sync").empty(); }));
    // The id request went out before there were ids to send, so it carries the common parameters
    // alone. The configuration request below adds `auid` and `unique_device_id` after them.
    EXPECT_EQ(KeysOf(Served("/common/unique_device_id").at(0)), common);

    const auto fetch = ZOKA::Global::AppConfigManager::Instance().FetchAsync(10s);
    ASSERT_TRUE(RunUntil([&] { return fetch.IsDone(); }));
    const auto request = Served("/app_config").at(0);
    EXPECT_EQ(KeysOf(request),
              common +
                  "auid unique_device_id dpi device_model system_memory_size graphics_device_name "
                  "graphics_device_type graphics_device_version graphics_memory_size "
                  "graphics_multi_threaded graphics_shaderLevel max_texture_size supports_3d_textures "
                  "supports_computeShaders supports_instancing processor_count processor_frequency processor_type ");
    // The `&` came from the server, was stored, encoded and decoded again without splitting the
    // parameter.
    EXPECT_EQ(request.get_param_value("unique_device_id"), "d&1");
    EXPECT_EQ(request.get_param_value("resolution"), "540 x 960 @ 60Hz");
}

TEST_F(RealServerTest, TheRetryDialogLeadsOnOnceTheServerIsBack)
{
    isDown = true;
    engine::LoadScene("SplashScene");
    ASSERT_TRUE(RunUntil([] { return IsOnScreen("TipDialog/ConfirmButton"); }));
    RunFor(1s);
    // The server has to be back before the tap, because the tap starts the next attempt.
    isDown = false;
    TapOn("TipDialog/ConfirmButton");
    ASSERT_TRUE(RunUntil([] { return IsOnScreen("GDPRDialog"); }));
    EXPECT_EQ(UDIDManager::AUID(), "a 1");
}

TEST_F(RealServerTest, ConsentIsAskedOnceAndReachesTheAdService)
{
    engine::LoadScene("SplashScene");
    ASSERT_TRUE(RunUntil([] { return IsOnScreen("GDPRDialog"); }));
    RunFor(1s);
    for (const auto* button : {"DeclineButton", "DeclineButton", "AgreeButton", "DeclineButton"})
        TapOn(button);
    // After four taps the dialog is still open, on its decline page. The fifth, another decline,
    // closes it.
    EXPECT_TRUE(IsOnScreen("GDPRDialog/decline"));
    EXPECT_FALSE(GDPRHelper::IsDialogDismiss());
    TapOn("DeclineButton");
    EXPECT_TRUE(GDPRHelper::IsDialogDismiss());
    engine::UnloadScene("SplashScene");
    ZOKA::Ads::ADManager::Instance().Initialize();
    RunFrames(2);

    Relaunch();
    GDPRHelper::TryShowGDPRDialog(0s, [](bool) { ADD_FAILURE() << "asked again"; });
    EXPECT_TRUE(GDPRHelper::IsDialogDismiss());
    EXPECT_FALSE(IsOnScreen("GDPRDialog"));
    // An explicit refusal, not merely a missing answer, has reached the ad service.
    EXPECT_THAT(sdk::LocalAds().HasUserConsent(), Optional(false));
}

TEST_F(RealServerTest, ABatchThatFailsSurvivesARestartAndArrivesOnce)
{
    isDown = true;
    Tracker::SetupLogger();
    Tracker::Send("ground", "lv1", "unlock");
    LogManager::OnAppPause();
    // Waits until the refusal has been counted on the batch, so that quitting stores a batch that
    // has already failed once.
    ASSERT_TRUE(RunUntil([] { return LogManager::Queue().front().retryCount == 1; }));
    app->Quit();

    isDown = false;
    // The first start delivers the stored batch; the second would show it if it were sent again.
    for (int start = 0; start < 2; ++start)
        ASSERT_TRUE(RelaunchAndUploadAll());
    const auto uploads = Served("/service/log/event");
    ASSERT_THAT(uploads, SizeIs(1));
    EXPECT_EQ(uploads[0].get_header_value("Content-Encoding"), "gzip");
    // The server has unpacked it.
    EXPECT_THAT(uploads[0].body, HasSubstr(R"("event":"ground_lv1")"));
}

TEST_F(RealServerTest, WhatIsSentOnQuittingArrivesOnceAndAnUnansweredBatchIsKept)
{
    const auto sendAndQuit = [this](const char* label) {
        Relaunch();
        Tracker::SetupLogger();
        Tracker::Send("ground", "lv1", label);
        // As when the game goes to the background on its way out: the upload starts, and no frame comes after it.
        LogManager::OnAppPause();
        app->Quit();
    };
    const auto carried = [this](const char* label) {
        // The closing and opening quotes are part of the search, or `answered` would also be found
        // inside `unanswered`.
        const std::string event = fmt::format(R"("label":"{}")", label);
        return std::ranges::count_if(Served("/service/log/event"),
                                     [&](const auto& upload) { return upload.body.find(event) != std::string::npos; });
    };
    sendAndQuit("answered");
    isHanging = true;
    sendAndQuit("unanswered");
    // Lets the held request go with a 503, which is not recorded. The handler would otherwise wait
    // forever, and the restarts below need real answers.
    isHanging = false;
    for (int start = 0; start < 2; ++start)
        ASSERT_TRUE(RelaunchAndUploadAll());
    EXPECT_EQ(carried("answered"), 1);
    EXPECT_EQ(carried("unanswered"), 1);
}

TEST_F(RealServerTest, WithoutAHostTheGameAnswersItself)
{
    host = "";
    // A changed `host` takes effect only through another start.
    Relaunch();
    UDIDManager::Instance().TryFetchAsync();
    ZOKA::Global::AppConfigManager::Instance().Fetch();
    RunFrames(2);
    EXPECT_TRUE(UDIDManager::Instance().IsReady());
    EXPECT_FALSE(UDIDManager::GDPR());
    // False here can only come from an answer, since the setting is true before one arrives.
    EXPECT_FALSE(ZOKA::Global::AppConfigManager::Instance().SHMS());

    // Its answer to the upload that quitting starts is heard before the queue is written.
    Tracker::SetupLogger();
    Tracker::Send("ground", "lv1", "unlock");
    LogManager::OnAppPause();
    app->Quit();
    Relaunch();
    Tracker::SetupLogger();
    EXPECT_EQ(LogManager::Queue().size(), 0u);
}

} // namespace
