/*
 * Passes each draw list on to a function that the test supplies, and builds the four corners of a
 * quad to put in it.
 */
#pragma once

#include "engine/render/FlatSource.h"

/// A canvas that draws what a test tells it to.
class ListCanvas : public engine::FlatSource {
public:
    explicit ListCanvas(std::function<void(engine::DrawList&)> fill) : fill(std::move(fill)) {}

    engine::FlatSpace DrawSpace() const override { return engine::FlatSpace::Overlay; }
    void Fill(engine::DrawList& list) override { fill(list); }

private:
    std::function<void(engine::DrawList&)> fill;
};

// Corners go round from (min.x, max.y). The edge at max.y gets v = 0, so v grows as y falls.
inline std::array<engine::FlatVertex, 4> QuadOver(engine::Vec2 min, engine::Vec2 max,
                                                  engine::Color color = engine::WHITE)
{
    return {{{{min.x, max.y, 0}, {0, 0}, color},
             {{max.x, max.y, 0}, {1, 0}, color},
             {{max.x, min.y, 0}, {1, 1}, color},
             {{min.x, min.y, 0}, {0, 1}, color}}};
}
