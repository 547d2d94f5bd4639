#pragma once

#include "engine/math/Math.h"

#include <bitset>
#include <cstdint>
#include <deque>
#include <optional>
#include <queue>
#include <unordered_map>
#include <vector>

namespace engine {
class Collider;
}

namespace KRGame {

/// Seen from above.
float LevelDistance(engine::Vec3 a, engine::Vec3 b);

/// A way for the avatar over the floors and around the walls that stand now, ending within `reach` of the goal,
/// measured level. It keeps out of zones that would take coins or the camera, other than one that holds the goal.
std::optional<std::vector<engine::Vec3>> FindAvatarRoute(engine::Vec3 from, engine::Vec3 goal, float reach);

/// The search of `FindAvatarRoute`, a few places at a time, so that no frame waits for the whole of a long one. However
/// it is shared out, it finds the same way.
class AvatarRouteSearch {
public:
    AvatarRouteSearch(engine::Vec3 from, engine::Vec3 goal, float reach);

    /// Searches on from at most `places` more places of the floor; true once the search is over.
    bool Advance(int places);
    bool IsOver() const { return over; }
    /// Once it is over: the way, or nothing where the goal can't be reached.
    const std::optional<std::vector<engine::Vec3>>& Way() const { return way; }
    /// The places searched from so far.
    int Searched() const { return searched; }

private:
    struct Node {
        engine::Vec3 floor;
        glm::ivec2 cell;
        float cost;
        int previous;
    };
    using Open = std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>>;
    /// The cells reached, in square blocks: a search over the whole island neither makes an allocation for each cell
    /// nor stops to rehash them all, as a set of cells would.
    class Cells {
    public:
        bool Contains(glm::ivec2 cell) const;
        void Insert(glm::ivec2 cell);

    private:
        static constexpr int BLOCK = 64;
        std::unordered_map<std::int64_t, std::bitset<BLOCK * BLOCK>> blocks;
    };

    void TraceBack(int last);

    engine::Vec3 goal;
    float reach;
    /// The zones that hold the goal, which the way may cross at no cost.
    std::vector<const engine::Collider*> wanted;
    /// Grows without moving what it holds, so that no frame copies the whole of a long search.
    std::deque<Node> nodes;
    Cells seen;
    Open open;
    int searched = 0;
    bool over = false;
    std::optional<std::vector<engine::Vec3>> way;
};

/// Whether nothing stands in the avatar's way on the level line from `from` to `to`, with `room` to spare on either
/// side.
bool CanWalkStraight(engine::Vec3 from, engine::Vec3 to, float room = 0);

} // namespace KRGame
