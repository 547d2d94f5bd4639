#pragma once

#include "core/dialogs/BaseDialog.h"

class ExpandableCell;

/// What each place of the park earns in a minute.
class BusinessOverviewDialog : public BaseDialog {
public:
    engine::Ref<engine::ui::ScrollView> scrollRect;
    /// Wharves, gates, nests, shops, rides.
    std::array<engine::Ref<ExpandableCell>, 5> groups;

    void Show() override;
    void Dismiss() override;
};
