#pragma once

#include "engine/devices/TextDevice.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// Places within a box, for aligning, anchoring and pivots.
namespace Align {
inline constexpr Vec2 TOP_LEFT{0, 1};
inline constexpr Vec2 TOP{0.5f, 1};
inline constexpr Vec2 TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5f};
inline constexpr Vec2 CENTER{0.5f, 0.5f};
inline constexpr Vec2 RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 0};
inline constexpr Vec2 BOTTOM{0.5f, 0};
inline constexpr Vec2 BOTTOM_RIGHT{1, 0};
} // namespace Align

/// A label. It is shaped only when it is measured or drawn.
class Text : public Graphic {
public:
    explicit Text(std::string_view text = "", float fontSize = 30) : text(text), fontSize(fontSize) {}

    const std::string& GetText() const { return text; }
    Text& SetText(std::string_view value);
    /// What a reader sees: the text without its tags.
    std::string PlainText() const;
    /// Whether <color=#RRGGBB> and </color> are tags, as they are at first. Switch it off for texts from outside.
    Text& SetRichText(bool value);

    const Font& GetFont() const;
    Text& SetFont(Font value);
    float FontSize() const { return fontSize; }
    Text& SetFontSize(float value);
    /// One of `Align`; centred at first.
    Text& SetAlignment(Vec2 value);
    /// On at first.
    Text& SetWrap(bool value);
    /// Lets the font go down to that share of its size until the text fits. With 1, as at first, it never shrinks.
    Text& SetShrinkLimit(float share);
    /// With a flexible rectangle in a row, makes it take no more than its preferred width.
    Text& SetHugsContent(bool value);
    bool HugsContent() const { return hugsContent; }
    Text& SetOutline(Color color, float width);

    /// At full size and unwrapped, trailing spaces included.
    float PreferredWidth() const;
    /// At full size, wrapped to the rectangle's width.
    float PreferredHeight() const;
    /// The font size after shrinking.
    float FittedFontSize() const { return Fitted().paragraph.fontSize; }
    /// Whether it sticks out of its rectangle even after wrapping and shrinking. One of size zero is only a place.
    bool Overflows() const;
    bool HasMissingGlyphs() const { return Fitted().metrics.hasMissingGlyphs; }
    /// The box of the lines as they are set, which may be smaller than the rectangle or stick out of it.
    std::optional<Box> PaintedBox() const override;

private:
    friend class WorldText;

    struct Setting {
        Vec2 room{};
        Paragraph paragraph;
        TextMetrics metrics;

        bool Fits() const;
    };

    void Paint(Painter& painter) override;
    template <class T>
    Text& Change(T& member, T value);
    Paragraph Compose(float wrapWidth) const;
    Setting SetAt(float size, Vec2 room) const;
    const Setting& Fitted() const;

    std::string text;
    std::optional<Font> font;
    float fontSize;
    float shrinkLimit = 1;
    Vec2 alignment = Align::CENTER;
    bool richText = true;
    bool wrap = true;
    bool hugsContent = false;
    Color outlineColor;
    float outlineWidth = 0;

    mutable std::optional<Setting> setting;
    mutable std::optional<TextPicture> picture;
    Color pictureColor;
    float pictureScale = 0;
};

/// A text that stands in the world by itself, readable from -z. Its font size is in world units, and it does not wrap.
class WorldText : public Text {
public:
    explicit WorldText(std::string_view text = "", float fontSize = 1);

private:
    void OnCreate() override;
};

/// The font of every text that was given none. Set it before texts are shown.
void SetDefaultFont(Font font);

} // namespace engine::ui
