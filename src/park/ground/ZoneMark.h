#pragma once

#include "core/MarkSizes.h"
#include "engine/math/Color.h"
#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
}

/// What a zone paints on the floor, which is also what makes its size: a zone is as wide as its mark.
struct ZoneMark {
    enum class Outline { Round, Square };

    /// One of UI/Zones.
    std::string_view picture;
    float width = MarkSizes::STANDARD;
    Outline outline = Outline::Round;
    engine::Color color = engine::WHITE;
};

/// Makes `zone` a trigger that the keeper is in wherever he is drawn over its mark, from whichever side he comes,
/// unless his feet are nearer another mark that shows; and paints the mark on the floor that `zone` stands on, as the
/// child "Mark" of `markHolder`: of `zone` itself unless the mark shows and hides with something else at the same
/// place. The zone's object must not be turned, since the reach is toward the camera.
engine::SpriteRenderer& AddMarkedZone(engine::Object& zone, const ZoneMark& mark, engine::Object* markHolder = nullptr);

/// Makes a zone that `AddMarkedZone` made, and its mark, `factor` times as wide; the keeper's reach stays as it is.
void WidenMarkedZone(engine::Object& zone, engine::SpriteRenderer& mark, float factor);

/// Paints one more layer of a zone's mark, as the child "Mark" of `holder`.
engine::SpriteRenderer& PaintZoneMark(engine::Object& holder, const ZoneMark& mark);
