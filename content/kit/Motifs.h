#pragma once

#include "kit/Shapes.h"

// Painted figures that turn up all over the park: as things of their own, on roofs and on signs.
namespace content::motif {

inline constexpr Color GOLD = palette::COIN, DEEP_GOLD = 0xE8991C, NAVY = 0x2D4A86, WINDOW = 0xA5E6FA;

/// One of six toy colours; neighbouring numbers differ well.
Color Festive(int number);

// Centred on the origin, and facing -z.

Mesh Coin(float radius, Color face = GOLD, Color rim = DEEP_GOLD);
Mesh Gem(float radius, Color color = palette::DIAMOND);
Mesh Star(float radius, Color color = GOLD);
/// Three toes, pointing up.
Mesh Footprint(float radius, Color color);
/// Lies along x.
Mesh Bone(float length);
/// A meat eater's, with its snout to -z.
Mesh Skull(float length);
Mesh LifeRing(float radius);

// Standing on y = 0, and facing -z.

/// Speckled, and fine enough to be broken along its triangles when `sides` is 16.
Mesh Egg(float height, int sides = 10);
/// A pole with a flag that flies to +x.
Mesh Pennant(float height, Color color);
Mesh Crate(float side);
Mesh Present(Vec3 size, Color paper, Color ribbon);
Mesh PhotoCamera(float width, Color color);
/// 1 wide, 0.45 high and 0.7 deep, heaped with gold.
Mesh ChestBody(Color wood, Color bands);
/// Its origin is the hinge, which belongs at `CHEST_HINGE` of the body.
Mesh ChestLid(Color wood, Color bands);
inline constexpr Vec3 CHEST_HINGE{0, 0.45f, 0.35f};

/// A boat with its bow to +z. Its deck lies a tenth of its height below the gunwale.
Mesh Hull(Vec3 size, Color side, Color gunwale, Color deck);

} // namespace content::motif
