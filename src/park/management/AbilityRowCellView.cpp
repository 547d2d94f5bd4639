/*
 * Draws one bonus from its model and the manager's computed next level, and buys that level on a
 * tap. A purchase changes the model in place, so Buy only has to call Refresh again on the same
 * reference.
 */
#include "park/management/AbilityRowCellView.h"

#include "core/catalogues/SpriteManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/helpers/GameHelper.h"
#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "core/localization/I18N.h"
#include "park/management/ManagementCenterManager.h"

using namespace KRGame;

void AbilityRowCellView::Refresh(ManagementCenterModel& model)
{
    const auto& manager = Hub().ManagementCenterManager();
    levelText->SetText(std::to_string(model.Level));
    if (auto sprite = SpriteManager::Instance().ManagementIcons().ValueOr(engine::NameOf(model.CurrentAbilityType)))
        icon->SetSprite(std::move(sprite));
    description->SetText(I18N::Text(model.DescriptionKey));

    const auto next = manager.NextModelFor(model);
    // Level 2 of 5 fills 0.4 of the bar; the casts keep integer division from giving 0. With no
    // next level the bar is full.
    slider->SetValue(next ? static_cast<float>(model.Level) / static_cast<float>(manager.MaxLevelFor(model)) : 1);
    button->Self().SetActive(next.has_value());
    std::string bonus = fmt::format("<color=#8B3D2A>+{}%</color>", model.Bonus);
    if (next) {
        bonus += fmt::format("<color=#15B60A>({}%)</color>", next->Bonus);
        buttonText->SetText(KrHelper::DisplayCoin(static_cast<double>(next->UnlockPrice)));
        // Refresh runs again after a purchase, so without the clear one tap would buy several
        // times.
        button->onClick.Clear();
        button->onClick.Add(*this, [this, &model] { Buy(model); });
    }
    sliderText->SetText(bonus);
}

void AbilityRowCellView::Buy(ManagementCenterModel& model)
{
    if (Hub().ManagementCenterManager().UpgradeForNextLevel(model)) {
        GameHelper::PlayClickSoundAndVibration();
        Refresh(model);
    } else {
        ShowToast("error_diamond_not_enough");
        GameHelper::PlayClickErrorSoundAndVibration();
    }
}
