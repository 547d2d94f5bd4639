/*
 * Looks up the image and sprite once on creation, so a later change of `adIconType` has no effect,
 * and applies them whenever the object is enabled.
 */
#include "services/ads/ADIconPresenter.h"

#include "core/catalogues/SpriteManager.h"
#include "engine/ui/Image.h"

void ADIconPresenter::OnCreate()
{
    adIcon = Self().Get<engine::ui::Image>();
    const auto& sprites = SpriteManager::Instance();
    icon = adIconType == ADIconType::Orange ? sprites.OrangeAdIcon() : sprites.WhiteAdIcon();
}

void ADIconPresenter::OnEnable()
{
    if (!adIcon)
        return;
    adIcon->SetKeepAspect(true);
    adIcon->SetSprite(icon);
}
