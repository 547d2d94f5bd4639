#pragma once

#include "core/GroundPartType.h"
#include "park/revenue/BaseConsFunctionPresenter.h"
#include "park/revenue/ConstructionBillboardPresenter.h"

class BankBillboardPresenter : public ConstructionBillboardPresenter {
public:
    /// Shown while the area holds money worth collecting.
    engine::Ref<engine::Object> coinParticle;
};

/// Where the player collects from every building and nest of an area at once.
class BankPresenter : public ZOKA::Game::PlayRoom::BaseConsFunctionPresenter {
public:
    KRGame::GroundPartType groundPartType = KRGame::GroundPartType::Part1;
    engine::Ref<BankBillboardPresenter> billBoardPresenter;

    void OnInfoTriggerEntered() override;
    void OnInfoTriggerExited() override;
    void OnInteractionTriggerEntered() override;
    void OnInteractionTriggerExited() override;
    void RefreshBubble();

private:
    void OnFixedUpdate() override;
    bool HasGoods() const;

    /// Game time; below 0 until the first refresh.
    float latestAutoRefreshTs = -1;
};
