#pragma once

#include "core/GroundPartType.h"
#include "engine/scene/Object.h"
#include "engine/time/Timer.h"
#include "playscreen/costume/CosplayRecords.h"
#include "playscreen/player/NormalCharacterController.h"
#include "playscreen/skins/SkinModel.h"

#include <unordered_set>

class DestinationPresenter;
class NPCPresenter;
class SkinPresenter;

namespace KRGame {

class CosplayCharacterController;
class TouchController;

/// The avatar: where it is, whether it can be steered, its skins and costumes, and the visitor that it escorts.
class CharacterManager : public engine::Owner, public CosplayRecords {
public:
    struct Keys : CosplayRecords::Keys {
        static constexpr auto SKIN_SAVED_KEY = "KR.StorageKeys.CharacterManager.SkinSavedKey";
        static constexpr auto LATEST_SKIN_TYPE_KEY = "KR.StorageKeys.CharacterManager.LatestSkinTypeKey";
    };

    enum class CharacterStatus { Normal, Cosplay };

    enum class SkinType {
        Classic,
        Redshirt,
        Gentleman,
        Business,
        Skeleton,
        Pumpkin,
        Patrol,
        Chinese,
        Malay,
        India,
        Plumber,
        Astronaut,
        Special12,
        Special13,
        VIP,
        Special15,
        Special16,
        Special17,
        Special18,
        Special19,
        Special20,
        Special21,
        Ninja,
        Santa_Claus,
        Special24,
    };

    using SkinModelMap = engine::OrderedMap<SkinType, SkinModel>;

    void Awake();
    bool Save();
    void RebornNeeded();
    void ResetAll() {}

    // The touch gate.

    /// Lowers or raises it. The avatar can be steered, and steps into new zones, while every lowering has been matched.
    void TryChangeTouchActiveStatus(bool isActive);
    /// Applies it again if it has not yet reached the avatar.
    void TryResetTouchStatus();
    void ChangeTouchActiveStatus(bool isActive);
    /// 0 in free play, and one less for each thing that has taken over the screen.
    int EnableTouchCount() const { return enableTouchCount; }
    /// A dialog, mini-game or map has the screen, and nothing of the park may come up over it.
    bool IsScreenHeld() const { return enableTouchCount < 0; }
    /// The zones that his figure comes to be drawn over while he stands, as when a mount appears under him, wait until
    /// he moves: a mark acts when he comes onto it, not because he was drawn larger where he stood.
    void HoldNewZonesUntilHeMoves();

    // The bodies.

    void SetCharacterController(NormalCharacterController& body) { currentNormalCharacterController = body; }
    void SetCosplayParticle(engine::ParticleSystem* particle);
    /// Null while there is no avatar.
    NormalCharacterController* CurrentNormalCharacterController() const { return currentNormalCharacterController; }
    TouchController* NormalTouchController() const;
    /// The player root, which physics moves. Move this to place the player.
    engine::Object& CurrentCharacterObjTransform() const { return *CurrentCharacterTransform().Parent(); }
    /// The walking body, which turns.
    engine::Object& CurrentCharacterTransform() const { return currentNormalCharacterController->Self(); }
    CharacterStatus CurrentCharacterStatus() const { return currentCharacterStatus; }
    void SetCurrentCharacterStatus(CharacterStatus status) { currentCharacterStatus = status; }
    bool IsCurrentCharacterMoving() const;
    /// Does nothing in costume.
    void RefreshAnimationState(NormalCharacterController::CharacterAnimationState state);
    float WalkingTotalDuration() const { return currentNormalCharacterController->WalkingTotalDuration(); }
    void ClearWalkingTotalDuration() { currentNormalCharacterController->ClearWalkingTotalDuration(); }
    bool IsCalculatingWalkingDuration() const
    {
        return currentNormalCharacterController->IsCalculatingWalkingDuration();
    }

    // Skins.

    /// Those on offer in this run, in the table's order.
    SkinModelMap& SkinModels() { return skinModels; }
    SkinType SavedSkinType() const { return savedSkinType; }

    // Costumes.

    // Seconds.
    static constexpr int CosplayNormalDuration = 25;
    static constexpr int CosplaySeniorDuration = 30;
    // Visitors pay within this radius.
    static constexpr int CosplayNormalDistance = 7;
    static constexpr int CosplaySeniorDistance = 15;

    GroundPartType CurrentCosplayGroundPart = GroundPartType::Part1;
    /// Unix seconds.
    int CosplayEndTime = 0;

    /// Puts a costume on, if that one is available, or takes it off.
    void ChangeCharacterStatusTo(CharacterStatus characterStatus, GroundPartType area, bool isSeniorType);
    /// Null out of costume.
    CosplayCharacterController* CurrentCosplayCharacterController() const;
    void DoChangeStatusAnimation(const engine::Action& completionHandler);
    /// Lets the visitors within reach stop and pay, each only once.
    void DealNPCsStatus();
    static void RecoverNPCsStatus();
    static std::int64_t CreateCoinsPerPersonPerMin();

    // Escorting a visitor.

    DestinationPresenter* Destination() const { return destination; }
    void SetDestination(DestinationPresenter* marker);
    bool IsDoingTask() const { return currentTaskFollowingNPCPresenter; }
    std::optional<std::string> CurrentTaskNPCID() const;
    /// Ignored while another is being escorted.
    void DoTaskWithNPC(NPCPresenter* visitor);
    /// Finishes the escort if the avatar stands at its destination.
    void CheckTaskStatus();
    void FinishedTask();

private:
    void Tick();
    void ApplyTouchGate() { ChangeTouchActiveStatus(enableTouchCount >= 0); }
    void ApplyZoneEntry();

    void LoadSkins();
    void WithdrawSkins();
    void ChooseSavedSkin();
    void TryWearSavedSkin();
    SkinPresenter* BodySkin() const;

    void TickCostume();
    void ChangeCostumeTouchStatus(bool isActive);
    void PutCostumeOn(GroundPartType area, bool isSeniorType);
    void CreateCostume(std::string_view address);
    void TakeCostumeOff(GroundPartType area);
    void ClearCostumeTip();
    int CosplayDistance() const { return isCosplaySeniorType ? CosplaySeniorDistance : CosplayNormalDistance; }
    /// Whether the visitor has now stopped to pay.
    bool TryAttract(NPCPresenter& visitor);

    void TryFindDestination();
    std::optional<engine::Vec3> TaskDestination() const;
    void CompleteTaskImmediately();

    engine::Timer tick;
    engine::Ref<NormalCharacterController> currentNormalCharacterController;
    engine::Ref<engine::ParticleSystem> cosplayParticle;
    CharacterStatus currentCharacterStatus = CharacterStatus::Normal;
    /// The park's scene raises it once.
    int enableTouchCount = -1;
    bool needResetTouchStatus = true;
    /// Whether the touch gate lets him step into new zones, and whether they wait for him to move.
    bool zonesOpen = false;
    bool newZonesHeld = false;
    engine::Timer untilHeMoves;

    SkinModelMap skinModels;
    /// Owned, but not on offer in this run. They stay in the save.
    std::vector<SkinType> withdrawnOwnedSkins;
    SkinType savedSkinType = SkinType::Classic;
    bool hasSetChangedSkin = false;

    engine::Ref<engine::Object> currentCosplayCharacterObj;
    std::unordered_set<std::string> hasPaidNPCIDs;
    /// Whether the costume's tip is on screen.
    bool needPostGuideTipUpdatedNotification = false;

    engine::Ref<DestinationPresenter> destination;
    engine::Ref<NPCPresenter> currentTaskFollowingNPCPresenter;
};

} // namespace KRGame
