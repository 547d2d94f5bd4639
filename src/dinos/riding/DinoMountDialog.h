#pragma once

#include "dinos/riding/DinoMountGalleryPresenter.h"
#include "economy/shop/ShopPage.h"
#include "engine/ui/Ui.h"

/// The shop's page of mounts: the gallery, and a button that rides or buys the one in its middle.
class DinoMountDialog : public ShopPage {
public:
    engine::Ref<DinoMountGalleryPresenter> galleryPresenter;
    engine::Ref<engine::ui::Text> indexText;
    engine::Ref<engine::ui::Button> useButton;
    engine::Ref<engine::ui::Button> diamondButton;
    engine::Ref<engine::ui::Text> diamondButtonText;
    /// Says that hatching more species lists more mounts; it goes once every mount is listed.
    engine::Ref<engine::ui::Text> hintText;

    /// Now, or as soon as the cells are there.
    void ScrollToCell(const std::string& key);
    void DestroyAllCells() override { galleryPresenter->DestroyAllCell(); }

private:
    void OnCreate() override;
    void OnShown() override;
    void ShowOffersFor(const std::string& key);
    void Buy();
    void Ride();

    /// The key of the mount in the middle, or of the one that is to come there.
    std::string centred;
};
