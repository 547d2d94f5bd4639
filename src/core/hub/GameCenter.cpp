/*
 * Owns the central managers and drives them through the life of the game. The constructor makes
 * them, OnCreate wakes them, and OnStart sets up two timers, one for ticks and one for autosaves.
 * Saves from the timer, from other code and from the move to the background all pass through
 * TrySave, which holds back until waking is complete and spaces out unforced requests. The
 * daily-task manager is the exception: it is made and woken later, on request, so code here checks
 * for it before use.
 */
#include "core/hub/GameCenter.h"

#include "core/Tags.h"
#include "core/events/NotificationCenter.h"
#include "core/helpers/GameHelper.h"
#include "core/prompts/PromptManager.h"
#include "dinos/nests/NestManager.h"
#include "dinos/relics/RelicManager.h"
#include "dinos/research/BackpackManager.h"
#include "dinos/riding/DinoMountManager.h"
#include "dinos/roster/DinoManager.h"
#include "economy/boosts/BuffManager.h"
#include "economy/level/LevelManager.h"
#include "economy/shop/StoreManager.h"
#include "economy/wallets/CoinManager.h"
#include "economy/wallets/DiamondManager.h"
#include "park/constructions/ConstructionManager.h"
#include "park/ground/GroundManager.h"
#include "park/ground/GroundObjManager.h"
#include "park/management/ManagementCenterManager.h"
#include "playscreen/camera/CameraManager.h"
#include "playscreen/player/CharacterManager.h"
#include "playscreen/player/PlayerPresenter.h"
#include "progression/daily/DailyTaskManager.h"
#include "progression/missions/MainMissionsManager.h"
#include "progression/tutorial/GuideManager.h"
#include "services/analytics/Tracker.h"
#include "services/backend/TimeCorrectionManager.h"
#include "services/push/PushNotificationManager.h"

namespace KRGame {
namespace {

constexpr auto FIRST_TICK_DELAY = 10ms;
constexpr auto TICK_PERIOD = 1s;
constexpr auto AUTOSAVE_PERIOD = 20s;
constexpr std::int64_t MIN_SAVE_SPACING_MS = 2000;

/// The server's prompt waits for this player level, and for this many seconds of the run.
constexpr int tryShowPromptLevel = 4;
constexpr float tryShowPromptStartTime = 1;

// The manager's type is deduced from the field, so a call names only the field.
template <class Manager>
void Make(std::unique_ptr<Manager>& manager)
{
    manager = std::make_unique<Manager>();
}

// Sends an event once the run has lasted longer than `seconds`, and sets the caller's flag so that
// later calls do nothing.
void ReportPlayTime(bool& hasSent, float seconds, std::string_view eventName)
{
    if (hasSent || engine::RunTime() <= seconds)
        return;
    hasSent = true;
    Tracker::SendAttributionOnce(eventName);
}

} // namespace

GameCenter& Hub()
{
    return GameCenter::Instance();
}

// Makes the managers without waking them, so that all of these exist before the first Awake runs.
// `dailyTask` stays null until TryAwakeDailyTaskManager.
GameCenter::GameCenter()
{
    Make(level);
    Make(ground);
    Make(construction);
    Make(coin);
    Make(diamond);
    Make(groundObjects);
    Make(relic);
    Make(managementCenter);
    Make(character);
    Make(dino);
    Make(nest);
    Make(buff);
    Make(camera);
    Make(backpack);
    Make(dinoMount);
    Make(guide);
    Make(mainMissions);
}

// Defined here because the header only declares the manager classes, and a unique_ptr needs the
// complete type to delete its object. Members go in reverse order of declaration, `dailyTask`
// first and `level` last.
GameCenter::~GameCenter() = default;

// Each manager may read those above it. When one fails, saving stays off, which protects the stored game.
void GameCenter::OnCreate()
{
    // The waking order differs from the order of making. A manager that comes to need another
    // one's loaded state in its Awake has to stand below it here.
    buff->Awake();
    managementCenter->Awake();
    level->Awake();
    ground->Awake();
    dino->Awake();
    nest->Awake();
    construction->Awake();
    coin->Awake();
    diamond->Awake();
    groundObjects->Awake();
    character->Awake();
    relic->Awake();
    backpack->Awake();
    dinoMount->Awake();
    camera->Awake();
    mainMissions->Awake();
    guide->Awake();
    // Set last, so an exception from any Awake leaves it false, and then even a forced save is
    // refused.
    isAwaked = true;
}

void GameCenter::OnStart()
{
    engine::Every(*this, FIRST_TICK_DELAY, TICK_PERIOD, [this] { Tick(); });
    engine::Every(*this, AUTOSAVE_PERIOD, [this] { TrySave(false); });
}

// Later calls do nothing, so the manager wakes once and the event is raised for that one waking.
void GameCenter::TryAwakeDailyTaskManager()
{
    if (dailyTask)
        return;
    // The field is filled before Awake runs, so the manager can already be reached through the hub
    // while it wakes.
    Make(dailyTask);
    dailyTask->Awake();
    // The wait of a frame lets code that runs after this call, in the same frame, still subscribe
    // in time.
    engine::AfterFrames(*this, 1, [this] { onDailyTaskManagerAwaked(); });
}

// Searched for by tag at each call, so no pointer to an avatar that has since gone is kept here.
engine::Object* GameCenter::PlayerObject() const
{
    return engine::FindWithTag(Tags::Player);
}

::PlayerPresenter* GameCenter::PlayerPresenter() const
{
    const engine::Object* player = PlayerObject();
    return player ? player->Get<::PlayerPresenter>() : nullptr;
}

void GameCenter::Tick()
{
    TryShowPrompt();
    // Passed before it is raised, so the first tick hands over 0.
    dino->TimerFired(timerCounter);
    character->TryResetTouchStatus();
    ++timerCounter;
}

// Asked at every tick until the run is over a second old and the player has reached level 4. The
// flag is set before the call, so the check is started once per run of the hub.
void GameCenter::TryShowPrompt()
{
    if (hasTriedShowPrompt || engine::RunTime() <= tryShowPromptStartTime || level->Level() < tryShowPromptLevel)
        return;
    hasTriedShowPrompt = true;
    PromptManager::Instance().VerifyAppAvailable();
}

void GameCenter::TrySave(bool force)
{
    // After a save at 10,000 ms, an unforced one at 11,500 is skipped and one at 12,000 goes
    // through. At 9,000, after the clock was set back, it goes through too.
    const std::int64_t now = engine::UnixMs();
    // A clock that was set back must not hold the saves off until it has caught up.
    const bool hasJustSaved = now >= latelySavedTS && now - latelySavedTS < MIN_SAVE_SPACING_MS;
    if (!isAwaked || (hasJustSaved && !force))
        return;
    // Stamped before the managers save, so an unforced request that one of them makes meanwhile is
    // held back by the same spacing.
    latelySavedTS = now;
    SaveManagers();
    DealTracker();
}

// A manager with state to keep needs a line here. `buff`, `groundObjects` and `camera` are not
// saved from this list, while the store, which the hub does not own, is.
void GameCenter::SaveManagers()
{
    ground->Save();
    construction->Save();
    coin->Save();
    level->Save();
    diamond->Save();
    dino->Save();
    nest->Save();
    relic->Save();
    managementCenter->Save();
    backpack->Save();
    character->Save();
    if (dailyTask)
        dailyTask->Save();
    dinoMount->Save();
    mainMissions->Save();
    StoreManager::Instance().Save();
    guide->Save();
}

// Runs only after a save, so the events go out with the first save past 15 and 60 seconds, not at
// those moments.
void GameCenter::DealTracker()
{
    ReportPlayTime(hasSendGame15Tracker, 15, "game_15_second");
    ReportPlayTime(hasSendGame60Tracker, 60, "game_60_second");
}

void GameCenter::ReportProgress()
{
    ground->ReportProgress();
    construction->ReportProgress();
    coin->ReportProgress();
    diamond->ReportProgress();
    dino->ReportProgress();
    nest->ReportProgress();
}

void GameCenter::OnApplicationPause(bool paused)
{
    if (paused)
        EnterBackground();
    else
        EnterForeground();
}

void GameCenter::EnterBackground()
{
    // This may be the last chance to save, so nothing that comes first may prevent it.
    engine::Guarded(PushNotificationManager::SetLocalNotification);
    engine::Guarded([] { Bus().PostNotification(EventName::WillEnterBackground); });
    // Forced, because an autosave less than two seconds earlier would otherwise turn this one
    // away. It precedes the reports and version marks, so the game is stored before they run.
    TrySave(true);
    ReportProgress();
    GameHelper::TrySetLatestLaunchVersion();
    GameHelper::TrySetFirstLaunchVersion();
}

void GameCenter::EnterForeground()
{
    // Takes back what EnterBackground scheduled, now that the player has returned.
    PushNotificationManager::ClearNotification();
    Bus().PostNotification(EventName::DidEnterForeground);
    ZOKA::Global::TimeCorrectionManager::Instance().FetchWithoutTry();
}

} // namespace KRGame
