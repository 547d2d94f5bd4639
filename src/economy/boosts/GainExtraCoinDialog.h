#pragma once

#include "core/dialogs/BaseDialog.h"
#include "engine/ui/Ui.h"

/// Offers three minutes of the park's income for a video. Nothing in the park opens it.
class GainExtraCoinDialog : public BaseDialog {
public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Text> coinCount;

    void Show() override;

private:
    void OnCreate() override;
    void WatchForCoins();
};
