#pragma once

#include "engine/ui/Ui.h"
#include "progression/daily/DailyTaskModel.h"

/// One row of the daily tasks.
class DailyTaskCellView : public engine::Component {
public:
    static constexpr std::string_view ADDRESS = "Prefabs/DailyTaskCell";
    static constexpr float HEIGHT = 116;

    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> rewardLabel;
    engine::Ref<engine::ui::Image> rewardIcon;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Text> sliderLabel;
    engine::Ref<engine::ui::Image> bgImage;
    engine::Ref<engine::Object> tick;

    /// `claim` runs on a tap while the task is ready.
    void SetData(const DailyTask& task, engine::Action claim);
    void SetSlider(std::int64_t count, std::int64_t target);
    void SetReward(DailyTask::RewardType rewardType, double amount);
};
