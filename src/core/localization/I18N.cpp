/*
 * Gives static access to the texts of the one `LocalizationManager`, which does the lookups.
 */
#include "core/localization/I18N.h"

#include "core/localization/LocalizationManager.h"

using ZOKA::Global::Localization::LocalizationManager;

std::string I18N::Text(std::string_view key)
{
    return LocalizationManager::Instance().GetLocalizedValue(key);
}

std::string I18N::Text(std::string_view key, std::string_view textIfMissing)
{
    return LocalizationManager::Instance().GetLocalizedValue(key, textIfMissing);
}

std::optional<std::string> I18N::OptionalText(std::string_view key)
{
    // The manager's own missing text serves as the mark of failure, so an entry with exactly that
    // text also counts as missing. An empty entry is still returned.
    std::string text = Text(key, LocalizationManager::MISSING_TEXT_STRING);
    if (text == LocalizationManager::MISSING_TEXT_STRING)
        return std::nullopt;
    return text;
}

std::string I18N::TextWithArgs(std::string_view key, const std::vector<std::string>& args)
{
    return LocalizationManager::Instance().GetLocalizedValueWithArgs(key, args);
}
