#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
}

inline constexpr float ZONE_MARK_WIDTH = 3;

/// Paints a zone on the floor that `zone` stands on, as its child "Mark". `picture` is one of UI/Zones.
engine::SpriteRenderer& AddZoneMark(engine::Object& zone, std::string_view picture, engine::Color color = engine::WHITE,
                                    float width = ZONE_MARK_WIDTH);
