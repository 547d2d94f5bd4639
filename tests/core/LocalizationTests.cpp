/*
 * Checks which language file a list of preferred languages leads to, how placeholders are filled
 * and when a missing text counts as a failure. The tests call static functions and compare plain
 * values.
 */
#include "core/localization/I18N.h"
#include "core/localization/LocalizationManager.h"

#include "support/EngineTest.h"

using ZOKA::Global::Localization::LocalizationManager;
using Localization = EngineTest;

TEST_F(Localization, TheFirstKnownLanguageIsChosen)
{
    // The first known entry wins: nl is passed over for fr, and en is left when none is known.
    // Chinese without a script goes by its region, so HK gives zh-Hant and CN gives zh-Hans.
    const std::pair<const char*, const char*> cases[] = {
        {"de-DE,en-US", "de"}, {"pt-BR", "pt"},      {"nl-NL,fr-FR", "fr"},     {"zh-Hant-TW", "zh-Hant"},
        {"zh-HK", "zh-Hant"},  {"zh-CN", "zh-Hans"}, {"zh-Hans-CN", "zh-Hans"}, {"jp", "ja"},
        {"ge", "de"},          {"", "en"},           {"nl,sv", "en"},           {"en-GB,ko", "en"},
    };
    for (const auto& [preferred, file] : cases)
        EXPECT_EQ(DescriptionOf(LocalizationManager::ChooseLang(preferred)), file) << preferred;
}

TEST_F(Localization, PlaceholdersDependOnTheNumberOfArguments)
{
    // One argument fills both bare marks and leaves the numbered ones; two arguments do the
    // reverse.
    const std::string text = "_$$_ _$$0$$_ _$$1$$_ _$$_";
    EXPECT_EQ(LocalizationManager::FillPlaceholders(text, {}), text);
    EXPECT_EQ(LocalizationManager::FillPlaceholders(text, {"a"}), "a _$$0$$_ _$$1$$_ a");
    EXPECT_EQ(LocalizationManager::FillPlaceholders(text, {"a", "b"}), "_$$_ a b _$$_");
}

TEST_F(Localization, OnlyARequiredTextIsMissed)
{
    EXPECT_EQ(I18N::OptionalText("retry"), "Retry");
    EXPECT_EQ(I18N::OptionalText("no_such_key"), std::nullopt);
    EXPECT_EQ(I18N::Text("no_such_key", "instead"), "instead");
    // Neither an optional lookup nor one with a fallback may record a failure.
    EXPECT_THAT(TakeFailures(), testing::IsEmpty());
    EXPECT_EQ(I18N::Text("no_such_key"), "Localized text not found.");
    EXPECT_EQ(TakeFailures().size(), 1);
}
