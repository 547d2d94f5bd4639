#pragma once

#include <string>

/// Does what a window manager does when the player presses a window's close button: asks every window on the
/// display that accepts it to close itself. False when no window did.
bool PressCloseButton(const std::string& display);
