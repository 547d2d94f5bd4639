#pragma once

#include "catalogue/park/Shapes.h"
#include "kit/Model.h"
#include "kit/Motifs.h"

// What buildings are put together from. Parts stand on y = 0 and face -z, unless they say otherwise.
namespace content::buildings {

using namespace palette;
using namespace motif;

inline constexpr Color STONE = 0xD9CFC0, PLANKS = 0xE3B77C, TEAL = 0x22B3A6, BULB = 0xFFF2A8, WATER = 0x5FD6EC;

/// The colours that an area of the park is built in.
struct Mood {
    Color wall;
    Color masonry;
    Color timber;
    Color roof;
    Color accent;
};

const Mood& MoodOf(int area);

struct Element {
    std::string name;
    Mesh mesh;
};

/// A model of parts that never move, in the order in which they appear when it is built. Undersides are left out.
Model Assemble(const std::vector<Element>& elements);

/// A place on the map, on the level of `root` and relative to it.
Vec3 Local(park::Point point, Vec3 root);

/// A square-cut bar.
Mesh Beam(Vec3 from, Vec3 to, float thickness);
/// A box that narrows to `top`, in x and z.
Mesh Frustum(Vec2 bottom, Vec2 top, float height);

/// Three courses of tiles that close in by `inset` from every side.
Mesh HipRoof(Vec3 size, float inset, Color color);
/// Its ridge runs along z.
Mesh GableRoof(Vec3 size, Color color, Color gable);
/// A round, pointed roof with a gilded knob.
Mesh Spire(float radius, float height, Color color, Color stripe);
/// Striped cloth with a scalloped hem, fixed at the origin and sloping down towards -z.
Mesh Awning(float width, float depth, Color color, Color stripe = WHITE);

/// A rectangle with a round top, in x and y.
Outline ArchOutline(float width, float height);
Mesh Window(float width, float height, Color frame);
Mesh Door(float width, float height, Color color, Color frame);
/// `count` steps that lead up to z = 0.
Mesh Steps(float width, int count, Color color);
Mesh Column(float radius, float height, Color color);

Mesh Lamp(float height, Color post);
Mesh Bulbs(Vec3 from, Vec3 to, int count);
Mesh Bunting(Vec3 from, Vec3 to, float sag);
Mesh Barrel(float height);
Mesh Flower(Color color);
Mesh Planter(Color pot, Color blossom);
/// A leaf that arches from the origin towards +z.
Mesh Frond(float length, float rise, Color color);
Mesh Palm(float height);
/// A pair of friendly eyes, `apart` from middle to middle, centred on the origin.
Mesh Eyes(float radius, float apart);

} // namespace content::buildings
