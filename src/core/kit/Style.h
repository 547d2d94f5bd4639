#pragma once

#include "core/kit/Place.h"

namespace kit {

namespace Palette {
inline constexpr auto CARD = engine::Color::Hex(0xFFF6E3);
inline constexpr auto INK = engine::Color::Hex(0x4A3426);
inline constexpr auto SOFT_INK = engine::Color::Hex(0x8C6F58);
inline constexpr auto CONFIRM = engine::Color::Hex(0x58C244);
/// Dark enough to be read on a card: "#2F9A2C" in a colour tag.
inline constexpr auto GAIN = engine::Color::Hex(0x2F9A2C);
inline constexpr auto VIDEO = engine::Color::Hex(0xFF9F2E);
inline constexpr auto COIN = engine::Color::Hex(0xFFC93C);
inline constexpr auto DIAMOND = engine::Color::Hex(0x4FC3F7);
inline constexpr auto REFUSAL = engine::Color::Hex(0xF0564A);
inline constexpr auto RARE = engine::Color::Hex(0xB57BEE);
inline constexpr auto SEA = engine::Color::Hex(0x3EC1D3);
inline constexpr auto SAND = engine::Color::Hex(0xF2D9A0);
inline constexpr auto DIMMING = engine::Color::Hex(0x14232B, 0.62f);
} // namespace Palette

/// The colour of a button.
enum class Tone { Confirm, Video, Diamond, Refusal, Coin, Rare, Plain, Disabled };

/// The face of a panel.
enum class Surface {
    /// Raised and white: a row or cell on a card.
    Tile,
    /// Sunk into a card: behind a list, an icon or a figure.
    Well,
    /// A tile that is chosen, or ready to be claimed.
    Gold,
    Green,
    Blue,
    Purple,
    /// A tile that is locked or spent.
    Muted,
    /// Translucent ink, for white text over the world.
    Dark,
    /// Pure white, to be tinted.
    Flat,
};

/// Any tone's sprite can be swapped onto any button, and any surface's onto any panel.
engine::SpritePtr SpriteOf(Tone tone);
engine::SpritePtr SpriteOf(Surface surface);
/// `icon` is an address, or the name of one of UI/Icons. Null for an empty one.
engine::SpritePtr IconSprite(std::string_view icon);

/// The marks of an advertisement: white on a video button's colour, orange on a plain one.
inline constexpr std::string_view VIDEO_ICON = "Icons/whiteAdIcon";
inline constexpr std::string_view ORANGE_VIDEO_ICON = "Icons/orangeAdIcon";

struct TextStyle {
    float size = 28;
    engine::Color color = Palette::INK;
    /// Clear for none.
    engine::Color outline = engine::CLEAR;
    Vec2 alignment = ui::Align::CENTER;

    constexpr TextStyle Sized(float value) const { return {value, color, outline, alignment}; }
    constexpr TextStyle Colored(engine::Color value) const { return {size, value, outline, alignment}; }
    constexpr TextStyle Aligned(Vec2 value) const { return {size, color, outline, value}; }
    constexpr TextStyle Left() const { return Aligned(ui::Align::LEFT); }
    constexpr TextStyle Right() const { return Aligned(ui::Align::RIGHT); }
};

// On a card.
inline constexpr TextStyle HEADING{36};
inline constexpr TextStyle BODY{28};
inline constexpr TextStyle NOTE{24, Palette::SOFT_INK};
// Over the world, a backdrop or a picture.
inline constexpr TextStyle OUTLINED{32, engine::WHITE, Palette::INK};
inline constexpr TextStyle BANNER{64, Palette::COIN, Palette::INK};

/// Gives a label the style, and lets it shrink to fit.
ui::Text& Restyle(ui::Text& label, const TextStyle& style);

/// What a label says: a text as it stands, or `Key("settings")`.
struct Words {
    Words(const char* text = "") : text(text) {}
    Words(std::string_view text) : text(text) {}
    Words(std::string text) : text(std::move(text)) {}

    std::string text;
    bool isKey = false;
};

/// A text of the dictionary. The label is set from it whenever it is shown, so use it only for labels that never
/// change.
Words Key(std::string_view key);

} // namespace kit
