/*
 * Measures the engine without the game: path-finding crowds on a baked navigation mesh, and an
 * avatar that moves and casts among thousands of colliders. BakePark makes the mesh as JSON once,
 * and each crowd then loads it into an engine of its own, so that 75 and 300 walkers start alike.
 * TimeEngine warms each engine up before it times any frames.
 */
#include "bench/Bench.h"
#include "engine/Prelude.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "kit/NavBake.h"

namespace bench {
namespace {

using namespace engine;

constexpr int COLUMNS = 19;
constexpr int ROWS = 13;
constexpr float PLOT = 17.78f;
constexpr float FLOOR = 3;
constexpr int BUILDINGS = 400;
constexpr int COLLIDERS = 3000;
constexpr Seconds FRAME{1.0 / FRAME_RATE};
constexpr int WARM_UP_FRAMES = 3 * FRAME_RATE;
constexpr int MEASURED_FRAMES = 60 * FRAME_RATE;

Vec3 AnyPlace(Random& random)
{
    // Plots are centred on multiples of PLOT, so places run from 0 to 320.04 along x and to 213.36
    // along z. That stays half a plot inside the ground's edges.
    return {random.Range(0, (COLUMNS - 1) * PLOT), FLOOR, random.Range(0, (ROWS - 1) * PLOT)};
}

std::string BakePark()
{
    content::NavGround ground;
    const float low = -PLOT / 2;
    const float east = low + COLUMNS * PLOT;
    const float north = low + ROWS * PLOT;
    ground.AddQuad({low, FLOOR, low}, {low, FLOOR, north}, {east, FLOOR, north}, {east, FLOOR, low});
    // The fixed seed puts the buildings in the same places on every run, so that bake times can be
    // compared.
    Random random(1);
    for (int i = 0; i < BUILDINGS; ++i)
        ground.Block(AnyPlace(random), {5, 4, 3}, static_cast<float>(30 * i));
    return content::NavBake(ground).Json();
}

FrameTimes TimeEngine(Engine& app)
{
    // These frames are run but not timed, so that the start of the scene does not colour the
    // figures.
    for (int i = 0; i < WARM_UP_FRAMES; ++i)
        app.Frame(FRAME);
    return TimeFrames(MEASURED_FRAMES, [&] { app.Frame(FRAME); });
}

/// Walks from one place to the next for ever, with two timers and a tween.
void AddWalker(NavMesh& mesh)
{
    Object& walker = NewObject("Walker").SetPosition(AnyPlace(SharedRandom()));
    auto& agent = walker.Add<NavAgent>(mesh);
    agent.maxSpeed = 4.5f;
    // Looks twice a second for a walker with no way left to go and sends it to a new place, which
    // keeps path searches coming throughout the timing.
    Every(walker, 0s, 0.5s, [&agent] {
        if (agent.RemainingDistance() == 0)
            agent.SetDestination(AnyPlace(SharedRandom()));
    });
    Every(walker, 0.1s, [&agent] { agent.isStopped = agent.ReachedDestination(); });
    Object& bubble = walker.AddChild("Bubble");
    // The tween never ends, so each walker also costs an animated scale in every frame.
    TweenFloat(bubble, 1, 2, 1s, [&bubble](float scale) { bubble.SetLocalScale(scale); }).SetLoops(ENDLESS);
}

FrameTimes TimeCrowd(const std::string& park, int walkers)
{
    Engine app({});
    NavMesh mesh(park);
    // Opens all 247 tiles, counting along the columns first: tile 20 is column 1, row 1.
    for (int tile = 0; tile < COLUMNS * ROWS; ++tile)
        mesh.SetTileOpen(tile % COLUMNS, tile / COLUMNS, true);
    for (int i = 0; i < walkers; ++i)
        AddWalker(mesh);
    return TimeEngine(app);
}

Figures MeasureCrowd()
{
    Figures figures;
    std::string park;
    // The timed work also fills the string that the load and both crowds use below, so it has to
    // run first.
    figures["mesh_bake_ms"] = Milliseconds([&] { park = BakePark(); });
    figures["mesh_load_ms"] = Milliseconds([&] { const NavMesh mesh(park); });
    const FrameTimes few = TimeCrowd(park, 75);
    const FrameTimes many = TimeCrowd(park, 300);
    figures["agents_75_median_ms"] = few.medianMs;
    figures["agents_300_median_ms"] = many.medianMs;
    figures["agents_300_worst_ms"] = many.worstMs;
    figures["agents_300_to_75_ratio"] = many.medianMs / few.medianMs;
    return figures;
}

/// An avatar that wanders among still colliders and triggers, casting what the game casts in each step.
Figures MeasurePhysics()
{
    Engine app({});
    // The box is 6 high and centred on the origin, so its top is at FLOOR, where the avatar and
    // the props are placed.
    NewObject("Floor").Add<BoxCollider>(Vec3(2 * COLUMNS * PLOT, 2 * FLOOR, 2 * COLUMNS * PLOT));
    // Every other prop is a trigger, which makes 1500 of each kind.
    for (int i = 0; i < COLLIDERS; ++i)
        NewObject("Prop").SetPosition(AnyPlace(SharedRandom())).Add<BoxCollider>(Vec3(2)).SetTrigger(i % 2 == 0);
    Object& avatar = NewObject("Avatar").SetPosition({5 * PLOT, FLOOR, 5 * PLOT});
    avatar.Add<CapsuleCollider>(0.6f, 3.0f, UP * 1.5f);
    auto& body = avatar.Add<RigidBody>();
    EveryStep(avatar, [&] {
        const Vec3 ankle = avatar.Position() + UP * 0.3f;
        // The heading turns with game time while the speed stays at 5, so the avatar keeps moving
        // past new colliders.
        body.velocity = AngleAxis(10 * GameTime(), UP) * FORWARD * 5.0f;
        // The results of the casts are dropped, as only their cost matters here.
        Raycast(ankle, -UP, 1);
        RaycastAll(ankle, body.velocity, 1, {.hitsTriggers = true});
        SphereCast(ankle, 0.3f, UP, 2.7f);
    });
    Figures figures;
    figures["colliders_3000_median_ms"] = TimeEngine(app).medianMs;
    return figures;
}

const Section CROWD("crowd", MeasureCrowd);
const Section PHYSICS("physics", MeasurePhysics);

} // namespace
} // namespace bench
