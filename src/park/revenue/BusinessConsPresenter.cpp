/*
 * Connects a shop or a ride to its paying visitors once the construction is unlocked. A shop gives
 * its line a counter, which hands each visitor to TakePayment; the payment is booked and SeeOff
 * then sends the visitor on. A ride only has its manager report payments. Both ways lead to
 * OnNpcPaid, which keeps an open billboard up to date.
 */
#include "park/revenue/BusinessConsPresenter.h"

#include "core/dialogs/DialogManager.h"
#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "economy/billboards/RevenueConstructionBillboardPresenter.h"
#include "park/constructions/ConstructionDialog.h"
#include "park/revenue/ConsFunctionManager.h"
#include "park/revenue/CounterService.h"
#include "park/rides/RideManagers.h"
#include "park/rides/RidePresenters.h"
#include "progression/missions/MainMissionsManager.h"
#include "visitors/actor/NPCDropMoneyPresenter.h"
#include "visitors/actor/NPCModel.h"
#include "visitors/actor/NPCPresenter.h"
#include "visitors/lines/NPCQueue.h"
#include "visitors/lines/NPCTourManager.h"
#include "visitors/places/ArtificialCheckinManager.h"

using FunctionType = ConstructionItemModel::FunctionType;
using PlayRoom::Constructions::RideKind;

namespace ZOKA::Game::PlayRoom {
namespace {

::KRGame::BaseEntertainmentManager& ManagerOf(RideKind kind)
{
    if (kind == RideKind::PirateShip)
        return ConsFunctions().PirateShipManager();
    if (kind == RideKind::FerrisWheel)
        return ConsFunctions().FerrisWheelManager();
    // Any other kind ends up here, so a new kind needs a test of its own above.
    return ConsFunctions().WaterSlidesManager();
}

} // namespace

void BusinessConsPresenter::OnStart()
{
    const ConstructionItemModel* model = CurrentItemModel();
    if (!model)
        return;
    // The construction may be unlocked long after this object starts, so the state is checked
    // every second until then.
    engine::Every(*this, 0s, 1s, [this, model](engine::Tick& tick) {
        if (!model->IsUnlocked())
            return;
        // Stopping here makes the hookup happen once; otherwise it would be repeated every second.
        tick.Stop();
        if (model->Function() == FunctionType::EntertainmentFacilities)
            HookToRide();
        else if (model->Function() == FunctionType::GoldEarning)
            OpenShop();
    });
}

void BusinessConsPresenter::HookToRide()
{
    // The manager keeps this callback, hence the guard for a presenter that has gone. An id that
    // is no ride hooks nothing.
    if (const auto kind = ::PlayRoom::Constructions::RideKindOf(GameObjectName()))
        ManagerOf(*kind).OnNpcPaid = engine::WhileAlive(*this, [this] { OnNpcPaid(); });
}

void BusinessConsPresenter::OpenShop()
{
    auto* line = NPCTourManager::Instance().InitShopQueue(GameObjectName());
    if (!line)
        return;
    const CounterService counter{
        CurrentItemModel(), [line] { line->MaybeGrumble(); },
        engine::WhileAlive(*this, [this](NPCPresenter& visitor, bool inPerson) { TakePayment(visitor, inPerson); })};
    // The line keeps its own copy of the counter, as the local one ends with this function.
    line->NPCBehavior = [counter](NPCPresenter& visitor) { counter.Receive(visitor); };
    CurrentItemModel()->RefreshQueue();
    // The dialog of a shop that has just been built may have opened before there was a line to show.
    if (Dialogs().ConstructionDialogLoaded() && Dialogs().GetConstructionDialog().IsShowing())
        Dialogs().GetConstructionDialog().Refresh();
}

void BusinessConsPresenter::TakePayment(NPCPresenter& visitor, bool inPerson)
{
    // The payer is taken now, so the booking does not have to read it from the visitor later.
    const auto book = [this, payer = visitor.NpcModel, inPerson] {
        // Booked first, so that the billboard refreshed by OnNpcPaid already includes this
        // payment.
        ConsFunctions().OnNPCPayForConsID(GameObjectName(), *payer, inPerson);
        OnNpcPaid();
    };
    visitor.NpcDropMoneyPresenter->PlayOnce(CounterService::BURST_DELAY, engine::WhileAlive(*this, book));
    // SeeOff uses both the presenter and the visitor, so the timer is tied to the one and the
    // callback to the other.
    engine::After(*this, CounterService::PAYING_TIME,
                  engine::WhileAlive(visitor, [this, &visitor] { SeeOff(visitor); }));
}

void BusinessConsPresenter::SeeOff(NPCPresenter& visitor)
{
    // Dequeue is not told whom to release, so this relies on the paying visitor being the one next
    // to leave the line.
    NPCTourManager::Instance().FindShopQueue(GameObjectName())->Dequeue();
    // The status changes before the move, so the visitor sets off already marked as done.
    visitor.NpcModel->ChangeStatus(::KRGame::NPCModel::PurposeStatus::Done);
    visitor.MoveToCurrentDestination();
    visitor.MaybeCheer();
    CurrentItemModel()->OnNpcCheckInFinish();
    ++visitor.visitedCount;
}

void BusinessConsPresenter::OnNpcPaid()
{
    if (billboardPresenter && billboardPresenter->billBord->IsShowing())
        RefreshBillboard(CurrentFunctionModel());
    // Rides come through here too, but only a shop's visitors are counted by this call.
    if (CurrentItemModel()->Function() == FunctionType::GoldEarning)
        ::KRGame::Hub().MainMissionsManager().CountServedVisitor(GameObjectName());
}

void BusinessConsPresenter::RefreshResidentBubble()
{
    // Needs both the store and the billboard; if either is missing, this logs the id and skips the
    // base class's refresh too.
    if (!CurrentFunctionModel() || !billboardPresenter) {
        engine::LogInfo("请修复: " + GameObjectName() + "未绑定BillboardPresenter");
        return;
    }
    billboardPresenter->fareText->SetText(::KRGame::KrHelper::DisplayCoin(ShownFare()));
    TakingsPresenter::RefreshResidentBubble();
}

void BusinessConsPresenter::OnCheckInTriggerEntered()
{
    ArtificialCheckinManager::PrepareStartArtificialCheckin(CurrentItemModel());
}

void BusinessConsPresenter::OnCheckInTriggerExited()
{
    // Calls off what entering the counter zone prepared.
    ArtificialCheckinManager::CancelPrepareState();
}

} // namespace ZOKA::Game::PlayRoom
