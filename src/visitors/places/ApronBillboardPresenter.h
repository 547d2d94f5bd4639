/*
 * Adds references to a countdown object and its text to the construction billboard.
 */
#pragma once

#include "engine/ui/Text.h"
#include "park/revenue/ConstructionBillboardPresenter.h"

class ApronBillboardPresenter : public ConstructionBillboardPresenter {
public:
    engine::Ref<engine::Object> countDown;
    engine::Ref<engine::ui::Text> countDownText;
};
