/*
 * Declares the building's answers to the avatar's info and interaction zones, and the billboard
 * they use.
 */
#pragma once

#include "park/management/ManagementBillboardPresenter.h"
#include "park/revenue/BaseConsFunctionPresenter.h"

/// The building in which the park-wide bonuses are sold.
class ManagementCenterPresenter : public ZOKA::Game::PlayRoom::BaseConsFunctionPresenter {
public:
    // May be unset: both info handlers test it before they use it.
    engine::Ref<ManagementBillboardPresenter> billboardPresenter;

    void OnInfoTriggerEntered() override;
    void OnInfoTriggerExited() override;
    void OnInteractionTriggerEntered() override;
    void OnInteractionTriggerExited() override;
    bool ShowsRingDialog() const override;
};
