/*
 * Fits a label's text to its rectangle and draws it as one cached picture. Setters go through
 * Change, which drops the cached setting and picture and invalidates the layout. The next reader
 * calls Fitted, which measures the text and, where allowed, shrinks the font. Paint draws that
 * setting into a picture and places it as a quad, drawing anew only when the setting, scale or
 * colour has changed.
 */
#include "engine/ui/Text.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RichText.h"

namespace engine::ui {
namespace {

/// The share of the font size by which a line may be higher than its box: that much of a line is blank.
constexpr float HEIGHT_SLACK = 0.25f;
constexpr float WIDTH_SLACK = 0.01f;
constexpr int SHRINK_SEARCH_STEPS = 5;
constexpr float LARGEST_FONT_PIXELS = 192;
constexpr float LARGEST_PICTURE_PIXELS = 4000;

struct DefaultFont {
    Font font;
};

TextDevice& Device()
{
    return *App().GetDevices().text;
}

} // namespace

template <class T>
Text& Text::Change(T& member, T value)
{
    if (member == value)
        return *this;
    member = std::move(value);
    setting.reset();
    picture.reset();
    Layout::InvalidateOn(Self());
    // A hugging label's preferred width bears on the row around it, so the parent is laid out
    // again too.
    if (hugsContent && Self().Parent())
        Layout::InvalidateOn(*Self().Parent());
    return *this;
}

Text& Text::SetText(std::string_view value)
{
    return Change(text, std::string(value));
}

std::string Text::PlainText() const
{
    std::string plain;
    for (const TextSpan& span : Compose(0).spans)
        plain += span.text;
    return plain;
}

Text& Text::SetRichText(bool value)
{
    return Change(richText, value);
}

const Font& Text::GetFont() const
{
    return font ? *font : Single<DefaultFont>().font;
}

Text& Text::SetFont(Font value)
{
    return Change(font, std::optional(std::move(value)));
}

Text& Text::SetFontSize(float value)
{
    return Change(fontSize, value);
}

Text& Text::SetAlignment(Vec2 value)
{
    return Change(alignment, value);
}

Text& Text::SetWrap(bool value)
{
    return Change(wrap, value);
}

Text& Text::SetShrinkLimit(float share)
{
    return Change(shrinkLimit, share);
}

Text& Text::SetHugsContent(bool value)
{
    return Change(hugsContent, value);
}

Text& Text::SetOutline(Color color, float width)
{
    return Change(outlineColor, color).Change(outlineWidth, width);
}

float Text::PreferredWidth() const
{
    return Device().Measure(Compose(0)).size.x;
}

float Text::PreferredHeight() const
{
    return SetAt(fontSize, GetRect().Size()).metrics.size.y;
}

bool Text::Overflows() const
{
    return !text.empty() && GetRect().Size() != Vec2(0) && !Fitted().Fits();
}

bool Text::Setting::Fits() const
{
    return metrics.size.x <= room.x + WIDTH_SLACK * paragraph.fontSize &&
           metrics.size.y <= room.y + HEIGHT_SLACK * paragraph.fontSize;
}

Paragraph Text::Compose(float wrapWidth) const
{
    return {richText ? ParseRichText(text) : std::vector{TextSpan{text, {}}}, GetFont(), fontSize, wrapWidth,
            alignment.x};
}

Text::Setting Text::SetAt(float size, Vec2 room) const
{
    // The wrap width has the same slack as Fits, so a line that fills it still counts as fitting.
    // A width of 0 means no wrapping.
    Paragraph paragraph = Compose(wrap && room.x > 0 ? room.x + WIDTH_SLACK * size : 0);
    paragraph.fontSize = size;
    const TextMetrics metrics = Device().Measure(paragraph);
    return {room, std::move(paragraph), metrics};
}

const Text::Setting& Text::Fitted() const
{
    const Vec2 room = GetRect().Size();
    // Changed properties have already cleared the setting through Change, which leaves only the
    // room to compare.
    if (setting && setting->room == room)
        return *setting;
    picture.reset();
    setting = SetAt(fontSize, room);
    if (setting->Fits() || shrinkLimit >= 1)
        return *setting;

    // Halves the gap between a size that fits and one that is too large. From 40 with a limit of
    // 0.5 it tries 20, then 30, then 35 if 30 fits or 25 if not. The setting holds the largest
    // size found to fit; if even the smallest is too large, the loop is skipped and that size
    // stays.
    float tooLarge = fontSize;
    setting = SetAt(fontSize * shrinkLimit, room);
    for (int step = 0; step < SHRINK_SEARCH_STEPS && setting->Fits(); ++step) {
        Setting trial = SetAt((setting->paragraph.fontSize + tooLarge) / 2, room);
        if (trial.Fits())
            setting = std::move(trial);
        else
            tooLarge = trial.paragraph.fontSize;
    }
    return *setting;
}

std::optional<Box> Text::PaintedBox() const
{
    if (text.empty())
        return std::nullopt;
    const Vec2 size = Fitted().metrics.size;
    // The alignment picks the same relative point in the rectangle and in the lines. Centred lines
    // of 100 by 20 start 50 to the left of that point and 10 above it.
    const Vec2 topLeft = GetRect().LocalBox().At(alignment) + size * (Align::TOP_LEFT - alignment);
    return Box{topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)};
}

void Text::Paint(Painter& painter)
{
    if (text.empty() || Alpha() <= 0)
        return;
    const Setting& fitted = Fitted();
    const Vec2 size = fitted.metrics.size;
    // Alpha is kept out of the picture and put on the quad, so a fade needs no new drawing.
    const Color color = Tint().WithAlpha(1);
    // Caps the picture's pixels per unit: a font of 48 allows at most 4, and a long text may allow
    // less.
    const float scale = std::min({painter.PictureScale(pictureScale), LARGEST_FONT_PIXELS / fitted.paragraph.fontSize,
                                  LARGEST_PICTURE_PIXELS / std::max(size.x, size.y)});
    if (!picture || scale != pictureScale || color != pictureColor) {
        // The outline shrinks with the font: a width of 2 at size 40 becomes 1 at a fitted 20.
        const TextInk ink{color, outlineColor, outlineWidth * fitted.paragraph.fontSize / fontSize};
        picture = Device().Draw(fitted.paragraph, ink, scale);
        pictureScale = scale;
        pictureColor = color;
    }
    if (!picture->sprite)
        return;

    // The margin is in picture pixels, so it is divided by the scale before it moves the corner
    // outwards.
    const float margin = static_cast<float>(picture->margin) / scale;
    const Box box = *PaintedBox();
    const Vec2 corner = painter.SnappedToPixel(Vec2(box.min.x - margin, box.max.y + margin));
    const Vec2 extent = Vec2(picture->sprite->Width(), picture->sprite->Height()) / scale;
    painter.Quad(picture->sprite, {corner - Vec2(0, extent.y), corner + Vec2(extent.x, 0)}, {{0, 0}, {1, 1}},
                 WHITE.WithAlpha(Alpha()));
}

WorldText::WorldText(std::string_view text, float fontSize) : Text(text, fontSize)
{
    wrap = false;
}

void WorldText::OnCreate()
{
    // With a size of zero, Overflows stays false. A rectangle that is already there keeps its
    // size.
    if (!Self().Get<Rect>())
        GetRect().SetSize({});
    if (!Self().Get<Canvas>())
        Self().Add<Canvas>(CanvasMode::World);
}

void SetDefaultFont(Font font)
{
    Single<DefaultFont>().font = std::move(font);
}

} // namespace engine::ui
