#include "core/Layers.h"
#include "core/Tags.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "park/ground/GroundManager.h"
#include "playscreen/player/CharacterManager.h"
#include "playtest/Shortcuts.h"
#include "support/GameTest.h"

namespace {

using namespace KRGame;
using namespace playtest;
using engine::Vec3;

/// Fails as soon as the avatar gets its feet wet.
class Land : public GameTest {
protected:
    void KeepWatch()
    {
        play.onFrame.Add(scope, [] {
            const Vec3 feet = Hub().CharacterManager().CurrentCharacterTransform().Position();
            if (feet.y < SEA_LEVEL)
                throw Broken(fmt::format("the avatar fell at {}, {}", feet.x, feet.z));
        });
        // Whatever the avatar bumps into on the way must not take the steering away.
        for (int count = 0; count < 1000; ++count)
            Hub().CharacterManager().TryChangeTouchActiveStatus(true);
    }

    /// The middle of the plot, or where that is built on, a place near it.
    bool TryWalkOnto(const GroundItemModel& plot)
    {
        const auto isOnIt = [&] {
            return GameHelper::InferGroundIDWithPosition(Hands::AvatarPosition()) == plot.GroundID;
        };
        const Vec3 middle = plot.GridOffset() + engine::UP * FLOOR;
        return std::ranges::any_of(std::array{2.0f, 8.5f},
                                   [&](float reach) { return hands.TryWalkTo(middle, reach) && isOnIt(); });
    }

    /// Walks to every plot that is bought from this one, and on from there.
    void Explore(const GroundItemModel& plot, const std::function<void()>& atEach)
    {
        if (TryWalkOnto(plot))
            atEach();
        else
            ADD_FAILURE() << "no way to " << plot.GroundID;
        for (const GroundSide side : GROUND_SIDES) {
            if (const auto* next = Hub().groundManager().Neighbour(plot, side);
                plot.TriggerDirection.Has(side) && next->IsUnlocked())
                Explore(*next, atEach);
        }
    }

    static constexpr float FLOOR = 3;
    static constexpr float SEA_LEVEL = 0;
};

TEST_F(Land, EveryPlotOfTheFullParkCanBeWalkedTo)
{
    FullPark(play);
    KeepWatch();
    int reached = 0;
    Explore(*Hub().groundManager().ItemModel("Ground_0_0"), [&] { ++reached; });
    EXPECT_EQ(reached, Hub().groundManager().TotalGroundCount());
}

// Wherever a floor ends, a wall stands: the avatar's capsule cannot get from the one to the void.
TEST_F(Land, TheFullParkHasNoOpenEdge)
{
    FullPark(play);
    constexpr float STEP = 0.5f;
    constexpr float WAIST = 1.2f;
    const float radius = Hub().PlayerObject()->Require<engine::CapsuleCollider>().Radius();
    const engine::RayFilter scenery{.layers = ~engine::MaskOf(Hub().PlayerObject()->Layer())};
    const auto cellOf = [](Vec3 point) { return std::pair(std::lround(point.x / STEP), std::lround(point.z / STEP)); };

    std::vector<Vec3> open{{0, FLOOR + WAIST, 0}};
    std::set seen{cellOf(open.front())};
    while (!open.empty()) {
        const Vec3 from = open.back();
        open.pop_back();
        for (const Vec3 way : {engine::RIGHT, -engine::RIGHT, engine::FORWARD, -engine::FORWARD}) {
            const Vec3 to = from + way * STEP;
            if (seen.contains(cellOf(to)) || engine::SphereCast(from, radius, way, STEP, scenery))
                continue;
            const auto floor = engine::Raycast(to, -engine::UP, 2 * WAIST, scenery);
            ASSERT_TRUE(floor) << "a drop at " << to.x << ", " << to.z;
            seen.insert(cellOf(to));
            open.push_back(floor->point + engine::UP * WAIST);
        }
    }
    EXPECT_GT(seen.size(), 100'000);
}

// Where the floors of two plots meet, one of them is underfoot all the way across: nothing that looks straight
// down, as a foot or a dropped thing does, slips through a crack between them.
TEST_F(Land, TheFloorsOfNeighbouringPlotsMeetWithoutACrack)
{
    FullPark(play);
    constexpr float HALF = GameHelper::GROUND_SIZE / 2;
    constexpr float ABOVE = 20;
    constexpr float ACROSS = 0.02f;
    // Walkers and dinosaurs come and go over the seams; only what stays is looked at.
    const engine::RayFilter scenery{
        .layers = ~(engine::MaskOf(Layers::Player) | engine::MaskOf(Layers::Dino) | engine::MaskOf(Layers::NPC))};
    const auto heightAt = [&](float x, float z) -> std::optional<float> {
        const auto hit = engine::Raycast({x, ABOVE, z}, -engine::UP, 2 * ABOVE, scenery);
        return hit && hit->normal.y > 0.7f ? std::optional(hit->point.y) : std::nullopt;
    };
    int seams = 0;
    for (const auto& [id, plot] : Hub().groundManager().GroundItemModels()) {
        const Vec3 middle = plot.GridOffset();
        for (const bool alongX : {true, false}) {
            for (float along = -HALF + 0.25f; along < HALF; along += 0.5f) {
                // The seam on the plot's far side, crossed at a spot along it.
                const auto at = [&](float across) {
                    return alongX ? std::pair(middle.x + along, middle.z + HALF + across)
                                  : std::pair(middle.x + HALF + across, middle.z + along);
                };
                const auto [nearX, nearZ] = at(-ACROSS);
                const auto [farX, farZ] = at(ACROSS);
                const auto before = heightAt(nearX, nearZ);
                const auto after = heightAt(farX, farZ);
                // Level floors only, not the tops of the walls that stand between some plots.
                constexpr float HIGHEST_FLOOR = 12;
                if (!before || !after || std::abs(*before - *after) > 0.05f || *before > HIGHEST_FLOOR)
                    continue;
                ++seams;
                for (float across = -ACROSS; across <= ACROSS; across += 0.0005f) {
                    const auto [x, z] = at(across);
                    const auto height = heightAt(x, z);
                    EXPECT_TRUE(height && *height > std::min(*before, *after) - 0.05f)
                        << "a crack in the floor at " << x << ", " << z << " beside " << id;
                }
            }
        }
    }
    EXPECT_GT(seams, 1000);
}

TEST_F(Land, RunningAtTheEdgesOfAYoungParkNeverEndsInTheSea)
{
    OpenPlots(play, {"Ground_2_1", "Ground_0_1"});
    SetCoins(0);
    KeepWatch();
    engine::Random random(7);
    for (int run = 0; run < 100; ++run)
        ASSERT_NO_THROW(hands.Steer({random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)}, 4s));
}

} // namespace
