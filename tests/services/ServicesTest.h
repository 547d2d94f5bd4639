#pragma once

#include "engine/devices/HttpDevice.h"
#include "sdk/Phone.h"
#include "sdk/Settings.h"
#include "sdk/local/LocalCloud.h"
#include "services/cloud/ABManager.h"
#include "support/Sent.h"
#include "support/UiTest.h"

/// Answers each request in the next frame with whatever `answer` says; at first, that there is no network.
class ScriptedHttp : public engine::HttpDevice {
public:
    void Send(engine::HttpRequest request, Completion done) override
    {
        requests.push_back(std::move(request));
        sentAt.push_back(engine::RunTime());
        waiting.push_back(std::move(done));
    }

    void Poll() override
    {
        for (const auto& done : stalled ? std::vector<Completion>() : std::exchange(waiting, {}))
            done(answer);
    }

    void CancelAll() override { waiting.clear(); }

    void AnswerWithData(std::string_view data) { answer = {200, fmt::format(R"({{"status":1,"data":{}}})", data), ""}; }

    engine::HttpResponse answer{0, "", "no network"};
    bool stalled = false;
    std::vector<engine::HttpRequest> requests;
    std::vector<float> sentAt;

private:
    std::vector<Completion> waiting;
};

/// An engine whose backend is `http`.
class ServicesTest : public UiTest {
protected:
    ServicesTest()
    {
        devices.http = &http;
        Relaunch();
    }

    void Relaunch()
    {
        StartEngine();
        AddDialogParent();
        auto settings = sdk::CurrentSettings();
        settings.apiHost = host;
        sdk::Install(settings);
    }

    /// Starts the cloud services, which also opens the crash log.
    void FetchFlags(sdk::Values served = {})
    {
        dynamic_cast<sdk::LocalRemoteFlags&>(*sdk::Phone().flags).served = std::move(served);
        ABManager::Init();
        RunFrames(3);
    }

    /// Taps the button at that path, which has to be on the screen.
    void TapOn(std::string_view path) { Tap(engine::ui::FindOnScreen(path).at(0)->Require<engine::ui::Rect>()); }
    static bool IsOnScreen(std::string_view path) { return !engine::ui::FindOnScreen(path).empty(); }

    static void MakeCloudUnavailable()
    {
        dynamic_cast<sdk::LocalCloudPlatform&>(*sdk::Phone().cloud).available = false;
    }
    static auto CrashReportCount() { return std::ranges::count(SentTo(sdk::Service::Crashes), "non_fatal"); }

    std::string host = "https://api.test";
    ScriptedHttp http;
};
