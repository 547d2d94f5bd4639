#pragma once

#include "core/dialogs/BaseDialog.h"
#include "economy/shop/ShopPage.h"

namespace kit {
class TabBar;
}
class CoinDialog;
class DiamondDialog;
class DinoMountDialog;
class PrivilegeDialog;
class SkinDialog;

/// The shop. It fills the screen, and is made anew for each visit.
class IAPDialog : public BaseDialog {
public:
    enum class PageType { Privilege, Diamond, Coin, DinoMount, Skin };

    engine::Ref<engine::ui::Text> diamondText;
    engine::Ref<kit::TabBar> bottomButtonPresenter;
    engine::Ref<PrivilegeDialog> privilegeDialog;
    engine::Ref<DiamondDialog> diamondDialog;
    engine::Ref<CoinDialog> coinDialog;
    engine::Ref<DinoMountDialog> dinoMountDialog;
    engine::Ref<SkinDialog> skinDialog;
    /// The five, in the order of `PageType`.
    std::vector<engine::Ref<ShopPage>> pages;
    engine::Ref<engine::Object> privilegeRedDot;
    engine::Ref<engine::Object> diamondRedDot;

    bool IsShow() const { return isShowing; }
    void Show() override { Show(PageType::Privilege); }
    void Show(PageType pageType);
    void Dismiss() override;
    void ChangePage(PageType pageType);
    /// Takes a mount's key. Only while the mount page shows.
    void ScrollToDinoCell(const std::string& dinoID);
    void UpdateDiamond(double diamond);

private:
    void OnCreate() override;
};
