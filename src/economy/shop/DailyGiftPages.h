#pragma once

#include "economy/shop/ShopPage.h"
#include "engine/time/Timer.h"
#include "engine/ui/Ui.h"

/// The card of a gift that comes once a day.
struct PrivilegeCell {
    engine::Ref<engine::ui::Image> bgImage;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> rewardText;
    engine::Ref<engine::ui::Button> button;
    /// On the button: the call to claim, or the time left.
    engine::Ref<engine::ui::Text> priceText;
    engine::Ref<engine::Object> redDot;

    void ShowStatus(bool isWaiting) const;
};

/// The page with the daily box of coins.
class PrivilegeDialog : public ShopPage {
public:
    PrivilegeCell banknoteBox;

    void RefreshBanknoteBoxStatus();

private:
    void OnCreate() override;
    void OnShown() override;
    void OnHidden() override;
    void SetUpBanknoteBox();
    void Open();

    engine::Timer banknoteBoxTimer;
};

/// The page with the daily diamonds.
class DiamondDialog : public ShopPage {
public:
    engine::Ref<engine::ui::Image> freeDiamondCellBg;
    engine::Ref<engine::ui::Button> freeDiamondCellButton;
    engine::Ref<engine::ui::Text> freeDiamondCellDiamondCountText;
    engine::Ref<engine::ui::Text> freeDiamondCellCountDownText;
    /// On the page's button.
    engine::Ref<engine::Object> redDot;

    void Refresh();
    void RefreshFreeDiamondStatus();

private:
    void OnCreate() override;
    void OnShown() override;

    engine::Timer freeDiamondRefreshCountDownTimer;
};
