/*
 * Passes the avatar's entering and leaving of zones on to the construction that the zone belongs
 * to. Both trigger callbacks find the presenter through PresenterOf() and then let the collider's
 * tag choose between the info, interaction and check-in handlers. The two static queries use the
 * same lookup, so apart from zones with their own dispatch they answer for the constructions that
 * the callbacks would reach. No state is kept between calls.
 */
#include "park/revenue/ConsFunctionDisplayPresenter.h"

#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "park/constructions/ConstructionManager.h"
#include "park/constructions/ConstructionObjManager.h"
#include "park/constructions/ConstructionZone.h"
#include "park/revenue/BaseConsFunctionPresenter.h"

namespace ZOKA::KRGame::PlayRoom {
namespace {

using Presenter = Game::PlayRoom::BaseConsFunctionPresenter;

Presenter* PresenterOf(const engine::Collider& zone)
{
    if (zone.Self().Get<OwnDispatchZone>())
        return nullptr;
    const ConstructionItemModel* model = ConstructionOfZone(zone);
    if (!model || !model->IsUnlocked() || model->Function() == ConstructionItemModel::FunctionType::Unknown)
        return nullptr;
    // The object may be absent or carry no presenter of this kind. Both end as null, which the
    // callers take as nobody to tell.
    const engine::Object* root = Constructions().ObjManager().ConsTransformForConstructionID(model->ConstructionID);
    return root ? root->Get<Presenter>() : nullptr;
}

} // namespace

bool ConsFunctionDisplayPresenter::HasWorkAt(const engine::Collider& zone)
{
    // Asked first, since PresenterOf() gives null for such a zone, which would otherwise read as
    // nothing to do.
    if (zone.Self().Get<OwnDispatchZone>())
        return true;
    const Presenter* presenter = PresenterOf(zone);
    return presenter && presenter->HasWorkAtRing();
}

bool ConsFunctionDisplayPresenter::ShowsDialogAt(const engine::Collider& zone)
{
    const Presenter* presenter = PresenterOf(zone);
    return presenter && presenter->ShowsRingDialog();
}

void ConsFunctionDisplayPresenter::OnTriggerEnter(engine::Collider& other)
{
    Presenter* presenter = PresenterOf(other);
    if (!presenter)
        return;
    if (other.HasTag(Tags::ConsInfoTrigger))
        presenter->OnInfoTriggerEntered();
    else if (other.HasTag(Tags::ConsInteractionTrigger))
        presenter->OnInteractionTriggerEntered();
    else if (other.HasTag(Tags::ConsCheckInTrigger))
        presenter->OnCheckInTriggerEntered();
}

void ConsFunctionDisplayPresenter::OnTriggerExit(engine::Collider& other)
{
    // Nothing is remembered from the entry: the presenter is looked up anew.
    Presenter* presenter = PresenterOf(other);
    if (!presenter)
        return;
    if (other.HasTag(Tags::ConsInfoTrigger))
        presenter->OnInfoTriggerExited();
    else if (other.HasTag(Tags::ConsInteractionTrigger))
        presenter->OnInteractionTriggerExited();
    else if (other.HasTag(Tags::ConsCheckInTrigger))
        presenter->OnCheckInTriggerExited();
}

} // namespace ZOKA::KRGame::PlayRoom
