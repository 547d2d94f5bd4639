/*
 * Builds the kit's touchable controls out of its plain pieces. Most builders draw a piece, add a
 * button or input to it and widen its touch area. Children get fixed names, "Face", "Label",
 * "Icon" and "Caption", by which later calls find them again, so a renamed child has to be renamed
 * in those lookups too. A button's tone is not stored: it lives in the sprite, and AddCaption
 * recovers it from there.
 */
#include "core/kit/Controls.h"

namespace kit {
namespace {

constexpr float SMALLEST_TOUCH_SIZE = 80;
constexpr float BUTTON_BORDER = 36;
/// The height of a button's darker lower edge.
constexpr float LIP = 9;
constexpr float CAPTION_HEIGHT = 30;
// AddCaption searches this list, so a new tone has to be added here as well as to StyleOn.
constexpr std::array ALL_TONES{Tone::Confirm, Tone::Video, Tone::Diamond, Tone::Refusal,
                               Tone::Coin,    Tone::Rare,  Tone::Plain,   Tone::Disabled};

// Coloured tones get white text with an outline in a dark shade of their own. Plain, and any tone
// without a case, gets the body style.
TextStyle StyleOn(Tone tone, float size)
{
    const auto white = [size](std::uint32_t outline) {
        return TextStyle{size, engine::WHITE, engine::Color::Hex(outline)};
    };
    switch (tone) {
    case Tone::Confirm: return white(0x27741F);
    case Tone::Video: return white(0xA8530A);
    case Tone::Diamond: return white(0x17699E);
    case Tone::Refusal: return white(0x962820);
    case Tone::Coin: return white(0x9A6208);
    case Tone::Rare: return white(0x64379B);
    case Tone::Disabled: return white(0x746C63);
    case Tone::Plain: break;
    }
    return BODY.Sized(size);
}

// Searches at any depth. When nothing is found, At is left to raise the error for the missing
// name.
template <class T>
T& PartOf(const engine::Object& whole, std::string_view name)
{
    const engine::Object* part = whole.FindDescendant(name);
    return (part ? *part : whole.At(name)).Require<T>();
}

} // namespace

void detail::EnsureTouchSize(ui::Widget& widget)
{
    // A side of no length is still waiting for its row or column.
    const Vec2 size = widget.GetRect().Size();
    // Each side gets half of what is lacking: 50 by 100 gives margins of 15 and 0. The last factor
    // clears the margin of a side of no length, which would otherwise get 40. The size is read
    // once, so a piece resized later needs another call.
    widget.SetTouchMargin(glm::max((SMALLEST_TOUCH_SIZE - size) / 2.0f, 0.0f) * Vec2(glm::greaterThan(size, Vec2(0))));
}

void detail::DressButton(ui::Button& button, Tone tone, const Words& words, std::string_view icon)
{
    AddSliced(button, SpriteOf(tone), BUTTON_BORDER);
    EnsureTouchSize(button);
    // A height of 88 gives about 33 and a height of 100 gives 38, the upper limit; below about 68
    // the text stays at 26.
    const float fontSize = std::clamp(button.GetRect().Height() * 0.38f, 26.0f, 38.0f);
    const auto face = Amount(button, "Face", Fill({16, 5, 16, 4 + LIP}), icon, words, StyleOn(tone, fontSize));
    // The icon is made even when there is none to show, so IconOf still finds it and a caller can
    // switch it on later.
    face.icon.Self().SetActive(!icon.empty());
}

ui::Text& AddCaption(ui::Button& button, const Words& words)
{
    // Moves the face down to make room: on a button 100 high, 36 above and 13 below leave it 51.
    Put(button.Self().At("Face"), Fill({16, 6 + CAPTION_HEIGHT, 16, 4 + LIP}));
    auto& caption = Label(button, "Caption", TopBand(8, CAPTION_HEIGHT, 16), words);
    for (const Tone tone : ALL_TONES) {
        // The sprite tells the tone. On a button with some other sprite the caption keeps the
        // label's default style.
        if (SpriteOf(tone) == button.GetImage().GetSprite())
            Restyle(caption, StyleOn(tone, NOTE.size));
    }
    return caption;
}

void SetTone(ui::Button& button, Tone tone)
{
    button.GetImage().SetSprite(SpriteOf(tone));
    // Each text keeps its own size and changes only its colours. A part that is absent, as the
    // caption often is, is passed over.
    for (const auto* name : {"Face/Label", "Caption"}) {
        if (const engine::Object* part = button.Self().Find(name)) {
            auto& label = part->Require<ui::Text>();
            Restyle(label, StyleOn(tone, label.FontSize()));
        }
    }
}

ui::Text& LabelOf(Parent button)
{
    return PartOf<ui::Text>(button.object, "Label");
}

ui::Image& IconOf(Parent button)
{
    return PartOf<ui::Image>(button.object, "Icon");
}

ui::Button& IconButton(Parent parent, std::string_view name, const Place& place, std::string_view icon)
{
    return Tappable(Icon(parent, name, place, icon));
}

ui::Button& TileButton(Parent parent, std::string_view name, const Place& place, std::string_view icon,
                       const Words& words)
{
    auto& tile = detail::AddSliced(Group(parent, name, place), SpriteOf(Tone::Plain), BUTTON_BORDER);
    Icon(tile, "Icon", Fill({9, 7, 9, 6 + LIP}), icon);
    // The negative offsets let the word hang over the tile's lower edge and sides.
    Label(tile, "Label", BottomBand(-10, CAPTION_HEIGHT, -8), words, OUTLINED.Sized(22));
    return Tappable(tile);
}

ui::Button& TextButton(Parent parent, std::string_view name, const Place& place, const Words& words,
                       const TextStyle& style)
{
    auto& area = Group(parent, name, place);
    Label(area, "Label", Fill(), words, style);
    return Tappable(area);
}

ui::Button& CloseButton(Parent parent, const Place& place)
{
    return IconButton(parent, "CloseButton", place, "UI/Kit/Close");
}

// The button goes onto the piece's own object, and the touch area is measured now, so the piece
// should have its size by this point.
ui::Button& Tappable(Parent piece)
{
    auto& button = piece.object.Add<ui::Button>();
    detail::EnsureTouchSize(button);
    return button;
}

ui::Slider& Slider(Parent parent, std::string_view name, const Place& place, engine::Color color)
{
    auto& slider = ProgressBar(parent, name, place, color);
    slider.SetInteractable(true);
    slider.SetBlocksTouches(true);
    detail::EnsureTouchSize(slider);
    // Track and handle are sized from the height at this moment, so `place` must already give one.
    // A bar 20 high gets a track inset by 10 at both ends and a handle 34 across.
    const float height = slider.GetRect().Height();
    auto& track = Group(slider, "HandleArea", Fill({height / 2, 0}));
    auto& handle = Capsule(track, "Handle", Sized(1.7f * height, 1.7f * height), Palette::INK);
    Capsule(handle, "Face", Fill(4), engine::WHITE);
    slider.SetHandleRect(handle.GetRect());
    return slider;
}

ui::TextInput& TextField(Parent parent, std::string_view name, const Place& place)
{
    auto& well = Panel(parent, name, place, Surface::Well);
    // The input sits on the well and edits the label inside it, so a touch anywhere on the well
    // reaches the field.
    auto& field = well.Self().Add<ui::TextInput>(Label(well, "Label", Fill({20, 4}), "", BODY.Left()));
    detail::EnsureTouchSize(field);
    return field;
}

} // namespace kit
