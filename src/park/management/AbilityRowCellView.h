#pragma once

#include "engine/ui/Ui.h"
#include "park/management/ManagementCenterModel.h"

/// One bonus of the management centre, with the button that buys its next level.
class AbilityRowCellView : public engine::Component {
public:
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Text> sliderText;
    engine::Ref<engine::ui::Text> description;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Text> buttonText;

    /// `model` is the manager's own.
    void SetData(KRGame::ManagementCenterModel& model) { Refresh(model); }
    void Refresh(KRGame::ManagementCenterModel& model);

private:
    void Buy(KRGame::ManagementCenterModel& model);
};
