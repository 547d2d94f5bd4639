#pragma once

#include "park/revenue/ConstructionBillboardPresenter.h"

class ManagementBillboardPresenter : public ConstructionBillboardPresenter {
public:
    /// The badge that says a bonus can be bought.
    engine::Ref<engine::Object> upgradeable;
};
