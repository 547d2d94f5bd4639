#pragma once

#include "kit/Color.h"

namespace content {

class Figure;

enum class Plan { Quadruped, Biped, Flier, Swimmer };
enum class Pattern { Stripes, Spots };

/// In units of the head's radius.
struct Snout {
    float length = 0.5f;
    float width = 0.72f;
    float height = 0.46f;
    float taper = 0.9f; ///< The size at the tip, as a share of that at the root.
    bool teeth = false;
    bool beak = false;
};

/// Proportions, for an animal about five units long whose trunk is centred over the origin. Pairs are {z, y}.
struct Anatomy {
    Plan plan = Plan::Quadruped;
    float trunkHeight = 1.15f;
    Vec3 trunk{0.88f, 0.8f, 1.15f}; ///< Radii.
    float slope = 0;                ///< How far the trunk rises for each unit forward.
    Vec2 head{1.55f, 1.75f};
    float headRadius = 0.85f;
    Snout snout;
    float neckRadius = 0.52f;
    Vec2 tailTip{-2.6f, 1.15f};
    float tailRadius = 0.42f;
    float legRadius = 0.33f;
};

struct Coat {
    Color hide;
    Color belly;
    Color markings;    ///< At odd levels.
    Color altMarkings; ///< At even levels.
    Color horn = palette::IVORY;
    Color iris = 0x5A3418;
};

/// All that sets one kind of animal apart.
struct Breed {
    Anatomy anatomy;
    Coat coat;
    Pattern pattern;
    void (*addFeatures)(Figure&);
};

} // namespace content
