/*
 * Declares the coin page and its cells, whose references the template fills and Refresh reads.
 */
#pragma once

#include "economy/shop/ShopPage.h"
#include "economy/shop/StoreManager.h"
#include "engine/ui/Ui.h"

struct CoinCell {
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Text> priceText;
    engine::Ref<engine::ui::Text> coinCountText;

    engine::ui::Button* Button() const { return button.Get(); }
    engine::ui::Text* PriceText() const { return priceText.Get(); }
    engine::ui::Text* CoinCountText() const { return coinCountText.Get(); }
};

/// The page that exchanges diamonds for coins.
class CoinDialog : public ShopPage {
public:
    // The length comes from the pack table, so a fifth pack there would bring a fifth cell and
    // tile.
    std::array<CoinCell, StoreManager::IAPCoinModels.size()> coinCells;

    void Refresh();

private:
    void OnCreate() override;
    void OnShown() override;
};
