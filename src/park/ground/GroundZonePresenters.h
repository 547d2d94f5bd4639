#pragma once

#include "engine/scene/Object.h"
#include "park/ground/HoldToPay.h"

namespace KRGame {
struct GroundItemModel;
}

// These sit on the player root, and act on the plot whose zone it touches.

/// Buys the neighbour of a plot while the avatar stands at its edge.
class UnLockGroundPresenter : public engine::Component {
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void TryUnlockGround(const std::string& originID, const std::string& side, const engine::Object& zone);
    void FinishUnlock(const std::string& originID, const std::string& side, const std::string& targetID);

    /// Ramps are kept by the plot that is bought, coins by the one that is stood on.
    HoldToPay payment;
};

/// Pays for a plot's level 2.
class UnlockGroundLv2Presenter : public engine::Component {
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void Pay(KRGame::GroundItemModel& plot);
    void StopPaying(const std::string& id);

    HoldToPay payment;
};

/// Shows what level 2 will look like.
class PreviewGroundLv2Presenter : public engine::Component {
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
