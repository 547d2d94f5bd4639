#pragma once

#include "kit/Kit.h"

// Each stands on the origin, and differs from call to call. Trees are up to 6 tall, shrubs about 1.
namespace content::land {

Mesh Palm(Random& random);
Mesh RoundTree(Random& random);
Mesh TreeFern(Random& random);
Mesh Cactus(Random& random);
Mesh Acacia(Random& random);
Mesh Hoodoo(Random& random);
Mesh Pine(Random& random);
Mesh CrystalSpire(Random& random);

Mesh Fern(Random& random);
Mesh Bush(Random& random);
Mesh BerryBush(Random& random);
Mesh MossyRock(Random& random);
Mesh Agave(Random& random);
Mesh BarrelCactus(Random& random);
Mesh RedRock(Random& random);
Mesh OldBones(Random& random);
Mesh Crystals(Random& random);
Mesh Toadstools(Random& random);
Mesh Sapling(Random& random);
Mesh GreyRock(Random& random);

// Low enough to walk over.
Mesh Tuft(Color color, Random& random);
Mesh Flower(Color blossom, Random& random);
Mesh Rock(float radius, Color color, Random& random);
/// A flat, roundish figure.
Mesh Blot(float radius, Random& random);

} // namespace content::land
