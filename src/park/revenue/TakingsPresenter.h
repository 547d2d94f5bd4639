#pragma once

#include "engine/time/Timer.h"
#include "park/revenue/BaseConsFunctionPresenter.h"

class RevenueConstructionBillboardPresenter;

namespace ZOKA::Game::PlayRoom {

/// A building that keeps its takings in a store: shows them on its billboard, hands them over, and opens its dialog.
class TakingsPresenter : public BaseConsFunctionPresenter {
public:
    engine::Ref<RevenueConstructionBillboardPresenter> billboardPresenter;

    void OnInfoTriggerEntered() override;
    void OnInfoTriggerExited() override;
    /// Only while it has takings to collect.
    bool HasWorkAtRing() const override;
    bool ShowsRingDialog() const override;
    void OnInteractionTriggerEntered() override;
    void OnInteractionTriggerExited() override;

    /// Does nothing without a store.
    void RefreshBillboard(const ConsFunctionStoredModel* store);
    virtual void RefreshResidentBubble();

protected:
    /// Whether it is built, be it replaced since or not.
    bool IsBuilt() const;
    /// Whether it has finished rising since it was paid for, and so has its store.
    bool IsOpen() const;
    /// What a visitor pays with the running boosts, as the billboard shows it.
    virtual double ShownFare() const;

private:
    void OnFixedUpdate() override;
    void OpenDialog();

    /// Game time; below 0 until the first refresh.
    float latestAutoRefreshTs = -1;
    /// The dialog that waits to see whether the avatar stays on the ring.
    engine::Timer opening;
    /// Counts his steps onto the ring, so that what one began does not come after the next.
    int visits = 0;
    /// From stepping onto the ring with takings until its dialog opens.
    bool collecting = false;
};

} // namespace ZOKA::Game::PlayRoom
