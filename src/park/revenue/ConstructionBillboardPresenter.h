#pragma once

#include "engine/scene/Object.h"

class RevenueBillBord;

/// Holds what floats over a building.
class ConstructionBillboardPresenter : public engine::Component {
public:
    /// What is shown while the avatar is away.
    engine::Ref<engine::Object> bubbles;
    engine::Ref<RevenueBillBord> billBord;
    /// The board's rows of money, if it has any. They start hidden.
    engine::Ref<engine::Object> revenueGroup;

protected:
    void OnStart() override
    {
        if (revenueGroup)
            revenueGroup->SetActive(false);
    }
};
