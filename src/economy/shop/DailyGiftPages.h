#pragma once

#include "core/kit/Style.h"
#include "economy/shop/ShopPage.h"
#include "engine/time/Timer.h"
#include "engine/ui/Ui.h"

/// A card of the shop.
struct PrivilegeCell {
    engine::Ref<engine::ui::Button> button;
    /// On the button: the call to claim, or the time left.
    engine::Ref<engine::ui::Text> priceText;
    /// A further reward; its parent stays hidden on the banknote box.
    engine::Ref<engine::ui::Text> extraRewardText;
    engine::Ref<engine::ui::Image> bgImage;

    engine::ui::Button* Button() const { return button.Get(); }
    engine::ui::Text* PriceText() const { return priceText.Get(); }
    engine::ui::Text* ExtraRewardText() const { return extraRewardText.Get(); }
    engine::ui::Image* BgImage() const { return bgImage.Get(); }
};

/// The page with the daily box of coins.
class PrivilegeDialog : public ShopPage {
public:
    // The looks of the box that waits, and of the one opened today.
    static constexpr std::string_view closedbanknoteBoxSprite = "BanknoteBoxClosed";
    static constexpr std::string_view opendbanknoteBoxSprite = "BanknoteBoxOpen";
    static constexpr kit::Tone normalButtonSprite = kit::Tone::Confirm;
    static constexpr kit::Tone disableButtonSprite = kit::Tone::Disabled;
    static constexpr kit::Surface normalBgSprite = kit::Surface::Gold;
    static constexpr kit::Surface disableBgSprite = kit::Surface::Muted;

    PrivilegeCell banknoteBox;
    engine::Ref<engine::ui::Text> banknoteBoxRewardText;
    engine::Ref<engine::ui::Image> banknoteBoxIcon;
    /// On the page's button.
    engine::Ref<engine::Object> redDot;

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
    static constexpr kit::Surface freeDiamondCellNormalBg = kit::Surface::Gold;
    static constexpr kit::Surface freeDiamondCellDisableBg = kit::Surface::Muted;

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
