#pragma once

#include "core/dialogs/BaseDialog.h"
#include "engine/time/Timer.h"

/// Offers some minutes' income to a player who runs out of coins in a zone. The avatar can walk away from it.
class HaveNoMoneyDialog : public BaseDialog {
public:
    struct Keys {
        static constexpr std::string_view FIRST_TIME_RECEIVE_KEY =
            "KR.StorageKeys.HaveNoMoneyDialog.FIRST_TIME_RECEIVE_KEY";
    };

    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Text> coinCount;
    engine::Ref<engine::Object> adIcon;
    engine::Ref<engine::Object> guiderHand;
    engine::Ref<engine::ui::Button> dailyButton;
    engine::Ref<engine::ui::Text> dailyCoinCount;

    void Show() override;
    void Dismiss() override;

private:
    void OnCreate() override;
    void TakeThreeMinutes();

    engine::Tween guiderHandAnim;
    engine::Timer timer;
};
