#pragma once

#include "core/dialogs/BaseDialog.h"
#include "economy/shop/ShopPage.h"

namespace kit {
class TabBar;
}

/// The shop. It fills the screen, and is made anew for each visit.
class IAPDialog : public BaseDialog {
public:
    enum class PageType { Privilege, Diamond, Coin, DinoMount, Skin };

    engine::Ref<engine::ui::Text> diamondText;
    engine::Ref<kit::TabBar> bottomButtonPresenter;
    /// In the order of `PageType`.
    std::vector<engine::Ref<ShopPage>> pages;
    engine::Ref<engine::Object> privilegeRedDot;
    engine::Ref<engine::Object> diamondRedDot;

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
