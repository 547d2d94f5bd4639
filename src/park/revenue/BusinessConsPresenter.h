#pragma once

#include "park/revenue/BaseConsFunctionPresenter.h"

class RevenueConstructionBillboardPresenter;

namespace ZOKA::Game::PlayRoom {

/// A shop or a ride: shows its takings, hands them over, and serves a shop's line.
class BusinessConsPresenter : public BaseConsFunctionPresenter {
public:
    engine::Ref<RevenueConstructionBillboardPresenter> billboardPresenter;

    void OnInfoTriggerEntered() override;
    void OnInfoTriggerExited() override;
    void OnInteractionTriggerEntered() override;
    void OnInteractionTriggerExited() override;
    void OnCheckInTriggerEntered() override;
    void OnCheckInTriggerExited() override;

    void OnNpcPaid();
    void RefreshBillboard(const ConsFunctionStoredModel* store, ConstructionItemModel* model);
    void RefreshResidentBubble();

private:
    void OnStart() override;
    void OnFixedUpdate() override;

    void OpenForBusiness(ConstructionItemModel& model);

    /// Game time; below 0 until the first refresh.
    float latestAutoRefreshTs = -1;
};

} // namespace ZOKA::Game::PlayRoom
