#pragma once

#include "kit/Kit.h"

namespace content::land {

/// The colours and plants of one of the park's three areas.
struct Mood {
    using Plant = Mesh (*)(Random&);

    Color ground;
    /// Drifts across the ground in broad patches.
    Color groundTint;
    Color subsoil;
    Color rock;
    Color paving;
    Color fence;
    Color penGround;
    Color tuft;
    std::vector<Color> blossoms;
    std::vector<Plant> trees;
    std::vector<Plant> shrubs;
};

const Mood& MoodOf(int area);

/// What is painted flat on the ground lies this far above it, so that no two coats flicker. The game's zones lie
/// higher.
namespace coat {
inline constexpr float PATCH = 0.006f;
inline constexpr float SHADOW = 0.012f;
inline constexpr float KERB = 0.018f;
inline constexpr float PAVING = 0.024f;
inline constexpr float DETAIL = 0.03f;
} // namespace coat

} // namespace content::land
