#pragma once

#include "core/dialogs/BaseDialog.h"

/// The toast: a line of text above every dialog, which hides itself.
class WeakTipDialog : public BaseDialog {
public:
    engine::Ref<engine::ui::Text> describeText;

    WeakTipDialog& SetDescribe(std::string_view key);
    WeakTipDialog& SetDescribeText(std::string_view text);
    void Show() override;

private:
    engine::Timer hideTimer;
};
