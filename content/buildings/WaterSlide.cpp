/*
 * Builds the ride as one animated model that grows from one flume at stage 1 to three at stage 3.
 * `WaterSlide` turns the splash point and the stage into flumes, whose `At` is the one source of
 * their course: the channels are swept along it and the rafts are moved along it, so a change to
 * the curve carries both. Tower and pool are fixed scenery around them.
 */
#include "buildings/Parts.h"
#include "buildings/Rides.h"

namespace content::buildings {
namespace {

constexpr float CLIP_SECONDS = 6.4f;
constexpr float DECK_HEIGHT = 5.6f;
constexpr Vec3 TOWER_SIZE{7.4f, DECK_HEIGHT, 4.4f};
constexpr float TOWER_Z = 3.4f;
constexpr float FLUME_SPACING = 2.4f;

/// One slide, from the tower's deck to the sea. Places along it go from 0 to 1.
struct Flume {
    Vec3 start;
    Vec3 end;
    float sway;  ///< How far its bends swing out to the sides.
    float humps; ///< How high it bucks.
    Color color;

    Vec3 At(float share) const
    {
        // The swell is 0 at both ends and 1 halfway, so bends and humps fade out where the flume
        // meets the deck and the splash.
        const float swell = std::sin(share * TAU / 2);
        Vec3 point = glm::mix(start, end, share);
        point.y = glm::mix(start.y, end.y, Keys(share, {{0, 0}, {1, 1}}) * 0.75f + share * 0.25f);
        return point + swell * Vec3(sway * (1 + 0.6f * Wave(share, 2.5f)), humps * Wave(share, 3.5f), 0);
    }

    // Takes the direction from two points 0.01 to either side, one of which lies just past the end
    // at 0 and 1. `start` and `end` must differ, or there is nothing to normalize.
    Vec3 Heading(float share) const { return glm::normalize(At(share + 0.01f) - At(share - 0.01f)); }

    /// Draws `profile`, given to the side and up, along the whole way.
    Mesh Trace(const Outline& profile) const
    {
        constexpr int STEPS = 18;
        std::vector<std::vector<Vec3>> rails;
        for (const Vec2 point : profile) {
            std::vector<Vec3>& rail = rails.emplace_back();
            for (int i = 0; i <= STEPS; ++i) {
                const float share = static_cast<float>(i) / STEPS;
                // The side is level because it is taken against straight up, so the channel never
                // banks. A flume heading for -z has +x as its side, and profile points listed from
                // left to right then wind counter-clockwise as seen from above.
                const Vec3 side = glm::normalize(glm::cross(Heading(share), Vec3(0, 1, 0)));
                rail.push_back(At(share) + side * point.x + Vec3(0, point.y, 0));
            }
        }
        Mesh mesh;
        for (std::size_t rail = 1; rail < rails.size(); ++rail) {
            for (std::size_t i = 0; i < STEPS; ++i)
                mesh.AddQuad(rails[rail - 1][i], rails[rail][i], rails[rail][i + 1], rails[rail - 1][i + 1]);
        }
        return mesh.Smooth(60);
    }

    Mesh Channel() const
    {
        Mesh channel = Trace({{-0.7f, -0.4f}, {-0.9f, 0.45f}, {-0.55f, 0}}).Paint(color);
        channel += Trace({{0.55f, 0}, {0.9f, 0.45f}, {0.7f, -0.4f}}).Paint(color);
        channel += Trace({{-0.55f, 0}, {0.55f, 0}}).Paint(WATER.Lighter(0.3f));
        for (const float share : {0.2f, 0.48f, 0.74f}) {
            const Vec3 top = At(share) - Vec3(0, 0.1f, 0);
            channel += Beam({top.x, end.y - 1, top.z}, top, 0.36f).Paint(WHITE);
        }
        return channel + Boulder(0.6f, 3).Smooth().At(0, 0, 0.8f).Ring(3).At(end + Vec3(0, 0, -0.3f)).Paint(WHITE);
    }
};

std::vector<Flume> Flumes(Vec3 splash, int stage)
{
    // The flumes leave from the front edge of the tower, which `Tower` moves to TOWER_Z: 3.4 - 4.4
    // / 2 = 1.2.
    const Vec3 start(0, DECK_HEIGHT + 0.05f, TOWER_Z - TOWER_SIZE.z / 2), end = splash + Vec3(0, 0.3f, 0),
                                                                          aside(FLUME_SPACING, 0, 0);
    std::vector<Flume> flumes{{start - aside, end - aside, -2.6f, 0, COIN},
                              {start + aside, end + aside, 2.2f, 0, REFUSAL},
                              {start, end, 0, 0.7f, RARE}};
    // Keeps the first `stage` flumes, so the stage must lie from 1 to 3. The outer two come first
    // and the middle one last.
    flumes.resize(static_cast<std::size_t>(stage));
    return flumes;
}

Mesh Tower(int stage)
{
    const Mood& mood = MoodOf(2);
    Mesh tower = Frustum({TOWER_SIZE.x + 0.6f, TOWER_SIZE.z + 0.6f}, {TOWER_SIZE.x - 0.6f, TOWER_SIZE.z - 0.6f},
                         DECK_HEIGHT - 0.3f)
                     .Paint(mood.masonry);
    tower = tower.PaintIn(Above(1.6f), mood.wall).PaintIn(Above(2.6f), mood.masonry).PaintIn(Above(4), mood.wall);
    tower += Block({TOWER_SIZE.x + 0.3f, 0.3f, TOWER_SIZE.z}).At(0, DECK_HEIGHT - 0.3f, 0).Paint(PLANKS);
    tower += Door(1.7f, 2.7f, NAVY, WHITE).TurnX(6).At(0, 0, -TOWER_SIZE.z / 2 - 0.3f);

    // The rail runs along both sides and the back. The front, at -z, stays open for the flumes.
    const Vec3 corner(TOWER_SIZE.x / 2, DECK_HEIGHT + 0.9f, TOWER_SIZE.z / 2 - 0.1f);
    tower += (Beam(corner, corner * Vec3(1, 1, -1), 0.16f) + Beam(corner, corner * Vec3(0, 1, 1), 0.16f) +
              Block({0.18f, 1, 0.18f}).Row(3, {0, 0, corner.z}).At(corner.x, DECK_HEIGHT, 0))
                 .Mirrored()
                 .Paint(WHITE);
    const auto parasol = [](float radius, Color color) {
        return Cylinder(0.1f, 2.6f, 5).Paint(WHITE) + Spire(radius, radius * 0.7f, color, WHITE).At(0, 2.5f, 0);
    };
    // Stage 1 has one parasol in the middle, stage 2 a pair at the sides, and stage 3 both, the
    // middle one widened to 2.3 * 1.25 = 2.875.
    if (stage != 2)
        tower += parasol(stage == 1 ? 1.9f : 2.3f, TEAL).Scale(stage == 1 ? 1 : 1.25f).At(0, DECK_HEIGHT, 1);
    if (stage > 1)
        tower += (parasol(1.5f, VIDEO) + Pennant(1.2f, GOLD).At(0, 3.4f, 0)).At(2.7f, DECK_HEIGHT, 0.6f).Mirrored();
    if (stage > 2)
        tower += Bunting(corner * Vec3(-1, 1, -1) + Vec3(0, 1.6f, 0.9f), corner * Vec3(1, 1, -1) + Vec3(0, 1.6f, 0.9f),
                         0.3f);
    return tower.At(0, 0, TOWER_Z);
}

Mesh Pool(Vec2 size, int stage)
{
    Mesh pool = Slab(RoundedRectOutline(size, 1.6f, 3), 0.4f, 0.1f).Paint(CARD) +
                Patch(RoundedRectOutline({size.x - 1.2f, 6}, 1.2f, 3)).At(0, 0.42f, 3.6f - size.y / 2).Paint(WATER);
    pool += LifeRing(0.8f).TurnX(90).At(3.9f, 0.5f, -4.3f) + Palm(4).At(-5, 0.4f, 2.2f);
    if (stage > 1)
        pool += Palm(4.8f).Flipped().At(5.1f, 0.4f, 2.2f) +
                Sphere(0.6f, 6).PaintWedges(6, {REFUSAL, WHITE, BLUE}).TurnZ(30).At(0.5f, 0.8f, -4.8f);
    return pool;
}

} // namespace

Model WaterSlide(Vec2 footprint, Vec3 splash, int stage)
{
    // Both are shares of the clip. The third raft sets off at 0.2 and is back at full size 0.68 +
    // 0.11 later, at 0.99, just in time for the clip to loop without a jump. A longer descent or a
    // later start has to fit in there too.
    constexpr float DESCENT = 0.68f, HEAD_START = 0.1f;
    const std::vector<Flume> flumes = Flumes(splash, stage);
    Mesh channels;
    for (const Flume& flume : flumes)
        channels += flume.Channel();
    Model model = Assemble({{"Pool", Pool(footprint, stage)}, {"Tower", Tower(stage)}, {"Flumes", channels}});

    Node& ride = model.Add("Ride");
    const auto raftName = [](std::size_t index) { return "Raft" + std::to_string(index + 1); };
    for (std::size_t i = 0; i < flumes.size(); ++i) {
        const Mesh raft = Torus(0.55f, 0.26f, 8, 3).PaintWedges(8, {Festive(static_cast<int>(i) + 2), WHITE});
        ride.Add(raftName(i), raft.At(0, 0.35f, 0), flumes[i].start);
    }
    // A raft shrinks away in the splash, and grows again at the top.
    model.Animate(RIDE_CLIP, CLIP_SECONDS, [&](Pose& pose, float phase) {
        for (std::size_t i = 0; i < flumes.size(); ++i) {
            const float own = phase - HEAD_START * i;
            const bool isBack = own > DESCENT + 0.03f;
            // The clamp lets a raft wait at the top until its turn. The power makes it gather
            // speed: halfway through its time it has come 0.5^1.4, about 0.38 of the way. The jump
            // back comes at 0.71, while `size` keeps the raft tiny from 0.69 to 0.73.
            const float share = isBack ? 0 : std::pow(glm::clamp(own / DESCENT, 0.0f, 1.0f), 1.4f);
            const float size = Keys(
                own, {{DESCENT - 0.02f, 1}, {DESCENT + 0.01f, 0.01f}, {DESCENT + 0.05f, 0.01f}, {DESCENT + 0.11f, 1}});
            // The raft lies level at the top and takes on the full slope over the first tenth of
            // the way.
            const float dip = glm::degrees(std::asin(flumes[i].Heading(share).y)) * std::min(1.0f, share * 10);
            pose.Move(raftName(i), flumes[i].At(share) - flumes[i].start)
                .Turn(raftName(i), {dip, 0, 0})
                .Scale(raftName(i), Vec3(size));
        }
    });
    return model;
}

} // namespace content::buildings
