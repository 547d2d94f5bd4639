/*
 * Takes the game from launch to a running park. OnCreate starts the cloud, crash report and push
 * services; OnStart then sets off a chain of tasks: the user's id, consent, configuration and ads,
 * next the park scene, and last the unloading of the splash scene. That last link waits for
 * parkSceneStartFinished, which an observer on the bus sets. A failure that reaches StartGame
 * leads to a retry panel, whose button runs StartGame again from its beginning. The progress bar
 * runs on time alone and measures none of this.
 */
#include "core/startup/SplashPresenter.h"

#include "core/catalogues/SpriteManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/dialogs/TipDialog.h"
#include "core/events/NotificationCenter.h"
#include "core/helpers/BaseUtilities.h"
#include "core/helpers/GameHelper.h"
#include "core/localization/I18N.h"
#include "core/settings/SettingManager.h"
#include "core/sound/SEPlayer.h"
#include "core/sound/SoundPresenter.h"
#include "engine/devices/HttpDevice.h"
#include "engine/devices/SystemDevice.h"
#include "engine/scene/Scene.h"
#include "services/ads/ADConfigManager.h"
#include "services/ads/ADManager.h"
#include "services/analytics/Tracker.h"
#include "services/backend/AppConfigManager.h"
#include "services/backend/TimeCorrectionManager.h"
#include "services/backend/UDIDManager.h"
#include "services/cloud/ABManager.h"
#include "services/cloud/CloudServicesHelper.h"
#include "services/cloud/CrashReportHelper.h"
#include "services/cloud/ExceptionHelper.h"
#include "services/consent/GDPRHelper.h"
#include "services/push/PushManager.h"

namespace ZOKA::Game {
namespace {

using Global::UDIDManager;
using Utility::BaseUtilities;

constexpr std::string_view PARK_SCENE = "ParkScene";
/// Where a scene's loading stops while it may not activate.
constexpr float LOADED_PROGRESS = 0.9f;
constexpr auto BAR_FILL_TIME = 2s;
constexpr auto RETRY_PANEL_DELAY = 1s;
constexpr auto FIRST_CONFIG_TIMEOUT = 1s;
constexpr float SECONDS_PER_DAY = 86'400;

void PreloadDinoIcons()
{
    using enum SpriteManager::IconType;
    for (const auto sheet : {DinoIcon, DinoWholeBodyIconArea1, DinoWholeBodyIconArea2And3})
        SpriteManager::Instance().LoadSpriteSheet(sheet);
}

void RecordLaunch()
{
    constexpr auto KEY = BaseUtilities::Keys::AF_LAUNCHER_TIME;
    const auto now = static_cast<float>(BaseUtilities::GetTimeStampUnitSecond());
    // A missing key reads as -1, so the first launch stores its time and later ones measure from
    // it.
    if (engine::Prefs().GetFloat(KEY, -1) < 0)
        engine::Prefs().SetFloat(KEY, now);
    ::KRGame::GameHelper::RefreshTotalLoginDayCount();

    // On the first launch the difference is 0 and nothing is sent. Once past a day it stays so on
    // later launches, which leaves it to the Once calls to keep the event from repeating.
    if (now - engine::Prefs().GetFloat(KEY) > SECONDS_PER_DAY) {
        constexpr auto RETENTION = "day_one_retention";
        Tracker::SendAttributionOnce(RETENTION);
        Tracker::SendSocialOnce(RETENTION);
        Tracker::SendEventAnalyticsOnce(RETENTION);
    }
}

void StartSound()
{
    auto& effects = Utility::SEPlayer::Instance();
    effects.LoadAudioClipWithLableAsync("Sound");
    effects.SetMute(!SettingManager::IsSoundEffectOpen());
    // The music starts by itself once its presenter exists.
    ::KRGame::SoundPresenter::Instance();
}

} // namespace

void SplashPresenter::OnCreate()
{
    BaseUtilities::TrySaveLastVersionValue();
    // The window is always upright and the engine runs at 30 frames a second, so only the screen's sleep is left.
    engine::App().GetDevices().system->KeepScreenAwake(true);
    CloudServicesHelper::Init();
    CrashReportHelper::Init();
    ABManager::Init();
    PushManager::Instance().TryInit();
}

void SplashPresenter::OnStart()
{
    progressBar->SetValue(0);
    StartGame();
    FillProgressBar();
    ::KRGame::Bus().AddObserver(*this, ::KRGame::EventName::ParkSceneStartFinished,
                                [this] { parkSceneStartFinished = true; });
}

// The observer captures this, so it must not outlast the presenter.
void SplashPresenter::OnDestroy()
{
    ::KRGame::Bus().RemoveObserver(*this, ::KRGame::EventName::ParkSceneStartFinished);
}

engine::Task<> SplashPresenter::StartGame()
{
    try {
        co_await TryShowMainListAsync();
    } catch (const engine::HttpFailure&) {
        // std::current_exception gives the failure only inside a handler, so it is passed on from
        // here. HTTP failures get a message of their own, all others the general one.
        ShowRetryPanel(std::current_exception(), true);
    } catch (...) {
        ShowRetryPanel(std::current_exception(), false);
    }
    FillProgressBar();
}

// An exception thrown in these steps ends the sequence and goes to StartGame. A retry repeats the
// steps from the top, but skips the fetch once the id is ready.
engine::Task<> SplashPresenter::TryShowMainListAsync()
{
    Tracker::SetupLogger();
    // The id comes first, because the attribution user and the consent question below both read
    // from UDIDManager.
    if (!UDIDManager::Instance().IsReady())
        co_await UDIDManager::Instance().TryFetchAsync(0s);
    PushManager::Instance().ReportPushAuthStatus();
    Tracker::SetAttributionUserId(UDIDManager::UDID());
    Global::TimeCorrectionManager::Instance().FetchWithoutTry();

    // Configuration and ads wait until the dialog is dismissed, so ads are not initialized while
    // the question is still open.
    if (UDIDManager::GDPR()) {
        GDPRHelper::TryShowGDPRDialog(0s, [](bool consent) { Ads::ADManager::Instance().SetHasUserConsent(consent); });
        co_await engine::WaitUntil(GDPRHelper::IsDialogDismiss);
    }

    // A first run waits for the configuration call, which is given a limit of one second; later
    // runs start it and go on at once.
    if (engine::Prefs().IsFirstRun())
        co_await Global::AppConfigManager::Instance().DidFinishLaunchAsync(FIRST_CONFIG_TIMEOUT);
    else
        Global::AppConfigManager::Instance().DidFinishLaunch();
    Ads::ADConfigManager::Instance().DidFinishLaunch();
    Ads::ADManager::Instance().Initialize(false);

    PreloadDinoIcons();
    // Not awaited, so StartGame goes on to its last step while the park is still loading.
    LoadPlayRoom();
}

engine::Task<> SplashPresenter::LoadPlayRoom()
{
    engine::SceneLoad park = engine::LoadSceneAsync(PARK_SCENE);
    park.SetAllowActivation(false);
    // Progress stays at 0.9 while activation is held back, so waiting for 1 here would never end.
    co_await engine::WaitUntil([&] { return park.Progress() >= LOADED_PROGRESS; });
    // Switched off before activation, since the splash scene stays loaded beside the park until
    // the park has reported its start.
    splashAudioListener->SetEnabled(false);
    park.SetAllowActivation(true);
    co_await engine::WaitUntil([] { return engine::IsSceneLoaded(PARK_SCENE); });
    DelayToDestroySplashScene();
}

engine::Task<> SplashPresenter::DelayToDestroySplashScene()
{
    // The event only sets a flag, so it still counts if it arrives before this wait begins.
    co_await engine::WaitUntil([this] { return parkSceneStartFinished; });
    RecordLaunch();
    StartSound();
    // This comes last because the scene being unloaded holds the presenter itself.
    engine::UnloadScene(SCENE);
}

void SplashPresenter::ShowRetryPanel(const std::exception_ptr& failure, bool isNetworkError)
{
    // The failure is handled at once and the panel follows a second later, so the delayed lambda
    // needs no more than a copy of the flag.
    ExceptionHelper::Handle(failure, ExceptionHelper::UPLOAD_IF_NEED);
    engine::After(*this, RETRY_PANEL_DELAY, [this, isNetworkError] {
        const std::string message = I18N::Text(isNetworkError ? "network_error_retry" : "error_retry");
        // The callback captures this but is handed to a dialog, so WhileAlive ties it to the
        // presenter's life.
        const auto retry = engine::WhileAlive(*this, [this] { StartGame(); });
        Dialogs().GetTipDialog().Initialize(isNetworkError, message, I18N::Text("retry"), retry, false).Show();
    });
}

void SplashPresenter::FillProgressBar()
{
    engine::ValueTo(*progressBar, 1, BAR_FILL_TIME);
}

} // namespace ZOKA::Game
