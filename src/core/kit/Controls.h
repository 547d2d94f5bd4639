#pragma once

#include "core/kit/Pieces.h"

// Things to touch. Each takes touches over at least 80 units, however small it is drawn.
namespace kit {
namespace detail {

void DressButton(ui::Button& button, Tone tone, const Words& words, std::string_view icon);
void EnsureTouchSize(ui::Widget& widget);

} // namespace detail

/// A chunky button, usually 88 to 104 high, with an optional icon before its text: "Coin", "Diamond", `VIDEO_ICON`.
template <std::derived_from<ui::Button> T = ui::Button>
T& Button(Parent parent, std::string_view name, const Place& place, Tone tone, const Words& words = {},
          std::string_view icon = "")
{
    T& button = Group(parent, name, place).Self().Add<T>();
    detail::DressButton(button, tone, words, icon);
    return button;
}

/// Puts a small line above a button's text, as "Upgrade" above a price. It needs a height of 100 or more.
ui::Text& AddCaption(ui::Button& button, const Words& words = {});
/// Recolours a chunky button with its texts.
void SetTone(ui::Button& button, Tone tone);
/// The child "Label" of a button, at any depth. Throws when there is none.
ui::Text& LabelOf(Parent button);
/// Likewise its "Icon", which is inactive on a chunky button that was given none.
ui::Image& IconOf(Parent button);

/// A picture that is a button; `GetImage()` is the picture.
ui::Button& IconButton(Parent parent, std::string_view name, const Place& place, std::string_view icon);
/// An icon on a cream tile, with an optional word across its lower edge: a button of the HUD.
ui::Button& TileButton(Parent parent, std::string_view name, const Place& place, std::string_view icon,
                       const Words& words = {});
/// A text that is a button, as "No, thanks" or a link.
ui::Button& TextButton(Parent parent, std::string_view name, const Place& place, const Words& words,
                       const TextStyle& style = NOTE);
/// The round red cross, named "CloseButton".
ui::Button& CloseButton(Parent parent, const Place& place);
/// Makes a button of any piece: a tile, a row, a group.
ui::Button& Tappable(Parent piece);

ui::Slider& Slider(Parent parent, std::string_view name, const Place& place, engine::Color color = Palette::CONFIRM);
ui::TextInput& TextField(Parent parent, std::string_view name, const Place& place);

} // namespace kit
