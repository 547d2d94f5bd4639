/*
 * Twice a second this casts a ray ahead of the player and keeps the feed-and-stroke dialog in step
 * with the dinosaur it finds. Look picks the creature and decides, Offer opens the dialog and
 * wires its buttons, and Withdraw closes it and tells the dinosaur that the player has left. They
 * share the last hit and a flag for an offer that stands, so Withdraw has to run before Look
 * records a new hit.
 */
#include "playscreen/player/DinoLookAhead.h"

#include "core/Tags.h"
#include "core/dialogs/DialogManager.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "dinos/actor/DinoInteractionDialog.h"
#include "dinos/actor/DinoPresenter.h"
#include "dinos/relics/RelicManager.h"
#include "playscreen/player/NormalCharacterController.h"
#include "progression/daily/DailyTaskManager.h"

namespace KRGame {
namespace {

constexpr auto PERIOD = 0.5s;
constexpr float RAY_LIFT = 0.1f;
/// How far below its dinosaur a model's collider lies.
constexpr int MODEL_DEPTH = 3;

bool IsCreature(const engine::RayHit& hit)
{
    const engine::Object* owner = hit.collider->Self().Ancestor(MODEL_DEPTH);
    return hit.collider->HasTag(Tags::Creature) || (owner && owner->HasTag(Tags::Creature));
}

// Null before the first hit, when lastDinoRayCast has no collider yet, and for a creature with no
// DinoPresenter above it.
DinoPresenter* DinoOf(const engine::RayHit& hit)
{
    return hit.collider ? hit.collider->Self().GetInParent<DinoPresenter>() : nullptr;
}

// A refused press leaves the dialog open for another try. An accepted one dismisses it but leaves
// isDinoInteractionDialogShow set, so the same dinosaur makes no new offer until Withdraw has run.
void Answer(bool isAccepted)
{
    if (!isAccepted) {
        GameHelper::PlayClickErrorSoundAndVibration();
        return;
    }
    GameHelper::PlayClickSoundAndVibration();
    Dialogs().GetDinoInteractionDialog().Dismiss();
}

/// A feed that waits for a video, and a stroke that waits for its game, count once they have really happened.
void CountCare()
{
    DailyTaskManager::Report(DailyTaskManager::TaskType::DinoInteraction);
}

} // namespace

void DinoLookAhead::OnStart()
{
    engine::Every(*this, PERIOD, [this] { Look(); });
}

void DinoLookAhead::Look()
{
    if (!Self().IsActive())
        return;
    if (Hub().RelicManager().IsAnyEggUnbroken()) {
        Withdraw();
        return;
    }
    const auto hits = engine::RaycastAll(Self().Position() + engine::UP * RAY_LIFT, Self().Forward(),
                                         creatureCheckDistance, {.hitsTriggers = true});
    const auto hit = std::ranges::find_if(hits, IsCreature);
    DinoPresenter* dino = hit == hits.end() ? nullptr : DinoOf(*hit);
    // Looking from one dinosaur straight at another leaves the first as surely as looking away.
    if (hit == hits.end() || !DinoOf(lastDinoRayCast) || DinoOf(lastDinoRayCast) != dino)
        Withdraw();
    if (hit == hits.end())
        return;

    // Stored only after Withdraw, which finds the dinosaur to take leave of through the previous
    // hit.
    lastDinoRayCast = *hit;
    // The flag keeps a player who stands still from being given the same offer at every look.
    if (dino && dino->model && !isDinoInteractionDialogShow && !DinoPresenter::isStrokingDino() &&
        dino->model->emotion <= DinoPresenter::MAX_INTERACTIVE_EMOTION)
        Offer(*dino);
}

void DinoLookAhead::Offer(DinoPresenter& dino)
{
    auto holdOutFodder = engine::WhileAlive(*this, [this] {
        Self().Require<NormalCharacterController>().RefreshAnimationState(
            NormalCharacterController::CharacterAnimationState::FeedDino);
    });
    const engine::Action onFed = [holdOutFodder = std::move(holdOutFodder)]() mutable {
        holdOutFodder();
        CountCare();
    };
    const engine::Ref target(&dino);
    Dialogs()
        .GetDinoInteractionDialog()
        .SetFeedingButtonListener([target, onFed] { Answer(target && target->FeedDino(onFed)); })
        .SetStrokeButtonListener([target] { Answer(target && target->StrokeDino(CountCare)); })
        .Show(dino.model->emotion);
    dino.PlayerEnterNearby();
    isDinoInteractionDialogShow = true;
}

void DinoLookAhead::Withdraw()
{
    // Clears the flag as it reads it, so repeated calls while nobody is in front do nothing.
    if (!std::exchange(isDinoInteractionDialogShow, false))
        return;
    if (DinoPresenter* dino = DinoOf(lastDinoRayCast))
        dino->PlayerExitNearby();
    Dialogs().GetDinoInteractionDialog().Dismiss();
}

} // namespace KRGame
