#pragma once

#include "engine/devices/TextDevice.h"

namespace engine::ui {

/// Splits a text at <color=#RRGGBB>, <color=#RRGGBBAA> and </color>, which may be nested. Anything else is text.
std::vector<TextSpan> ParseRichText(std::string_view text);

} // namespace engine::ui
