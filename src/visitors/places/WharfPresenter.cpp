/*
 * Shows the takings of one wharf. It learns from its object's name which wharf it stands for, and
 * redraws its billboard when a fare is paid there.
 */
#include "visitors/places/WharfPresenter.h"

#include "core/dialogs/DialogManager.h"
#include "park/constructions/ConstructionDialog.h"
#include "park/revenue/ConsFunctionManager.h"
#include "visitors/places/ParkingLotManager.h"

namespace ZOKA::Game::PlayRoom {

void WharfPresenter::OnStart()
{
    using Tag = ::KRGame::WharfManager::WharfTag;
    const std::string& id = GameObjectName();
    // Any name but the first two counts as Wharf3.
    wharfTag = id == ParkingLotManager::wharf1Id   ? Tag::Wharf1
               : id == ParkingLotManager::wharf2Id ? Tag::Wharf2
                                                   : Tag::Wharf3;
    // The event carries the fares of all wharves, hence the comparison of tags.
    ConsFunctions().WharfManager().OnNpcPaid.Add(*this, [this, store = CurrentFunctionModel()](Tag paidAt) {
        if (paidAt == wharfTag)
            RefreshBillboard(store);
    });
}

void WharfPresenter::OnInteractionTriggerExited()
{
    if (IsDisplaying())
        Dialogs().GetConstructionDialog().Initialize(CurrentItemModel());
    TakingsPresenter::OnInteractionTriggerExited();
}

double WharfPresenter::ShownFare() const
{
    // Halves go to the even neighbour: 2.5 shows as 2, 3.5 as 4.
    return engine::RoundHalfEven(TakingsPresenter::ShownFare());
}

} // namespace ZOKA::Game::PlayRoom
