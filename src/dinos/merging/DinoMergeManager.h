#pragma once

#include "dinos/merging/DinoMergePlatformInfoList.h"
#include "dinos/roster/DinoModel.h"

namespace engine {
class Collider;
}
namespace KRGame {
struct NestModel;
}
class DinoMergePlatformPresenter;
class DinoPresenter;

/// The merge game: at one nest, the player drags a dinosaur onto its twin, or between the nest and the platform.
class DinoMergeManager : public engine::Owner {
public:
    static bool IsInMergeGame() { return Game().nestModel; }
    /// Does nothing unless there is a pair to merge. With `uniqueDinoModel`, only its species stands on the platform.
    static void ShowMergeGame(KRGame::NestModel& nest, const KRGame::DinoPtr& uniqueDinoModel = nullptr);
    static void ExitMergeGame();

    static bool IsMergeable(const KRGame::DinoModel& dino1, const KRGame::DinoModel& dino2);
    static bool IsDinoUpgradeable(const KRGame::DinoModel& dinoModel, const KRGame::DinoList& dinos);
    static bool IsDinosHaveAnyDuplicates(const KRGame::DinoList& dinos);

private:
    using Actors = std::vector<engine::Ref<DinoPresenter>>;

    static DinoMergeManager& Game() { return engine::Single<DinoMergeManager>(); }

    void Enter(KRGame::NestModel& nest, const KRGame::DinoList& onPlatform);
    void Exit();
    void Reset();
    void SetUpActors(const KRGame::DinoList& onPlatform);
    void Rehouse();
    void StartGuideHand();
    /// Those that are left: the platform's, then the nest's.
    Actors Participants() const;

    // Positions are screen pixels.
    void StartDrag(engine::Vec2 finger);
    void Dragging(engine::Vec2 finger);
    void StopDrag(engine::Vec2 finger);
    void Hover(DinoPresenter* partner);
    bool TryMergeInto(DinoPresenter& target);
    void EndDrag(bool forceRebound);

    /// Null outside the game.
    KRGame::NestModel* nestModel = nullptr;
    std::optional<DinoMergePlatformInfoList::Dict> mergePlatformPosAndScaleDict;
    float dinoScale = 1;
    /// The nest's own actors.
    Actors settledDinoPresenters;
    engine::Ref<DinoMergePlatformPresenter> dinoMergePlatformPst;
    /// Owns the finger listeners and the hand's timer.
    engine::Scope session;

    engine::Ref<DinoPresenter> draggingDinoPresenter;
    engine::Ref<engine::Collider> draggingDinoCollider;
    std::optional<float> draggingDinoOriginalPositionY;
    engine::Ref<DinoPresenter> latestHittedDinoPst;
};
