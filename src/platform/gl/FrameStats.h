#pragma once

#include <cstddef>

namespace platform {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    /// From the first look at the scene to the last pixel. Only measured off screen.
    double milliseconds = 0;

    void CountDraw(std::size_t corners)
    {
        ++drawCalls;
        triangles += static_cast<int>(corners / 3);
    }
};

} // namespace platform
