/*
 * Decides whether the avatar can be steered and can enter zones, and runs the manager's periodic
 * work. Callers raise and lower a count; its sign reaches the touch controller, the body, the
 * costume and the zone entry through ChangeTouchActiveStatus. Zone entry also depends on a second
 * hold, which lasts until the avatar moves.
 */
#include "playscreen/player/CharacterManager.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "playscreen/player/TouchController.h"

namespace KRGame {
namespace {

constexpr auto FIRST_TICK_DELAY = 0.5s;
constexpr auto TICK_PERIOD = 1s;

} // namespace

void CharacterManager::Awake()
{
    LoadSkins();
    TryFindDestination();
    tick.Stop();
    tick = engine::Every(*this, FIRST_TICK_DELAY, TICK_PERIOD, [this] { Tick(); });
    LoadCosplayRecords();
}

void CharacterManager::RebornNeeded()
{
    ResetCosplayRecords();
    destination = nullptr;
    tick.Stop();
}

void CharacterManager::Tick()
{
    // Each tick retries what may have been impossible earlier, when no marker or no body existed.
    // Once they have succeeded, these first two calls do nothing.
    TryFindDestination();
    TryWearSavedSkin();
    TickCostume();
}

void CharacterManager::TryChangeTouchActiveStatus(bool isActive)
{
    // The count starts at -1 and the scene raises it to 0. Two dialogs take it to -2, and both
    // must close before steering returns.
    enableTouchCount += isActive ? 1 : -1;
    ApplyTouchGate();
}

void CharacterManager::TryResetTouchStatus()
{
    if (needResetTouchStatus)
        ApplyTouchGate();
}

void CharacterManager::ChangeTouchActiveStatus(bool isActive)
{
    // Without an avatar the gate cannot be applied, so the flag asks TryResetTouchStatus to do it
    // later. The count itself is already right.
    needResetTouchStatus = !NormalTouchController();
    if (needResetTouchStatus)
        return;
    NormalTouchController()->CleanTouch();
    NormalTouchController()->SetNeedTouchRespond(isActive);
    currentNormalCharacterController->StopMoveImmediately();
    ChangeCostumeTouchStatus(isActive);
    // What a zone would open must not come up over what has the screen: it waits for the avatar to be free again.
    zonesOpen = isActive;
    ApplyZoneEntry();
}

void CharacterManager::HoldNewZonesUntilHeMoves()
{
    /// Less than any step of a walk.
    constexpr float STILL = 1e-3f;
    if (!currentNormalCharacterController)
        return;
    newZonesHeld = true;
    ApplyZoneEntry();
    // Ends an earlier watch, whose older starting position could release the new hold at once.
    untilHeMoves.Stop();
    untilHeMoves = engine::EveryStep(*this, [this, at = CurrentCharacterObjTransform().Position()](engine::Tick& tick) {
        // Position is checked besides input, so being moved without steering, as by a teleport,
        // also ends the hold.
        if (!IsCurrentCharacterMoving() && glm::distance(CurrentCharacterObjTransform().Position(), at) < STILL)
            return;
        tick.Stop();
        newZonesHeld = false;
        ApplyZoneEntry();
    });
}

void CharacterManager::ApplyZoneEntry()
{
    if (currentNormalCharacterController)
        CurrentCharacterObjTransform().Require<engine::RigidBody>().entersTriggers = zonesOpen && !newZonesHeld;
}

void CharacterManager::SetCosplayParticle(engine::ParticleSystem* particle)
{
    cosplayParticle = particle;
}

TouchController* CharacterManager::NormalTouchController() const
{
    return currentNormalCharacterController ? CurrentCharacterTransform().Get<TouchController>() : nullptr;
}

bool CharacterManager::IsCurrentCharacterMoving() const
{
    if (!currentNormalCharacterController)
        return false;
    // Only the body that is in use is shown.
    const auto* body = CurrentCharacterObjTransform().GetInChildren<CharacterBody>(engine::Inactive::Skip);
    return body && body->IsMoving();
}

void CharacterManager::RefreshAnimationState(NormalCharacterController::CharacterAnimationState state)
{
    if (currentCharacterStatus == CharacterStatus::Normal)
        currentNormalCharacterController->RefreshAnimationState(state);
}

} // namespace KRGame
