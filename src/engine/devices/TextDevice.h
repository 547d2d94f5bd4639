#pragma once

#include "engine/assets/Sprite.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <optional>

namespace engine {

struct Font {
    /// Best first, joined by commas. What none of them has is looked for in the system's other fonts.
    std::string families = "Quicksand,Noto Sans";
    /// A tag such as "ja" or "zh-TW". It picks among the regional forms of Chinese characters.
    std::string language = "en";

    bool operator==(const Font&) const = default;
};

struct TextSpan {
    std::string text;
    /// None is the colour of the whole text.
    std::optional<Color> color;
};

/// A text to be set. Its lengths are in any one unit.
struct Paragraph {
    std::vector<TextSpan> spans;
    Font font;
    float fontSize = 0;
    /// 0 breaks lines only at line feeds.
    float wrapWidth = 0;
    /// Of the lines among themselves: 0 left, 0.5 centred, 1 right.
    float alignment = 0;
};

struct TextMetrics {
    /// Trailing spaces count. A word that is longer than the wrap width sticks out.
    Vec2 size{};
    bool hasMissingGlyphs = false;
};

struct TextInk {
    Color color;
    Color outlineColor;
    float outlineWidth = 0;
};

struct TextPicture {
    SpritePtr sprite;
    /// Pixels between the picture's top left corner and that of the measured box, on both axes.
    int margin = 0;
};

/// Shapes and draws text. This one guesses widths from the kinds of characters, and draws nothing.
class TextDevice {
public:
    /// As a share of the font size, in every script.
    static constexpr float LINE_HEIGHT = 1.25f;

    virtual ~TextDevice() = default;

    virtual TextMetrics Measure(const Paragraph& paragraph);
    virtual TextPicture Draw(const Paragraph& /*paragraph*/, const TextInk& /*ink*/, float /*pixelsPerUnit*/)
    {
        return {};
    }
};

} // namespace engine
