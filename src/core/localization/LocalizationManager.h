#pragma once

#include "core/base/SingletonMono.h"
#include "engine/devices/TextDevice.h"

#include <map>
#include <set>

namespace ZOKA::Global::Localization {

/// Chooses the language from the system's preferences, once, and holds its texts.
class LocalizationManager : public Utility::SingletonMono<LocalizationManager> {
public:
    enum class Lang { EN, ZH, JA, KO, ZH_HANT, RU, ES, PT, DE, FR, IT, TH, VI };

    static constexpr std::string_view MISSING_TEXT_STRING = "Localized text not found.";
    static constexpr std::string_view PLACE_HOLDER_KEY = "_$$_";
    static constexpr std::string_view PLACE_HOLDER_PREFIX_KEY = "_$$";
    static constexpr std::string_view PLACE_HOLDER_SUFFIX_KEY = "$$_";

    /// The first of the comma-separated tags that the game speaks, or else English.
    static Lang ChooseLang(std::string_view preferredLanguages);
    /// `text` with its placeholders replaced.
    static std::string FillPlaceholders(std::string text, const std::vector<std::string>& args);

    Lang CurrentLang() const { return currentLang; }
    std::string GetLocalizedValue(std::string_view key);
    std::string GetLocalizedValue(std::string_view key, std::string_view textIfMissing) const;
    std::string GetLocalizedValueWithArgs(std::string_view key, const std::vector<std::string>& args);
    // One font serves every kind of label.
    const engine::Font& JudgeFont() const { return currentFont; }
    const engine::Font& JudgeFontAsset() const { return currentFont; }

private:
    void OnCreate() override;

    Lang currentLang = Lang::EN;
    std::map<std::string, std::string, std::less<>> localizedText;
    std::set<std::string> missedKeys;
    engine::Font currentFont;
};

/// The name of the language's dictionary.
std::string_view DescriptionOf(LocalizationManager::Lang lang);

} // namespace ZOKA::Global::Localization
