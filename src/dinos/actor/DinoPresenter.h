#pragma once

#include "dinos/roster/DinoModel.h"

namespace engine {
class Animator;
class AudioSource;
class NavAgent;
class ParticleSystem;
namespace ui {
class Text;
}
} // namespace engine
class DinoLevelIconPresenter;
class DinoRendererPresenter;

/// A dinosaur in a nest or on a merge platform. It wanders, greets the player, and is fed, stroked and dragged.
class DinoPresenter : public engine::Component {
public:
    static constexpr std::string_view ADDRESS = "DinoContainer";
    /// In a better mood than this it takes no notice of the player.
    static constexpr int MAX_INTERACTIVE_EMOTION = 180;

    /// The first seven are the values of the animator's "state".
    enum class DinoStatus {
        Walk,
        Run,
        Fly,
        Swim,
        Idle,
        IdleEmotionDown,
        IdleEmotionHigh,
        Attack,
        Growl,
        Satisfy,
        Awkward,
        Shocked
    };
    using Points = std::vector<engine::Ref<engine::Object>>;

    // Set by the template.
    engine::Ref<engine::NavAgent> richAI;
    engine::Ref<engine::Object> dinoParent;
    /// Holds the tip, the bubble, the badge and the particles just above the animal.
    engine::Ref<engine::Object> overhead;
    engine::Ref<engine::Object> countTipGO;
    engine::Ref<engine::ui::Text> countTipText;
    engine::Ref<engine::ParticleSystem> satisfy, awkward, shocked, highSpirits;
    engine::Ref<engine::Object> needFeedBubble;
    engine::Ref<DinoLevelIconPresenter> levelIcon;

    KRGame::DinoPtr model;
    Points movePositions;
    engine::Ref<DinoRendererPresenter> rendererPresenter;

    /// A new actor at that place in the world, facing the camera.
    static DinoPresenter& Spawn(KRGame::DinoPtr dino, engine::Vec3 position, engine::Object* parent);
    /// Every active actor.
    static std::vector<DinoPresenter*> All();
    /// Where the actors of that nest stand and are heading, but for `except`.
    static std::vector<engine::Vec3> SpotsTakenIn(const std::string& nestID, const DinoPresenter* except = nullptr);
    /// One of `points` chosen at random among those clear of every taken spot, or else the one farthest from them.
    static std::size_t PointApartFrom(const Points& points, const std::vector<engine::Vec3>& taken);
    /// True while a stroke game runs anywhere.
    static bool& isStrokingDino();

    /// The species' model is in place when this returns.
    void InitializeWithModelAsync(KRGame::DinoPtr dino);
    void RefreshMovePoints(Points points) { movePositions = std::move(points); }
    const KRGame::DinoPtr& CurrentModel() const { return model; }

    // What it does by itself.
    DinoStatus Status() const { return status; }
    void DinoChangeStatus(DinoStatus next);
    void DinoChangeToNextStatus() { DinoChangeStatus(RandomStatus()); }
    void ChangeAutoStatus(bool stop);
    /// Freezes it, also against changes of its status.
    void StopMove(bool stop);
    void SetAgentDestination(engine::Vec3 point);
    void PlayAnim(DinoStatus shown);

    // With the player.
    void PlayerEnterNearby();
    void PlayerExitNearby();
    /// False when it takes a video and none is ready. `onFed` may run seconds later.
    bool FeedDino(engine::Action onFed);
    /// Starts the stroke game; `onStroked` runs if the player fills its bar.
    bool StrokeDino(engine::Action onStroked = {});
    void DinoAddEmotion(std::chrono::milliseconds delay, bool isFeeding);
    void DinoPrepareStroke();
    void DinoEnterSatisfyStatus();
    void DinoExitSatisfyStatus();
    void PlaySatisfyParticle();
    void PlayAwkwardParticle();
    void PlayShockedParticle();
    void PlayGrowl();
    void ShowCountTip(int count);

    // In the merge game.
    /// `tag` is that of the nest's navigation tiles.
    void MergeGameBegin(unsigned tag, float scale);
    void MergeGameStop();
    void StartDrag();
    /// It stays in the nest or on the platform, and from anywhere else goes back.
    void StopDrag(bool forceBack);
    bool IsOnMergePlatform() const;
    void SetMergeableActive(bool active);
    void RefreshMeshAndMaterails();
    bool TryUpgrade();
    void RemoveFromGame();
    void Destroy();
    void TakeOutFromNest();
    void PutIntoTheNest(const std::string& nestID);

private:
    void OnStart() override;

    void FitToFigure();
    void ChackEmotion();
    void TryAutoRefreshStatus();
    DinoStatus RandomStatus() const;
    DinoStatus IdleForMood() const;
    bool IsDown() const { return model->EmotionType() == KRGame::DinoModel::DinoEmotionType::Down; }
    engine::Vec3 RandomMovePosition() const;
    void ChangeOtherSameNestDinoStatus(bool stop);
    void TagFigure(std::string_view tag);

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Tween countTip;

    DinoStatus status = DinoStatus::Idle;
    /// Unix milliseconds.
    std::int64_t latestChangeActionTS = 0;
    bool autoStatus = true;
    bool running = false;
    bool isPlayerNearbyGaze = false;
    bool isStopForInteractive = false;
    bool isBeingDragged = false;
    bool isStopMove = false;
    engine::Vec3 positionWhenDragBegin = engine::ZERO;
    unsigned nestTag = 0;
};
