#pragma once

#include "engine/math/Math.h"

namespace engine {

/// Where frames are shown. This one shows nothing, on a screen of a phone's shape.
class Display {
public:
    virtual ~Display() = default;

    /// In pixels. Screen positions count from the bottom left.
    virtual Vec2 Size() const { return {540, 960}; }
    /// Called at the end of each frame.
    virtual void Draw() {}
};

/// The size of the running engine's display.
Vec2 ScreenSize();

} // namespace engine
