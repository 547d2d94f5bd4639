#pragma once

#include "park/revenue/BaseConsFunctionPresenter.h"

class ResearchCenterBillboardPresenter;

/// The research centre's building: takes the backpack's fossils in, and opens the benches' dialog.
class ResearchCenterPresenter : public ZOKA::Game::PlayRoom::BaseConsFunctionPresenter {
public:
    engine::Ref<ResearchCenterBillboardPresenter> billboardPresenter;

    void OnInfoTriggerEntered() override;
    void OnInfoTriggerExited() override;
    void OnInteractionTriggerEntered() override;
    void OnInteractionTriggerExited() override;
    /// While the backpack holds fossils to hand in.
    bool HasWorkAtRing() const override;
    bool ShowsRingDialog() const override;
    void DealGainGoods() override;
    void RefreshResidentBubble();

private:
    void OnStart() override;
    void TryShowDialog() const;
};
