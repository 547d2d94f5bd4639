#pragma once

#include "economy/billboards/RevenueBillBord.h"
#include "park/revenue/ConstructionBillboardPresenter.h"

/// What floats over a place that earns: its board, its fare, and a sign that money waits.
class RevenueConstructionBillboardPresenter : public ConstructionBillboardPresenter {
public:
    static constexpr std::string_view ADDRESS = "Prefabs/BillBoard/RevenueConstructionBillboard";

    engine::Ref<engine::Object> fare;
    engine::Ref<engine::ui::Text> fareText;
    engine::Ref<engine::Object> coinParticle;

protected:
    void OnStart() override;
};
