/*
 * Declares a shop page whose buttons follow the centred skin: ShowOffersFor chooses among them,
 * and UnlockForFree, BuyBlindBox and Use carry out the taps.
 */
#pragma once

#include "economy/shop/ShopPage.h"
#include "engine/ui/Ui.h"
#include "playscreen/skins/GalleryPresenter.h"

class SkinPresenter;

/// The shop's page of skins: the gallery, and below it what can be done with the skin in its middle.
class SkinDialog : public ShopPage {
public:
    using SkinType = GalleryPresenter::SkinType;

    // Names of stored values. With another text the count of boxes bought would no longer be
    // found.
    struct Keys {
        static constexpr std::string_view UNLOCK_SKIN_WITH_DIAMOND_TIMES = "UnlockSkinWithDiamondTimes";
    };

    /// Of the first blind box.
    static constexpr std::int64_t unlockDiamondCount = 30;

    engine::Ref<GalleryPresenter> galleryPresenter;
    engine::Ref<engine::ui::Text> indexText;
    engine::Ref<engine::ui::Button> unlockButton;
    engine::Ref<engine::ui::Button> diamondButton;
    engine::Ref<engine::ui::Text> diamondButtonText;
    engine::Ref<engine::ui::Button> adButton;
    engine::Ref<engine::ui::Text> adButtonText;
    engine::Ref<engine::ui::Button> onlineButton;
    engine::Ref<engine::ui::Text> onlineButtonText;
    engine::Ref<engine::ui::Button> useButton;

    void DestroyAllCells() override;

private:
    void OnStart() override;
    void OnShown() override;

    SkinType WornSkin() const;
    void ClearOffers();
    // Adds to the handlers the button has, so ClearOffers must come first.
    void Offer(engine::ui::Button& button, engine::Action action);
    void ShowOffersFor(SkinType skin);
    void OfferFreeUnlock(SkinType skin);
    void OfferBlindBox();

    // Does not check the conditions itself; OfferFreeUnlock offers it only once they are met.
    void UnlockForFree(SkinType skin);
    void BuyBlindBox(std::int64_t price);
    void Use();

    // Belongs to the player's body, not to a gallery figure. Empty when OnStart finds no body or
    // no presenter on it.
    engine::Ref<SkinPresenter> characterSkinPresenter;
};
