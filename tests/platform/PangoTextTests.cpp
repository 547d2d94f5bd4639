/*
 * Measures and draws short paragraphs, checking glyph coverage, wrapping, damaged input and
 * colours. Sizes are compared with one another or with loose bounds, so no exact font widths are
 * needed.
 */
#include "platform/PangoText.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// Builds a paragraph of one span; a width of 0 leaves it unwrapped.
Paragraph Say(std::string text, float wrapWidth = 0)
{
    return {{{std::move(text), {}}}, {}, 30, wrapWidth, 0};
}

TEST(PangoText, HasGlyphsForEveryScriptAndWrapsIt)
{
    platform::PangoText device;
    for (const auto* text :
         {"Größe für alle Gäste", "Добро пожаловать в парк", "Chào mừng đến công viên", "ยินดีต้อนรับสู่สวนไดโนเสาร์",
          "欢迎来到恐龙乐园游玩", "恐竜パークへようこそ", "공룡 공원에 오신 것을 환영"}) {
        const TextMetrics wrapped = device.Measure(Say(text, 200));
        EXPECT_FALSE(wrapped.hasMissingGlyphs) << text;
        EXPECT_LE(wrapped.size.x, 200) << text;
        EXPECT_GT(wrapped.size.y, device.Measure(Say(text)).size.y) << text;
    }
    // A private-use code point, to show that the flag can be raised at all.
    EXPECT_TRUE(device.Measure(Say("\U0010FFF0")).hasMissingGlyphs);
}

TEST(PangoText, CountsTrailingSpacesAndSurvivesBrokenText)
{
    platform::PangoText device;
    EXPECT_GT(device.Measure(Say("a    ")).size.x, device.Measure(Say("a")).size.x + 20);
    // FF never occurs in UTF-8, and C3 opens a two-byte character that is cut off here.
    EXPECT_GT(device.Measure(Say("a\xFF\xC3")).size.x, 0);
}

TEST(PangoText, DrawsSpansInTheirColoursInsideTheOutline)
{
    Paragraph paragraph = Say("H");
    paragraph.spans.push_back({"H", Color::Hex(0xFF0000)});
    const auto pixels = platform::PangoText().Draw(paragraph, {WHITE, Color::Hex(0x0000FF), 3}, 2).sprite->Pixels();
    std::set<std::uint32_t> solid;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Skips the partly covered pixels at the edges, whose colours say little.
        if (pixels[i + 3] == 0xFF)
            solid.insert(pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]);
    }
    EXPECT_THAT(solid, testing::IsSupersetOf({0xFFFFFFu, 0xFF0000u, 0x0000FFu}));
}

} // namespace
