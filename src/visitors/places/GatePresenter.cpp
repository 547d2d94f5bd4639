/*
 * Connects a gate to its takings billboard and to the player's own shift. Payments made at this
 * gate refresh the billboard while it is open, and entering or leaving the check-in zone starts or
 * cancels the shift's preparation in ArtificialCheckinManager.
 */
#include "visitors/places/GatePresenter.h"

#include "core/hub/GameCenter.h"
#include "economy/billboards/RevenueConstructionBillboardPresenter.h"
#include "park/constructions/ConstructionItemPresenter.h"
#include "park/constructions/ConstructionManager.h"
#include "park/constructions/ConstructionObjManager.h"
#include "park/revenue/ConsFunctionManager.h"
#include "progression/tutorial/GuideManager.h"
#include "visitors/places/ArtificialCheckinManager.h"
#include "visitors/places/TicketGateManager.h"

namespace ZOKA::Game::PlayRoom {

void GatePresenter::OnStart()
{
    // The event reports payments by gate ID, so the handler compares it with the object's name,
    // which serves as the construction ID here.
    ConsFunctions().TicketGateManager().OnNpcPaid.Add(*this, [this](const std::string& gateId) {
        if (gateId == GameObjectName() && billboardPresenter && billboardPresenter->billBord->IsShowing())
            RefreshBillboard(CurrentFunctionModel());
    });

    const auto* building = Constructions().ObjManager().ConstructionItemPresenterForConstructionID(GameObjectName());
    // Evaluated once, at start: the zone is on only if that guide has been removed by then.
    if (engine::Object* zone = building ? building->CheckInTrigger() : nullptr)
        zone->SetActive(
            ::KRGame::Hub().GuideManager().IsGuideRemoved(::KRGame::GuideManager::Guide::Beginner_Guide_Settle_Dino));
}

void GatePresenter::OnCheckInTriggerEntered()
{
    ArtificialCheckinManager::PrepareStartArtificialCheckin(CurrentItemModel());
}

void GatePresenter::OnCheckInTriggerExited()
{
    ArtificialCheckinManager::CancelPrepareState();
}

} // namespace ZOKA::Game::PlayRoom
