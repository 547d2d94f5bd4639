/*
 * Sets the text only when there is both a label and a key; the font adjustment is called in either
 * case.
 */
#include "core/localization/LocalizedText.h"

#include "core/helpers/BaseExtension.h"
#include "core/localization/I18N.h"
#include "engine/ui/Text.h"

void LocalizedText::OnEnable()
{
    auto* label = Self().Get<engine::ui::Text>();
    if (label && !key.empty())
        label->SetText(I18N::Text(key));
    ZOKA::Utility::BaseExtension::AdjustLocalizableFont(label);
}
