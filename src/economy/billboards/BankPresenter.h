#pragma once

#include "core/GroundPartType.h"
#include "park/revenue/BaseConsFunctionPresenter.h"
#include "park/revenue/ConsFunctionDisplayPresenter.h"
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

namespace ZOKA::Game::PlayRoom {

/// The bank's walk-in zone, two levels below the bank's presenter. It reacts in costume mode too.
class BankTriggerPresenter : public KRGame::PlayRoom::OwnDispatchZone {
private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    BankPresenter* Bank();
};

} // namespace ZOKA::Game::PlayRoom
