/*
 * Switches off each barrier whose plot is at level 2, at start for upgrades already made and again
 * after every ground upgrade.
 */
#include "park/ground/GroundItemBarrierPresenter.h"

#include "core/events/NotificationCenter.h"
#include "core/hub/GameCenter.h"
#include "park/ground/GroundManager.h"

void GroundItemBarrierPresenter::OnStart()
{
    RefreshBarriers();
    KRGame::Bus().AddObserver(*this, KRGame::EventName::GroundUpgraded, [this] { RefreshBarriers(); });
}

void GroundItemBarrierPresenter::RefreshBarriers()
{
    for (const auto& [barrier, hideGid] : slots) {
        const KRGame::GroundItemModel* plot = KRGame::Hub().groundManager().ItemModel(hideGid);
        // A slot with no barrier or an unknown plot is skipped.
        if (barrier && plot && plot->IsLevel2())
            barrier->SetActive(false);
    }
}
