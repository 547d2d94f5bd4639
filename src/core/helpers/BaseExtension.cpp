/*
 * Asks the shared LocalizationManager for its font and sets that font on the label it is given.
 */
#include "core/helpers/BaseExtension.h"

#include "core/localization/LocalizationManager.h"
#include "engine/ui/Text.h"

namespace ZOKA::Utility::BaseExtension {

void AdjustLocalizableFont(engine::ui::Text* label)
{
    if (label)
        label->SetFont(Global::Localization::LocalizationManager::Instance().JudgeFont());
}

} // namespace ZOKA::Utility::BaseExtension
