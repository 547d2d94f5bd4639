/*
 * Puts the player's character into a costume for a limited time and back again.
 * `ChangeCharacterStatusTo` picks the direction, and `TickCostume` ends the costume when its time
 * is up. The costume is a separate object beside the normal body: one is hidden while the other
 * shows, and the facing is carried over both ways. Status, end time, sounds and tips change
 * together in the callback given to `DoChangeStatusAnimation`.
 */
#include "core/events/NotificationCenter.h"
#include "core/helpers/BaseUtilities.h"
#include "core/hub/GameCenter.h"
#include "core/localization/I18N.h"
#include "core/sound/SEPlayer.h"
#include "core/sound/SoundPresenter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "playscreen/costume/CosplayCharacterController.h"
#include "playscreen/costume/CosplayTouchController.h"
#include "playscreen/player/CharacterManager.h"
#include "progression/daily/DailyTaskManager.h"
#include "services/analytics/Tracker.h"
#include "services/device/VibrateHelper.h"

using ZOKA::Utility::BaseUtilities;

namespace KRGame {
namespace {

/// Null for what is no area.
const char* CostumeAddress(GroundPartType area, bool isSenior)
{
    // `isSenior` makes a difference in the second area only.
    switch (area) {
    case GroundPartType::Part1: return "Prefabs/Player/CosplayCharacter";
    case GroundPartType::Part2:
        return isSenior ? "Prefabs/Player/CosplayCharacter3" : "Prefabs/Player/CosplayCharacter2";
    case GroundPartType::Part3: return "Prefabs/Player/CosplayCharacter1";
    default: return nullptr;
    }
}

void PlayChangeSound(const engine::Owner& owner)
{
    engine::After(owner, 20ms, [] { PlaySound("CosplaySound"); });
}

} // namespace

CosplayCharacterController* CharacterManager::CurrentCosplayCharacterController() const
{
    return currentCosplayCharacterObj ? currentCosplayCharacterObj->Get<CosplayCharacterController>() : nullptr;
}

void CharacterManager::ChangeCharacterStatusTo(CharacterStatus characterStatus, GroundPartType area, bool isSeniorType)
{
    // A request for the current status does nothing, so a costume cannot be swapped for another
    // directly: it has to come off first.
    if (characterStatus != currentCharacterStatus)
        characterStatus == CharacterStatus::Cosplay ? PutCostumeOn(area, isSeniorType) : TakeCostumeOff(area);
}

// Calls the handler before returning and does not wait for the particles. Both callers rely on
// this, as their lambdas capture parameters and locals by reference, which would dangle if the
// call were put off.
void CharacterManager::DoChangeStatusAnimation(const engine::Action& completionHandler)
{
    if (cosplayParticle)
        cosplayParticle->Play();
    completionHandler();
}

// Reads `isCosplaySeniorType`, so the caller sets that first.
void CharacterManager::CreateCostume(std::string_view address)
{
    engine::Object& costume = engine::Instantiate(address, &CurrentCharacterObjTransform());
    currentCosplayCharacterObj = costume;
    // The ring's model is 3 across. Its scale is a whole number.
    const int ringScale = 2 * CosplayDistance() / 3;
    // The costume's own scale is divided out, or it would count twice. With a distance of 10 the
    // ring scale is 20 / 3, cut to 6; on a costume scaled by 2 the ring gets 3, and 3 * 2 is 6
    // again.
    costume.At("Range").SetLocalScale(static_cast<float>(ringScale) / costume.LocalScale().x);
    costume.SetLocalPosition({0, CharacterBody::FEET_HEIGHT, 0})
        .SetLocalRotation(CurrentCharacterTransform().LocalRotation());

    auto& body = costume.Require<CosplayCharacterController>();
    body.isRewarded = isCosplaySeniorType;
    // The costume shares the normal body's rigidbody and capsule and has none made for it here.
    body.actorRigidbody = currentNormalCharacterController->actorRigidbody;
    body.capsule = currentNormalCharacterController->capsule;
}

void CharacterManager::PutCostumeOn(GroundPartType area, bool isSeniorType)
{
    // Everything that can refuse is checked before the first change, so a refusal leaves the
    // character as it was.
    const char* address = CostumeAddress(area, isSeniorType);
    if (!IsCosplayAvailable(isSeniorType, area) || !address)
        return;
    VibrateHelper::Vibrate();
    isCosplaySeniorType = isSeniorType;
    CurrentCharacterTransform().SetActive(false);
    CreateCostume(address);
    RecordCosplay(isSeniorType, area);
    TryRecordedLatestCosplayTs(area);
    ApplyTouchGate();

    DoChangeStatusAnimation([&] {
        SoundPresenter::Instance().ChangeToCosplayAmbient();
        Bus().PostNotification(EventName::GuideTipUpdated, {I18N::Text("guide_cosplay")});
        needPostGuideTipUpdatedNotification = true;
        currentCharacterStatus = CharacterStatus::Cosplay;
        CurrentCosplayGroundPart = area;
        // In whole seconds of the clock that `TickCostume` compares with.
        CosplayEndTime =
            BaseUtilities::GetTimeStampUnitSecond() + (isSeniorType ? CosplaySeniorDuration : CosplayNormalDuration);
        currentCosplayCharacterObj->SetActive(true);
        PlayChangeSound(*this);
        SetTotalCosplayCount(TotalCosplayCount() + 1);
        ApplyTouchGate();
    });
    // Counted for putting a costume on, not for wearing it to the end. There may be no task
    // manager.
    if (auto* dailyTasks = Hub().DailyTaskManager())
        dailyTasks->FinishedOnceTask(DailyTaskManager::TaskType::CosplayCount);
}

void CharacterManager::TakeCostumeOff(GroundPartType area)
{
    VibrateHelper::Vibrate();
    // Fetched once and used through the callback, which destroys the object and clears the member
    // only after its last use.
    CosplayCharacterController* costume = CurrentCosplayCharacterController();
    if (!costume)
        return;
    TryRecordedLatestCosplayTs(area);
    costume->Self().SetActive(false);
    ApplyTouchGate();

    DoChangeStatusAnimation([&] {
        ApplyTouchGate();
        SoundPresenter::Instance().ChangeToMainAmbient();
        RecoverNPCsStatus();
        currentCharacterStatus = CharacterStatus::Normal;
        CurrentCosplayGroundPart = area;
        // The rotation has to be copied before the costume is destroyed, so the character goes on
        // facing the way the player last turned it.
        CurrentCharacterTransform().SetLocalRotation(costume->Self().LocalRotation()).SetActive(true);
        costume->DestroySelf();
        currentCosplayCharacterObj = nullptr;
        // Moves the end to now, so a costume taken off early leaves no time running.
        CosplayEndTime = BaseUtilities::GetTimeStampUnitSecond();
        PlayChangeSound(*this);
        ClearCostumeTip();
        Bus().PostNotification(EventName::CosplayFinish);
        ApplyTouchGate();
    });
}

void CharacterManager::ClearCostumeTip()
{
    // Posts without a text, and only if `PutCostumeOn` has posted a tip since the last clearing.
    // Further calls do nothing.
    if (std::exchange(needPostGuideTipUpdatedNotification, false))
        Bus().PostNotification(EventName::GuideTipUpdated);
}

void CharacterManager::TickCostume()
{
    if (currentCharacterStatus != CharacterStatus::Cosplay)
        return;
    // The end second itself no longer counts: with an end time of 100, the costume stays on at 99
    // and comes off at 100. Until then nearby characters are dealt with on every tick.
    if (BaseUtilities::GetTimeStampUnitSecond() < CosplayEndTime) {
        DealNPCsStatus();
        return;
    }
    // Taking off ignores the last argument.
    ChangeCharacterStatusTo(CharacterStatus::Normal, CurrentCosplayGroundPart, false);
    // Sent from the expiry alone, so a costume taken off by another caller is not reported here.
    Tracker::Send(Tracker::Category::MINI_GAME, "cosplay", "done");
}

// Touch and movement are reset for both values of `isActive`, so a drag begun before the switch
// does not carry on after it. Without a costume there is nothing to do.
void CharacterManager::ChangeCostumeTouchStatus(bool isActive)
{
    CosplayCharacterController* costume = CurrentCosplayCharacterController();
    if (!costume)
        return;
    auto& touch = costume->Self().Require<CosplayTouchController>();
    touch.CleanTouch();
    touch.SetNeedTouchRespond(isActive);
    costume->StopMoveImmediately();
}

} // namespace KRGame
