#pragma once

#include "core/Layers.h"
#include "core/kit/Style.h"

// The interface that stands in the world. It leans back to face the park's camera, takes no touches, and makes room on
// the screen for the avatar, the HUD's buttons and other signs.
namespace kit {

/// World units to a canvas unit. Near the avatar, a piece then looks as large as it would on the screen.
inline constexpr float WORLD_SCALE = 0.04f;

/// An empty world canvas of `size` canvas units, standing on `localPosition` with the middle of its lower edge. It
/// gives "<name>/Canvas/Face", which has a `CanvasGroup`. That and "<name>" have a scale of 1, so either can be popped.
/// "<name>/Canvas" is a `FloatingSign`.
ui::Rect& WorldCanvas(Parent parent, std::string_view name, engine::Vec3 localPosition, Vec2 size,
                      int layer = Layers::Billboard);
/// Keeps the world canvas of `face` where it stands, for what belongs exactly there and is seen only for a moment.
void Pin(const ui::Rect& face);
/// Lets the world canvas of `face` leave where it stands only to come out from under the HUD and wholly onto the
/// screen, for what is seen only for a moment: other signs make no room for it.
void KeepOnScreen(const ui::Rect& face);
/// Keeps the world canvas of `face` leaning back to the park's camera while what carries it turns.
void KeepFacing(const ui::Rect& face);
/// A world canvas with a cream card.
ui::Rect& Billboard(Parent parent, std::string_view name, engine::Vec3 localPosition, Vec2 size,
                    int layer = Layers::Billboard);
/// A white speech bubble on any canvas, whose tail hangs 18 below its place. On a world canvas the tail slides along
/// the lower edge to point at where the canvas stands while it makes room for others, and where it has gone further
/// than that shows, a white line leads from the tail down to where it stands.
ui::Image& Bubble(Parent parent, std::string_view name, const Place& place);
/// An outlined text by itself, `height` world units high, readable from its object's -z. It does not lean.
ui::Text& WorldLabel(Parent parent, std::string_view name, engine::Vec3 localPosition, float height,
                     std::string_view text = "", engine::Color color = engine::WHITE);

} // namespace kit
