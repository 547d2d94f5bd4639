#pragma once

#include "engine/scene/Object.h"

namespace engine {
class Renderer;
}
namespace engine::ui {
class Text;
}
namespace KRGame {
struct GroundItemModel;
}

/// The sign at a plot's zone: what is left to pay, or what holds the plot back.
class PriceBoardPresenter : public engine::Component {
public:
    engine::Ref<engine::ui::Text> priceText;
    engine::Ref<engine::Object> coinSprite;
    engine::Ref<engine::Object> parcelSprite;
    engine::Ref<engine::Object> levelSprite;
    engine::Ref<engine::Object> groundLv2Sprite;
    engine::Ref<engine::Object> buildingSprite;
    engine::Ref<engine::Object> diamondSprite;
    /// The zone that is shown and hidden with the board, if any.
    engine::Ref<engine::Object> priceBoardTrigger;

    void RefreshModelForUnlockLv1(const KRGame::GroundItemModel* target);
    void RefreshModelForUnlockLv2(const KRGame::GroundItemModel& model);
    /// Shows the price with that one of the icons, or hides board and zone when nothing is left to pay.
    void ShowPrice(const engine::Object* icon, double priceLeft);
    /// Whether it shows a price in coins, which standing on its mark pays.
    bool AsksForCoins() const { return coinSprite->IsActive() || groundLv2Sprite->IsActive(); }

private:
    void Show(const engine::Object* icon, std::string_view text);
    void SetShown(bool shown);
};

/// Adds a board that stands on `localPosition`, facing the camera.
PriceBoardPresenter& AddPriceBoard(engine::Object& parent, std::string_view name, engine::Vec3 localPosition);
/// Tells the board's bubble which mark its price is for, so that other signs keep off that mark.
void StandOver(PriceBoardPresenter& board, engine::Renderer& mark);
