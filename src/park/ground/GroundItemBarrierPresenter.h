#pragma once

#include "engine/scene/Object.h"

/// Takes down the fences that close a pen where it will grow, as the plots behind them reach level 2.
class GroundItemBarrierPresenter : public engine::Component {
public:
    struct Slot {
        engine::Ref<engine::Object> barrier;
        std::string barrierHideGid;
    };

    /// At most one for each side.
    std::vector<Slot> slots;

private:
    void OnStart() override;
    void RefreshBarriers();
};
