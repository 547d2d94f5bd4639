/*
 * Handles the fingers during the merge game: lifting a dinosaur, carrying it, and dropping it on a
 * twin or elsewhere. Rays from the main camera find the body under the finger; StartDrag picks it
 * up, Dragging moves it and highlights a twin, and StopDrag tries the merge. A non-null
 * `draggingDinoPresenter` means that a drag is on, and the handlers ignore fingers that do not fit
 * that state. EndDrag closes a drag, whether the finger was lifted or the game was left.
 */
#include "core/Layers.h"
#include "core/Tags.h"
#include "core/dialogs/DialogManager.h"
#include "core/sound/SEPlayer.h"
#include "dinos/actor/DinoPresenter.h"
#include "dinos/merging/DinoMergeManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "services/analytics/Tracker.h"

namespace {

constexpr float CARRYING_HEIGHT = 4;
constexpr float HOVER_GROWTH = 1.2f;

engine::Ray RayThrough(engine::Vec2 finger)
{
    return engine::Camera::Main()->ScreenPointToRay(finger);
}

/// The body of a dinosaur that takes part, or null.
engine::Collider* BodyUnder(engine::Vec2 finger)
{
    const engine::Ray ray = RayThrough(finger);
    const auto hit = engine::Raycast(ray.origin, ray.direction, std::numeric_limits<float>::infinity(),
                                     {.layers = engine::MaskOf(Layers::Dino), .hitsTriggers = true});
    // The layer holds bystanders too, so the tag decides who can be picked up or merged with.
    return hit && hit->collider->HasTag(Tags::MergingDino) ? hit->collider.Get() : nullptr;
}

DinoPresenter* ActorUnder(engine::Vec2 finger)
{
    const auto* body = BodyUnder(finger);
    return body ? body->Self().GetInParent<DinoPresenter>() : nullptr;
}

// Looser than IsMergeable: neither the ids nor the highest level are looked at. The highest level
// is left to TryUpgrade.
bool AreAlike(const DinoPresenter& one, const DinoPresenter& other)
{
    return one.model->metaID == other.model->metaID && one.model->Level == other.model->Level;
}

} // namespace

void DinoMergeManager::StartDrag(engine::Vec2 finger)
{
    // Gestures come through any dialog.
    if (draggingDinoPresenter || Dialogs().DinoUpgradeDialogLoaded())
        return;
    draggingDinoCollider = BodyUnder(finger);
    if (!draggingDinoCollider)
        return;
    // With its collider off, the carried dinosaur does not block the rays that look for a twin
    // beneath it.
    draggingDinoCollider->SetEnabled(false);
    draggingDinoPresenter = draggingDinoCollider->Self().GetInParent<DinoPresenter>();
    // Taken from the first dinosaur lifted in a game and kept for the later ones, so that they are
    // carried at the same height.
    if (!draggingDinoOriginalPositionY)
        draggingDinoOriginalPositionY = draggingDinoPresenter->Self().Position().y;
    draggingDinoPresenter->StartDrag();
    PlaySound("StartDragDino");
    for (const auto& actor : Participants())
        actor->SetMergeableActive(IsMergeable(*actor->model, *draggingDinoPresenter->model));
}

void DinoMergeManager::Dragging(engine::Vec2 finger)
{
    if (!draggingDinoPresenter)
        return;
    const engine::Ray ray = RayThrough(finger);
    // Where the ray meets the level plane at carrying height: the distance is the height
    // difference divided by the ray's slope. With an original height of 1, a camera at 25 and a
    // direction of -0.8, it is (1 + 4 - 25) / -0.8 = 25.
    draggingDinoPresenter->Self().SetPosition(
        ray.PointAt((*draggingDinoOriginalPositionY + CARRYING_HEIGHT - ray.origin.y) / ray.direction.y));
    // Over empty ground the highlight goes, over a twin it moves there, and over an unlike
    // dinosaur it stays as it was.
    if (DinoPresenter* under = ActorUnder(finger); !under || AreAlike(*under, *draggingDinoPresenter))
        Hover(under);
}

void DinoMergeManager::Hover(DinoPresenter* partner)
{
    // A finger resting on the same twin sends many moves; this keeps the sound to one for each
    // change.
    if (partner == latestHittedDinoPst.Get())
        return;
    if (latestHittedDinoPst)
        latestHittedDinoPst->Self().SetLocalScale(dinoScale);
    latestHittedDinoPst = partner;
    if (partner) {
        PlaySound("SelectDino");
        partner->Self().SetLocalScale(dinoScale * HOVER_GROWTH);
    }
}

void DinoMergeManager::StopDrag(engine::Vec2 finger)
{
    if (!draggingDinoPresenter)
        return;
    Hover(nullptr);
    DinoPresenter* target = ActorUnder(finger);
    // Only a drop on a dinosaur that does not lead to a merge forces the rebound. A drop on no
    // dinosaur and a merge both pass false.
    EndDrag(target && !TryMergeInto(*target));
}

bool DinoMergeManager::TryMergeInto(DinoPresenter& target)
{
    auto& dino = *target.model;
    // The better mood of the two, but at least FULL_EMOTION. It is read before the upgrade and
    // written after it, so it outlasts whatever those steps do to the value.
    const int mood = std::max({dino.emotion, draggingDinoPresenter->model->emotion, KRGame::DinoModel::FULL_EMOTION});
    // The likeness is tested first, because TryUpgrade acts on the target as well as answering.
    if (!AreAlike(target, *draggingDinoPresenter) || !target.TryUpgrade())
        return false;
    draggingDinoPresenter->RemoveFromGame();
    dino.emotion = mood;
    Tracker::Send(Tracker::Category::MINI_GAME, "merge_dino", "success", {}, {},
                  {{"dino_id", dino.metaID}, {"level", dino.Level}});
    return true;
}

void DinoMergeManager::EndDrag(bool forceRebound)
{
    // Does nothing after StopDrag, which has cleared the highlight, but is needed when Exit breaks
    // off a drag.
    Hover(nullptr);
    for (const auto& actor : Participants())
        actor->SetMergeableActive(false);
    draggingDinoCollider->SetEnabled(true);
    // The member is null before StopDrag runs, so the drag already counts as over during that
    // call.
    std::exchange(draggingDinoPresenter, nullptr)->StopDrag(forceRebound);
}
