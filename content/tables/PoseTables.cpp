/*
 * Writes the poses of counter staff and merge platforms, and the cameras that look at them.
 * AddPoseTables goes through the constructions with a counter and then the nests. Both add to the
 * same camera table, so a construction and a nest must not share an id.
 */
#include "catalogue/Species.h"
#include "tables/Tables.h"

namespace content::tables {
namespace {

constexpr Point MERGE_PLATFORM_SIZE{24, 12};

void AddPose(Json& table, const std::string& id, glm::vec3 position, glm::vec3 rotation)
{
    AppendToColumns(table, {{"ID", id}, {"Position", Vector(position)}, {"Rotation", Vector(rotation)}});
}

void AddCamera(Tables& tables, const std::string& id, glm::vec3 target, float distance, float pitch)
{
    // Points from the target up and to the south, so a camera placed along it and tilted down by
    // the same pitch looks straight at the target. At a distance of 36 and a pitch of 32 degrees
    // it stands about 19 up and 30.5 back.
    const glm::vec3 back{0, std::sin(glm::radians(pitch)), -std::cos(glm::radians(pitch))};
    AddPose(tables["ScriptableObject/Camera/CameraMoveInfoList"], id, target + back * distance, {pitch, 0, 0});
}

/// The longest animal that may live in the nest: its own group's, or any group's without a nest of its own.
float LongestLodger(const Park& park, const Nest& nest)
{
    float longest = 0;
    for (const SpeciesGroup& group : SpeciesGroups()) {
        // Looked up by number, so each species group needs a nest in the list, dedicated or not.
        const bool ownNest = park.nests.at(group.number - 1).dedicated;
        if (group.number == nest.number || (!nest.dedicated && !ownNest))
            longest = std::max(longest, BodyLength(group.size));
    }
    return longest;
}

/// The platform floats just south of the pen, and the camera frames both on a narrow phone.
void AddMergeGame(Tables& tables, const Park& park, const Nest& nest)
{
    constexpr float GAP = 2;
    constexpr float PLATFORM_LIFT = 1;
    constexpr float WIDEST_PLAIN_PEN = 27;
    constexpr float LONGEST_DINO = 5.4f;
    constexpr float PITCH = 55;
    constexpr Point DISTANCE_PER_UNIT{2.3f, 1.5f};

    const float floor = park.PlotAt(nest.plots.front()).FloorHeight();
    // The camera is farther from a wide pen, so everything grows with it.
    const float growth = std::max(1.0f, nest.pen.Size().x / WIDEST_PLAIN_PEN);
    const Point size = MERGE_PLATFORM_SIZE * growth;
    const Point platform{nest.pen.Center().x, nest.pen.min.y - GAP - size.y / 2};
    // Shrinks long animals to fit but does not enlarge short ones. At a growth of 1.5 the limit is
    // 8.1, so a lodger 9 long is scaled to 0.9.
    const float scale = std::min(1.0f, LONGEST_DINO * growth / LongestLodger(park, nest));
    AppendToColumns(tables["ScriptableObject/DinoMergeGame/DinoMergePlatformPosList"],
                    {{"ID", nest.Id()},
                     {"Position", Vector(AtHeight(platform, floor + PLATFORM_LIFT))},
                     {"Scale", Vector(glm::vec3(growth))},
                     {"DinoScale", Number(scale)}});

    const Rect deck = Rect::Around(platform, size);
    const Rect both{glm::min(deck.min, nest.pen.min), glm::max(deck.max, nest.pen.max)};
    // Width and depth each ask for a distance, and the larger one shows both in full. A pen 27
    // wide and 20 deep makes 27 by 34 with its platform: 62.1 for the width against 51 for the
    // depth.
    const Point distances = both.Size() * DISTANCE_PER_UNIT;
    AddCamera(tables, nest.Id(), AtHeight(both.Center(), floor), std::max(distances.x, distances.y), PITCH);
}

} // namespace

void AddPoseTables(Tables& tables, const Park& park)
{
    constexpr float COUNTER_DISTANCE = 36;
    constexpr float COUNTER_PITCH = 32;
    for (const Construction& construction : park.constructions) {
        if (!construction.counter)
            continue;
        const Stance& stand = construction.counter->attendant;
        const Stance& aside = construction.counter->stepAside;
        AddPose(tables["ScriptableObject/ArtificialCheckin/ArtificialCheckinInfoList"], construction.id, stand.position,
                {0, stand.yaw, 0});
        AddPose(tables["ScriptableObject/ArtificialCheckin/NPCCheckinInfoList"], construction.id, aside.position,
                {0, aside.yaw, 0});
        AddCamera(tables, construction.id, stand.position, COUNTER_DISTANCE, COUNTER_PITCH);
    }
    for (const Nest& nest : park.nests)
        AddMergeGame(tables, park, nest);
}

} // namespace content::tables
