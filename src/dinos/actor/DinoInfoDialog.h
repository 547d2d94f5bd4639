/*
 * Declares the dialog for one dinosaur or one fossil, with one setter for each kind. Both setters
 * return a dialog reference, so a caller can fill the card and call Show in one expression. Show
 * and Dismiss use the scaling variants of the base dialog.
 */
#pragma once

#include "core/dialogs/BaseDialog.h"
#include "dinos/roster/DinoModel.h"

class DinoLevelIconPresenter;
namespace KRGame {
// Used here as a reference parameter, so a declaration is enough and the full definition need not
// be included.
struct FossilMetaModel;
}

/// The collection's card of one dinosaur or fossil, with the way to where it belongs.
class DinoInfoDialog : public BaseDialog {
public:
    engine::Ref<engine::ui::Image> dinoIcon;
    engine::Ref<DinoLevelIconPresenter> levelIcon;
    engine::Ref<engine::ui::Image> bgImage;
    // Counterpart of unlockBg, for the case that one does not cover.
    engine::SpritePtr normalBg;
    /// Behind a species that is not owned.
    engine::SpritePtr unlockBg;
    engine::Ref<engine::Object> bglight;
    engine::Ref<engine::Object> noSuitableNest;
    engine::Ref<engine::ui::Button> goHomeButton, settleButton, goToCloneButton, ridingButton;

    DinoInfoDialog& SetDinoModel(const KRGame::DinoPtr& dino);
    DinoInfoDialog& SetFossilModel(const KRGame::FossilMetaModel& fossil);
    void Show() override { ShowWithScale(); }
    void Dismiss() override { DismissWithScale(); }

private:
    void OnCreate() override;

    void HideOffers();
    void ShowPicture(engine::SpritePtr picture, bool isOwned);
    void Offer(engine::ui::Button& button, engine::Action action);
    void OfferTheWay(const KRGame::DinoPtr& dino);
    void Ride(const std::string& path);
    void DismissWithCollection();
};
