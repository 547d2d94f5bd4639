#include "land/WildIsle.h"

#include "catalogue/park/Park.h"
#include "land/Mood.h"
#include "land/Plants.h"

namespace content::land {
namespace {

using namespace park;

constexpr float TOP = FLOOR_HEIGHT;
constexpr float BED = -0.5f;

/// A grassy top over a sandy beach and a rocky foot, all round.
Mesh Ground(const Mood& mood)
{
    const float r = WILD_ISLE_RADIUS;
    const Mesh rounded = Lathe({{r + 2.4f, BED},
                                {r + 1.6f, 0.2f},
                                {r + 0.9f, 1.1f},
                                {r + 0.4f, TOP - 1.1f},
                                {r - 0.6f, TOP - 0.25f},
                                {r - 1.6f, TOP},
                                {0, TOP}},
                               28, 40);
    return rounded.Paint(mood.ground).PaintIn(Below(TOP - 0.2f), palette::SAND).PaintIn(Below(1.3f), mood.rock);
}

/// The area's trees and shrubs along the shore, where they hide the edge that turns the animals back, and leave the
/// middle to them.
Mesh Rim(const Mood& mood, Random& random)
{
    constexpr int PLACES = 14;
    constexpr int TUFTS = 18;
    Mesh rim;
    for (int i = 0; i < PLACES; ++i) {
        const float angle = TAU * (static_cast<float>(i) + random.Range(-0.3f, 0.3f)) / PLACES;
        const float distance = WILD_ISLE_RADIUS - random.Range(1.2f, 2.2f);
        const Vec3 place{distance * std::cos(angle), TOP, distance * std::sin(angle)};
        const auto& plants = i % 2 == 0 ? mood.trees : mood.shrubs;
        rim += random.Pick(plants)(random).TurnY(random.Range(0, 360)).At(place);
    }
    for (int i = 0; i < TUFTS; ++i) {
        const float angle = random.Range(0, TAU);
        const float distance = random.Range(0, WILD_ISLE_RADIUS - 2);
        rim += Tuft(mood.tuft, random).At(distance * std::cos(angle), TOP, distance * std::sin(angle));
    }
    return rim;
}

} // namespace

Model WildIsleModel()
{
    Random random(6202);
    const Mood& mood = MoodOf(AreaAt(WILD_ISLE));
    return Model("Base", Ground(mood) + Rim(mood, random));
}

} // namespace content::land
