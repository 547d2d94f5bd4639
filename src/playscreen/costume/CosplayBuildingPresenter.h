/*
 * Declares the costume house and its billboard, whose invitation the house switches on or off by
 * what the character is wearing.
 */
#pragma once

#include "core/GroundPartType.h"
#include "park/revenue/BaseConsFunctionPresenter.h"
#include "park/revenue/ConstructionBillboardPresenter.h"

class CosplayBillboardPresenter : public ConstructionBillboardPresenter {
public:
    static constexpr auto ADDRESS = "Prefabs/BillBoard/CosplayBillboard";

    /// The sign that invites the player in.
    engine::Ref<engine::Object> cosplayAvailable;
};

/// An area's costume house.
class CosplayBuildingPresenter : public ZOKA::Game::PlayRoom::BaseConsFunctionPresenter {
public:
    // May be empty; both info handlers check it before use.
    engine::Ref<CosplayBillboardPresenter> billboardPresenter;
    // Tells the shared dialog which area's costumes to offer.
    KRGame::GroundPartType currentGroundPartType = KRGame::GroundPartType::Unknown;

    void OnInfoTriggerEntered() override;
    void OnInfoTriggerExited() override;
    void OnInteractionTriggerEntered() override;
    void OnInteractionTriggerExited() override;
    bool ShowsRingDialog() const override;
};
