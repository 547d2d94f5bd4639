#pragma once

#include "park/revenue/ConstructionBillboardPresenter.h"

class ResearchCenterBillboardPresenter : public ConstructionBillboardPresenter {
public:
    // Bubbles: a cloning has finished; the backpack holds fossils.
    engine::Ref<engine::Object> geneBubble;
    engine::Ref<engine::Object> fossilBubble;
    // On the board.
    engine::Ref<engine::Object> cloneState;
    engine::Ref<engine::Object> newDiscovery;
    engine::Ref<engine::Object> needFossils;
};
