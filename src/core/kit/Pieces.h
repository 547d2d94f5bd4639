#pragma once

#include "core/kit/Style.h"

// Things to look at. Each function adds a named child to `parent`, over those that were added before.
namespace kit {

/// Wraps, and then shrinks, to stay inside its place.
ui::Text& Label(Parent parent, std::string_view name, const Place& place, const Words& words = {},
                const TextStyle& style = BODY);
/// A label that grows as high as its text needs, for a column or a scroll list.
ui::Text& Paragraph(Parent parent, std::string_view name, const Words& words = {}, const TextStyle& style = BODY);

/// Keeps its aspect, and shows nothing while it has no sprite. For `icon`, see `IconSprite`.
ui::Image& Icon(Parent parent, std::string_view name, const Place& place, std::string_view icon = "");
/// A plain rectangle.
ui::Image& Block(Parent parent, std::string_view name, const Place& place, engine::Color color);
/// A rectangle with half circles for ends; a disc when it is square.
ui::Image& Capsule(Parent parent, std::string_view name, const Place& place, engine::Color color);
/// A ring that fills clockwise with its fill amount.
ui::Image& Ring(Parent parent, std::string_view name, const Place& place, engine::Color color);
ui::Image& Panel(Parent parent, std::string_view name, const Place& place, Surface surface = Surface::Tile);
/// Cream, with a shadow. It stops touches.
ui::Image& Card(Parent parent, std::string_view name, const Place& place);
/// Covers its parent and stops every touch.
ui::Image& Backdrop(Parent parent, engine::Color color = Palette::DIMMING);
/// A banner with folded ends, about 96 high. Gives its label.
ui::Text& Ribbon(Parent parent, std::string_view name, const Place& place, const Words& words = {});
/// Rays that turn slowly, to go behind a prize.
ui::Image& LightBurst(Parent parent, const Place& place, engine::Color color = Palette::COIN);

struct IconText {
    ui::Rect& rect;
    ui::Image& icon;
    ui::Text& label;
};

/// An icon and a text side by side, aligned together as the style says: a price, a reward, a count.
IconText Amount(Parent parent, std::string_view name, const Place& place, std::string_view icon,
                const Words& words = {}, const TextStyle& style = BODY);
/// A dark capsule with an icon over its left end: a counter over the world.
IconText Pill(Parent parent, std::string_view name, const Place& place, std::string_view icon, const Words& words = {});

/// A coloured capsule with a word or a number. Gives its label, whose parent is the badge.
ui::Text& Badge(Parent parent, std::string_view name, const Place& place, const Words& words = {},
                engine::Color color = Palette::REFUSAL);
/// On the parent's top right corner.
ui::Image& RedDot(Parent parent, std::string_view name = "RedDot");

/// Takes no touches. Its fill is an `Image` on `FillRect()`.
ui::Slider& ProgressBar(Parent parent, std::string_view name, const Place& place,
                        engine::Color color = Palette::CONFIRM);

/// A place for lit 3D models, with a shadow under their feet. Gives the object to put them under: it stands at the
/// bottom of `place`, is turned so that a model that faces +z looks at the player, and shows `modelHeight` world units
/// over the place's height. With a `turnTime` it turns round endlessly.
engine::Object& ModelStand(Parent parent, std::string_view name, const Place& place, float modelHeight,
                           engine::Seconds turnTime = {});

/// Zooms the stand that `model` is on, until the model fills it. Call it once the template has been built.
void FitStandTo(engine::Object& model);

/// A hand that taps endlessly. Its fingertip is at the object's position, at first the parent's middle.
ui::Rect& PointingHand(Parent parent, std::string_view name = "Hand");

namespace detail {

/// Gives the object a nine-sliced sprite of the kit. `border` is in canvas units.
ui::Image& AddSliced(Parent object, engine::SpritePtr sprite, ui::Insets border);

} // namespace detail
} // namespace kit
