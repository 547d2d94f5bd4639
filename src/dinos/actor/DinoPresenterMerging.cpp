/*
 * Adapts the actor to the merge game, in which dinosaurs are frozen, tagged, dragged and upgraded.
 * MergeGameBegin and MergeGameStop bracket the mode, and the nest tag stored at the start decides
 * in StopDrag where a drop may stay. StartDrag must precede StopDrag, since it saves the position
 * to return to. Upgrades change the model first and then the figure, while removal goes through
 * the nest manager and the roster.
 */
#include "core/Layers.h"
#include "core/Tags.h"
#include "core/dialogs/DialogManager.h"
#include "core/hub/GameCenter.h"
#include "core/sound/SEPlayer.h"
#include "dinos/actor/DinoLevelIconPresenter.h"
#include "dinos/actor/DinoPresenter.h"
#include "dinos/actor/DinoRendererPresenter.h"
#include "dinos/merging/DinoUpgradeDialog.h"
#include "dinos/nests/NestManager.h"
#include "dinos/roster/DinoManager.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"

using KRGame::Hub;
using KRGame::Nests;

void DinoPresenter::MergeGameBegin(unsigned tag, float scale)
{
    nestTag = tag;
    Self().SetLocalScale(scale);
    // Freezes the actor, which also makes TryUpgrade keep the level badge current, as it checks
    // the same flag.
    StopMove(true);
    TagFigure(Tags::MergingDino);
    levelIcon->Self().SetActive(true);
    levelIcon->SetLevel(model->Level);
}

void DinoPresenter::MergeGameStop()
{
    Self().SetLocalScale(1);
    StopMove(false);
    TagFigure(engine::UNTAGGED);
    levelIcon->Self().SetActive(false);
}

void DinoPresenter::TagFigure(std::string_view tag)
{
    // The tag goes on the figure's first child, the same object whose collider InstantiateFigure
    // switches off.
    rendererPresenter->Self().Child(0).SetTag(tag);
}

void DinoPresenter::StartDrag()
{
    isBeingDragged = true;
    PlayAnim(DinoStatus::Idle);
    // The agent is off during the drag so that it does not steer the actor while the player moves
    // it.
    richAI->SetEnabled(false);
    positionWhenDragBegin = Self().Position();
}

void DinoPresenter::StopDrag(bool forceBack)
{
    isBeingDragged = false;
    richAI->SetEnabled(true);
    const auto nearest = richAI->Mesh().Nearest(Self().Position());
    // The point must lie inside a tile, not just near one, and the tile must carry this nest's
    // tag: a drop on another nest's tiles does not count.
    const bool isInNest = nearest && nearest->containsPoint && nearest->tag == nestTag;
    if (forceBack || !(isInNest || (nearest && IsOnMergePlatform())))
        Self().SetPosition(positionWhenDragBegin);
}

bool DinoPresenter::IsOnMergePlatform() const
{
    constexpr float LIFT = 0.1f;
    constexpr float REACH = 100;
    // The ray starts slightly above the actor, so a platform surface exactly at its feet is still
    // below the origin. The mask restricts it to the platform layer, so the dinosaur itself or the
    // ground cannot count as a hit.
    return engine::Raycast(Self().Position() + engine::UP * LIFT, -engine::UP, REACH,
                           {.layers = engine::MaskOf(Layers::DinoMergePlatform)})
        .has_value();
}

void DinoPresenter::SetMergeableActive(bool active)
{
    if (rendererPresenter)
        rendererPresenter->SetMergeableActive(active);
}

void DinoPresenter::RefreshMeshAndMaterails()
{
    if (rendererPresenter)
        rendererPresenter->RefreshMeshAndMaterailsAsync(*model);
}

bool DinoPresenter::TryUpgrade()
{
    // Read before the upgrade, because the dialog needs the old look and the model's paths may
    // change with the level.
    const std::string oldMesh = model->MeshPath();
    const auto oldMaterials = model->MatPath();
    if (!model->TryUpgrade())
        return false;
    RefreshMeshAndMaterails();
    // The roster remembers which upgrades have been presented, so the dialog is skipped for those;
    // the sound and particles play either way.
    if (auto& roster = Hub().DinoManager(); !roster.IsDinoUpgradeDialogShowed(*model)) {
        Dialogs().GetDinoUpgradeDialog().SetInfo(model, oldMesh, oldMaterials).Show();
        roster.SetDinoUpgradeDialogShowed(*model);
    }
    PlaySound("DinoUpgrade");
    rendererPresenter->PlayUpgradeParticle();
    if (isStopMove)
        levelIcon->SetLevel(model->Level);
    return true;
}

void DinoPresenter::RemoveFromGame()
{
    // A nested dinosaur leaves through the nest manager, one without a nest is destroyed directly.
    // The roster drops the model last, after the nest has been dealt with.
    if (model->HaveNest())
        TakeOutFromNest();
    else
        Destroy();
    Hub().DinoManager().RemoveDino(model);
}

void DinoPresenter::Destroy()
{
    engine::Destroy(&Self());
}

void DinoPresenter::TakeOutFromNest()
{
    Nests().TakeOutDinoFromNest(model);
}

void DinoPresenter::PutIntoTheNest(const std::string& nestID)
{
    Nests().SettleDinoToNest(model, nestID);
}
