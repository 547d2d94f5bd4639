/*
 * Turns the system's language preferences into one row of a fixed table, and takes from that row
 * the default font and the dictionary to load. OnCreate does this in a set order, since the font
 * and the texts both depend on the language chosen first. Lookups then read the loaded map; a key
 * that is not in it gives a fixed sentence. Placeholders are filled by plain text replacement
 * after the lookup.
 */
#include "core/localization/LocalizationManager.h"

#include "core/helpers/BaseExtension.h"
#include "core/helpers/BaseUtilities.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Text.h"

namespace ZOKA::Global::Localization {
namespace {

using Lang = LocalizationManager::Lang;

struct Language {
    Lang lang;
    std::string_view file;
    /// For the letters that the game's own font lacks.
    std::string_view fontFamily;
    /// What a system's language tag may begin with.
    std::array<std::string_view, 3> prefixes;

    // Case matters here, so the tag has to be in lower case already, as ChooseLang makes it.
    bool Matches(std::string_view tag) const
    {
        // Unfilled slots are empty strings, and every tag starts with an empty string: without the
        // check the "zh" row would claim "en-us".
        return std::ranges::any_of(prefixes, [tag](auto prefix) { return !prefix.empty() && tag.starts_with(prefix); });
    }
};

/// Tried from the top, so traditional Chinese has to come before the rest of "zh".
constexpr Language LANGUAGES[] = {
    {Lang::ZH_HANT, "zh-Hant", "Noto Sans CJK TC", {"zh-hant", "zh-tw", "zh-hk"}},
    {Lang::ZH, "zh-Hans", "Noto Sans CJK SC", {"zh"}},
    {Lang::JA, "ja", "Noto Sans CJK JP", {"ja", "jp"}},
    {Lang::KO, "ko", "Noto Sans CJK KR", {"ko"}},
    {Lang::TH, "th", "Noto Sans Thai", {"th"}},
    {Lang::VI, "vi", "", {"vi"}},
    {Lang::EN, "en", "", {"en"}},
    {Lang::RU, "ru", "", {"ru"}},
    {Lang::ES, "es", "", {"es"}},
    {Lang::PT, "pt", "", {"pt"}},
    {Lang::DE, "de", "", {"de", "ge"}},
    {Lang::FR, "fr", "", {"fr"}},
    {Lang::IT, "it", "", {"it"}},
};

const Language& LanguageOf(Lang lang)
{
    // Every Lang needs its row in LANGUAGES, because the search result is dereferenced without a
    // test for the end.
    return *std::ranges::find(LANGUAGES, lang, &Language::lang);
}

engine::Font FontOf(const Language& language)
{
    engine::Font font;
    // Appended after a comma, so the families that a new Font starts with stay ahead of this one.
    if (!language.fontFamily.empty())
        font.families += fmt::format(",{}", language.fontFamily);
    font.language = language.file;
    return font;
}

} // namespace

std::string_view DescriptionOf(Lang lang)
{
    return LanguageOf(lang).file;
}

Lang LocalizationManager::ChooseLang(std::string_view preferredLanguages)
{
    // The order of the tags outweighs that of the table: "fr-FR,zh-TW" is lowered and split, and
    // "fr-fr" gives FR before "zh-tw" is looked at. "zh-cn" fails the ZH_HANT row and lands on ZH.
    for (const auto& tag : engine::Split(engine::ToLower(preferredLanguages), ',')) {
        for (const Language& language : LANGUAGES) {
            if (language.Matches(tag))
                return language.lang;
        }
    }
    return Lang::EN;
}

std::string LocalizationManager::FillPlaceholders(std::string text, const std::vector<std::string>& args)
{
    // A single argument goes with the bare "_$$_"; a numbered "_$$0$$_" is left untouched in this
    // case.
    if (args.size() == 1)
        return engine::ReplaceAll(std::move(text), PLACE_HOLDER_KEY, args.front());
    // With two or more, numbering starts at 0: {"Ann", "3"} turns "_$$0$$_ has _$$1$$_" into "Ann
    // has 3". Without arguments the text comes back unchanged.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto placeholder = fmt::format("{}{}{}", PLACE_HOLDER_PREFIX_KEY, i, PLACE_HOLDER_SUFFIX_KEY);
        text = engine::ReplaceAll(std::move(text), placeholder, args[i]);
    }
    return text;
}

void LocalizationManager::OnCreate()
{
    currentLang = ChooseLang(Utility::BaseUtilities::GetSystemPreferedLanguages());
    currentFont = FontOf(LanguageOf(currentLang));
    engine::ui::SetDefaultFont(currentFont);
    localizedText = engine::ReadJsonAsset<decltype(localizedText)>("Localization/" +
                                                                   Utility::BaseExtension::ToDescription(currentLang));
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key)
{
    // emplace succeeds only on the first miss of a key, so a label that asks again and again
    // reports it once.
    if (!localizedText.contains(key) && missedKeys.emplace(key).second)
        engine::ReportFailure(std::make_exception_ptr(engine::ContentGap(fmt::format("missing text \"{}\"", key))));
    return GetLocalizedValue(key, MISSING_TEXT_STRING);
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key, std::string_view textIfMissing) const
{
    const auto found = localizedText.find(key);
    return found == localizedText.end() ? std::string(textIfMissing) : found->second;
}

std::string LocalizationManager::GetLocalizedValueWithArgs(std::string_view key, const std::vector<std::string>& args)
{
    return FillPlaceholders(GetLocalizedValue(key), args);
}

} // namespace ZOKA::Global::Localization
