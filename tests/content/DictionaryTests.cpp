/*
 * Checks how a language's texts are merged from JSON files, written out again and compared with
 * another language's. Make files its JSON under the name shop.json, so a test that merges more
 * text gives a second name and can look for both in the error.
 */
#include "kit/Dictionary.h"

#include <gmock/gmock.h>

namespace content {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

Dictionary Make(const std::string& language, const std::string& json)
{
    Dictionary dictionary(language);
    dictionary.Merge("shop.json", json);
    return dictionary;
}

TEST(Dictionary, MergesFilesThatAgree)
{
    auto english = Make("en", R"({"ok": "OK", "buy": "Buy"})");
    english.Merge("map.json", R"({"ok": "OK", "go": "Go"})");
    // The keys come out sorted, and "ok" appears once because both files give it the same text.
    EXPECT_EQ(english.ToJson(), "{\n \"buy\": \"Buy\",\n \"go\": \"Go\",\n \"ok\": \"OK\"\n}\n");
}

TEST(Dictionary, RefusesTwoTextsForOneKey)
{
    auto english = Make("en", R"({"ok": "OK"})");
    EXPECT_THAT(
        [&] { english.Merge("map.json", R"({"ok": "Fine"})"); },
        ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("\"ok\""), HasSubstr("shop.json"), HasSubstr("map.json"))));
}

TEST(Dictionary, RefusesAFileThatIsNoFlatObjectOfTexts)
{
    // In order: a key given twice, a number, a nested object, an array at the top, and a key
    // without a value.
    for (const auto* json : {R"({"a": "x", "a": "y"})", R"({"a": 1})", R"({"a": {"b": "x"}})", R"(["x"])", R"({"a")"})
        EXPECT_THAT([&] { Make("en", json); }, ThrowsMessage<std::runtime_error>(HasSubstr("shop.json"))) << json;
}

TEST(Dictionary, ATranslationMustMatchTheOriginal)
{
    const auto english = Make("en", R"({"one": "Get _$$_", "two": "_$$0$$_ of _$$1$$_"})");
    // Placeholders may change places, as in "two", as long as the same ones are there.
    EXPECT_NO_THROW(Make("de", R"({"one": "_$$_ holen", "two": "von _$$1$$_: _$$0$$_"})").CheckAgainst(english));

    // The last case has as many placeholders as the original, so comparing their number would not
    // find it.
    const std::pair<std::string, std::string> faults[] = {
        {R"({"one": "_$$_"})", "de lacks \"two\""},
        {R"({"one": "_$$_", "two": "_$$0$$_ _$$1$$_", "three": ""})", "de has \"three\""},
        {R"({"one": "_$$0$$_", "two": "_$$0$$_ _$$1$$_"})", "de has other placeholders in \"one\""},
        {R"({"one": "_$$_", "two": "_$$0$$_ _$$0$$_"})", "de has other placeholders in \"two\""},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { Make("de", fault.first).CheckAgainst(english); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(fault.second)));
    }
}

} // namespace
} // namespace content
