#include "progression/navigation/WayAhead.h"

namespace KRGame {
namespace {

using engine::Vec3;

/// Within a zone's rim.
constexpr float REACH = 1.5f;
/// Beside the way's corners, so that he passes them rather than brushing them.
constexpr float ROOM = 0.3f;
/// Of the way's steps, to aim at when even the next corner is too close to a wall to be seen with room to spare.
constexpr std::size_t A_FEW_STEPS = 3;
/// A look along the floor this long costs about what searching from one place does where the floor is crowded.
constexpr float LOOK_PER_PLACE = 16;

} // namespace

WayAhead::WayAhead(Vec3 from, Vec3 place) : from(from), place(place), search(from, place, REACH) {}

bool WayAhead::LookStraight(Vec3 to, int& share) const
{
    share -= 1 + static_cast<int>(LevelDistance(from, to) / LOOK_PER_PLACE);
    return CanWalkStraight(from, to, ROOM);
}

std::optional<Vec3> WayAhead::Advance(int share)
{
    if (!aim && !std::exchange(lookedStraight, true) && LookStraight(place, share))
        aim = place;
    if (!aim && !search.IsOver() && share > 0) {
        const int before = search.Searched();
        search.Advance(share);
        share -= search.Searched() - before;
        if (search.IsOver() && (!search.Way() || search.Way()->size() < 2))
            aim = place;
        else if (search.IsOver())
            next = search.Way()->size() - 1;
    }
    // From the far end of the way back, to the first point of it that he can walk straight to.
    while (!aim && search.IsOver() && share > 0) {
        const std::vector<Vec3>& way = *search.Way();
        if (next == 0) {
            const Vec3 ahead = way[std::min(A_FEW_STEPS, way.size() - 1)];
            aim = Vec3(ahead.x, place.y, ahead.z);
        } else if (LookStraight(way[next], share)) {
            aim = Vec3(way[next].x, place.y, way[next].z);
        } else {
            --next;
        }
    }
    return aim;
}

} // namespace KRGame
