#pragma once

#include "core/GroundPartType.h"
#include "core/dialogs/BaseDialog.h"

/// A bank's offer to collect everything that its area holds. It leaves the avatar free to walk away.
class OneTimeGainGoodsDialog : public BaseDialog {
public:
    engine::Ref<engine::ui::Text> coinLabel;
    engine::Ref<engine::ui::Text> diamondLabel;
    engine::Ref<engine::ui::Button> button;

    void Show(KRGame::GroundPartType area);
    /// It cannot be shown without an area.
    void Show() override {}
    void Dismiss() override { DismissAfterLingering(); }
    OneTimeGainGoodsDialog& SetCoinAndDiamond(double coins, double diamonds);

private:
    void OnCreate() override;
    void Claim();

    KRGame::GroundPartType part{};
};
