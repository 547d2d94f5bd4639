#pragma once

#include "core/dialogs/BaseDialog.h"
#include "engine/ui/RecyclingList.h"
#include "progression/daily/DailyTaskModel.h"

/// The day's tasks. The avatar can walk on while it is open.
class DailyTaskDialog : public BaseDialog, public engine::ui::RecyclingList::Delegate {
public:
    engine::Ref<engine::ui::Text> countDownLabel;
    engine::Ref<engine::ui::RecyclingList> scroller;

    void Show() override;
    void Refresh() override;
    /// Lingers for a moment.
    void Dismiss() override;

private:
    void OnCreate() override;
    int GetNumberOfCells() override { return static_cast<int>(taskModels.size()); }
    float GetCellViewSize(int index) override;
    engine::Component& GetCellView(engine::ui::RecyclingList& list, int index) override;

    std::vector<DailyTask> taskModels;
    engine::Timer countDown;
};
