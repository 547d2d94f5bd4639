#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {
class Canvas;
}

// What a finger would find on the screen canvases.
namespace engine::ui {

/// The topmost widget that stops a touch at that screen position; null where the touch reaches the world.
Widget* WidgetAt(Vec2 screenPoint);
/// As `WidgetAt`, but only on the canvases that are touched before `floor`: null where a touch there would come down to
/// `floor`. Much cheaper than `WidgetAt` when `floor` is a large canvas touched last, such as the HUD.
Widget* WidgetAbove(Vec2 screenPoint, const Canvas& floor);
/// Whether a finger that goes down there lands on a widget that keeps its fingers, or below one.
bool KeepsFingerAt(Vec2 screenPoint);
/// The control that a touch there would press; null when there is none, or it is not interactable.
Control* ControlAt(Vec2 screenPoint);
/// The middle of the object's rectangle in screen pixels; none when it is inactive or on no screen canvas.
std::optional<Vec2> ScreenPositionOf(const Object& object);
/// Whether a touch at its middle would press a control on the object, below it or above it.
bool CanBeTapped(const Object& object);
/// The active objects on screen canvases whose path ends in `path`, as "Close" or "SettingDialog/Close", topmost first.
/// Levels may be left out between the names, and so may a "(Clone)".
std::vector<Object*> FindOnScreen(std::string_view path);

/// Hands this frame's touches to the controls. A step of the engine's frame.
void RouteTouches();
/// Fits the screen canvases and runs the layouts. A step of the engine's frame.
void UpdateCanvases();

} // namespace engine::ui
