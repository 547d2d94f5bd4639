/*
 * A close-up dialog that holds one bonus kind and its coin amount from Initialize until the player
 * claims or closes.
 */
#pragma once

#include "economy/pickups/ThrowItemManager.h"
#include "playscreen/camera/CloseUpDialog.h"

/// Offers a bonus item's coins for a video.
class ThrowItemDialog : public CloseUpDialog {
public:
    engine::Ref<engine::ui::Button> adButton;
    engine::Ref<engine::ui::Text> coinText;

    // Call before each Show; it returns the dialog so that the two can be chained.
    ThrowItemDialog& Initialize(double coins, ThrowItemManager::Bonus bonus);
    void Show() override;

private:
    void OnCreate() override;
    void Claim();
    void Report(const char* label) const;

    ThrowItemManager::Bonus type{};
    double rewardCoin = 0;
};
