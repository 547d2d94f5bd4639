/*
 * Drives the engine's input with finger 0 and runs the fixture's frames between calls, so that the
 * game sees each touch. A slide ends with that finger still down, so Lift has to follow it.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Touching.h"
#include "support/EngineTest.h"

/// Gives an engine fixture real touches.
template <class Fixture = EngineTest>
class WithFingers : public Fixture {
protected:
    void TapAt(engine::Vec2 screenPoint)
    {
        engine::GetInput().Press(0, screenPoint);
        engine::GetInput().Release(0, screenPoint);
        this->RunFrames(2);
    }

    /// Touches the middle of its object, whatever lies there.
    void Tap(const engine::Component& widget) { TapAt(engine::ui::ScreenPositionOf(widget.Self()).value()); }

    /// Leaves the finger down.
    void Slide(engine::Vec2 from, engine::Vec2 to, int frames = 10)
    {
        engine::GetInput().Press(0, from);
        this->RunFrames();
        for (int frame = 1; frame <= frames; ++frame) {
            // Counts from 1, so the last move lands exactly on `to`; with 10 frames the first goes
            // a tenth of the way.
            engine::GetInput().Move(0, glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            this->RunFrames();
        }
    }

    void Lift()
    {
        // Needs a touch that is still down, since front() of an empty list is undefined.
        engine::GetInput().Release(0, engine::GetInput().AllTouches().front().position);
        this->RunFrames();
    }
};
