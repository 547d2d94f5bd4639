#pragma once

#include "core/base/SingletonMono.h"
#include "engine/base/Event.h"

class DiamondManager;
class GroundObjManager;
class LevelManager;
class PlayerPresenter;
class RelicManager;
namespace ZOKM::KRGame::PlayRoom {
class ConstructionManager;
}

namespace KRGame {

class BackpackManager;
class BuffManager;
class CameraManager;
class CharacterManager;
class CoinManager;
class DailyTaskManager;
class DinoManager;
class DinoMountManager;
class GroundManager;
class GuideManager;
class MainMissionsManager;
class ManagementCenterManager;
class NestManager;

/// The hub of the running game: it makes, wakes, ticks and saves the central managers. The first request for it loads
/// the saved game. Managers may use it from their `Awake` on, but not from their constructors.
class GameCenter : public ZOKA::Utility::SingletonMono<GameCenter> {
public:
    GameCenter();
    ~GameCenter() override;

    ::LevelManager& levelManager() const { return *level; }
    KRGame::GroundManager& groundManager() const { return *ground; }
    ZOKM::KRGame::PlayRoom::ConstructionManager& ConstructionManager() const { return *construction; }
    KRGame::CoinManager& coinManage() const { return *coin; }
    ::DiamondManager& diamondManager() const { return *diamond; }
    ::GroundObjManager& groundObjManage() const { return *groundObjects; }
    ::RelicManager& RelicManager() const { return *relic; }
    KRGame::ManagementCenterManager& ManagementCenterManager() const { return *managementCenter; }
    KRGame::CharacterManager& CharacterManager() const { return *character; }
    KRGame::DinoManager& DinoManager() const { return *dino; }
    KRGame::NestManager& NestManager() const { return *nest; }
    KRGame::BuffManager& BuffManager() const { return *buff; }
    KRGame::CameraManager& CameraManager() const { return *camera; }
    KRGame::BackpackManager& BackpackManager() const { return *backpack; }
    KRGame::DinoMountManager& DinoMountManager() const { return *dinoMount; }
    KRGame::GuideManager& GuideManager() const { return *guide; }
    KRGame::MainMissionsManager& MainMissionsManager() const { return *mainMissions; }
    /// Null until the park has a task board.
    KRGame::DailyTaskManager* DailyTaskManager() const { return dailyTask.get(); }

    // Null while there is no avatar.
    engine::Object* PlayerObject() const;
    ::PlayerPresenter* PlayerPresenter() const;

    /// Does nothing until every manager has woken. Unless forced, also nothing right after another save.
    void TrySave(bool force);
    void TryAwakeDailyTaskManager();
    void ReportProgress();

    /// One frame after the daily-task manager has woken.
    engine::Event<> onDailyTaskManagerAwaked;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    void Tick();
    void TryShowPrompt();
    void SaveManagers();
    void DealTracker();
    void EnterBackground();
    void EnterForeground();

    // In the order they are made.
    std::unique_ptr<::LevelManager> level;
    std::unique_ptr<KRGame::GroundManager> ground;
    std::unique_ptr<ZOKM::KRGame::PlayRoom::ConstructionManager> construction;
    std::unique_ptr<KRGame::CoinManager> coin;
    std::unique_ptr<::DiamondManager> diamond;
    std::unique_ptr<::GroundObjManager> groundObjects;
    std::unique_ptr<::RelicManager> relic;
    std::unique_ptr<KRGame::ManagementCenterManager> managementCenter;
    std::unique_ptr<KRGame::CharacterManager> character;
    std::unique_ptr<KRGame::DinoManager> dino;
    std::unique_ptr<KRGame::NestManager> nest;
    std::unique_ptr<KRGame::BuffManager> buff;
    std::unique_ptr<KRGame::CameraManager> camera;
    std::unique_ptr<KRGame::BackpackManager> backpack;
    std::unique_ptr<KRGame::DinoMountManager> dinoMount;
    std::unique_ptr<KRGame::GuideManager> guide;
    std::unique_ptr<KRGame::MainMissionsManager> mainMissions;
    std::unique_ptr<KRGame::DailyTaskManager> dailyTask;

    int timerCounter = 0;
    /// Unix milliseconds.
    std::int64_t latelySavedTS = 0;
    bool isAwaked = false;
    bool hasTriedShowPrompt = false;
    bool hasSendGame15Tracker = false;
    bool hasSendGame60Tracker = false;
};

/// Short for `GameCenter::Instance()`.
GameCenter& Hub();

} // namespace KRGame
