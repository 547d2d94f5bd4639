#pragma once

#include "core/MarkSizes.h"
#include "engine/math/Color.h"
#include "engine/scene/Object.h"

#include <functional>
#include <span>

namespace engine {
class Collider;
class SpriteRenderer;
} // namespace engine

/// What a zone paints on the floor, which is also what makes its size: a zone is as wide as its mark.
struct ZoneMark {
    enum class Outline { Round, Square };

    /// One of UI/Zones.
    std::string_view picture;
    float width = MarkSizes::STANDARD;
    Outline outline = Outline::Round;
    engine::Color color = engine::WHITE;
};

/// On every zone that `AddMarkedZone` makes. Its owner tells whether standing on the mark would do anything now, so
/// that a mark with nothing to do never keeps the keeper from a neighbour that he is seen on as well.
class MarkedZone : public engine::Component {
public:
    /// Empty while the mark always has something to do.
    std::function<bool()> hasWork;
    /// Where his feet stand this near its middle, it keeps him even with nothing to do: he came for what it opens.
    float keepsWithin = 0;
    /// Whether what it opened, such as its dialog, is up now: while he stands still on it, it keeps him even with
    /// nothing to do, so that no neighbour closes or covers what he is using. Empty where it opens nothing.
    std::function<bool()> isOpen;
    /// A mark that only notes that he has come, such as an escort's goal: wherever he is seen on it, it takes him
    /// beside whatever neighbour takes him, and keeps him from none.
    bool takesAlongside = false;

    bool HasWork() const { return !hasWork || hasWork(); }
    bool IsOpen() const { return isOpen && isOpen(); }

    /// For a mark `width` wide that does nothing but open what `isUp` tells is up, such as a dialog: a neighbour that
    /// he is drawn over takes him from it, save where he stands well inside it or stands still with it up.
    void OnlyOpens(std::function<bool()> isUp, float width = MarkSizes::STANDARD)
    {
        hasWork = [] { return false; };
        keepsWithin = width / 4;
        isOpen = std::move(isUp);
    }
};

/// Makes `zone` a trigger that stands for its mark, and paints the mark on the floor that `zone` stands on, as the
/// child "Mark" of `markHolder`: of `zone` itself unless the mark shows and hides with something else at the same
/// place. The trigger's footprint is the paint; who is seen on it is the keeper's to say (`IsDrawnOver`).
engine::SpriteRenderer& AddMarkedZone(engine::Object& zone, const ZoneMark& mark, engine::Object* markHolder = nullptr);

/// Makes a zone that `AddMarkedZone` made, and its mark, `factor` times as wide.
void WidenMarkedZone(engine::Object& zone, engine::SpriteRenderer& mark, float factor);

/// Paints one more layer of a zone's mark, as the child "Mark" of `holder`.
engine::SpriteRenderer& PaintZoneMark(engine::Object& holder, const ZoneMark& mark);

/// A figure as it is drawn now, in parts that each lie within the hull of a few points of the world, and the eye that
/// sees it.
struct SeenFigure {
    using Part = std::vector<engine::Vec3>;

    std::span<const Part> parts;
    engine::Vec3 eye;
};

/// The outline of a few points on a plane, counterclockwise.
std::vector<engine::Vec2> Hull(std::vector<engine::Vec2> points);
/// Whether two outlines that `Hull` made overlap.
bool HullsMeet(std::span<const engine::Vec2> a, std::span<const engine::Vec2> b);

/// Whether the figure is drawn over the paint of a zone that `AddMarkedZone` made: whether, from the eye, some part of
/// it lies before some of the paint, or before the floor within `margin` of it.
bool IsDrawnOver(const engine::Collider& zone, const SeenFigure& figure, float margin = 0);
