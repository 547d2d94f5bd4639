#pragma once

#include "playscreen/player/AvatarRoute.h"

namespace KRGame {

/// Where an arrow that leads from wherever the keeper happens to stand points: at the place itself when he can walk
/// straight there, else at the farthest point of his way there that he can walk straight to. It is worked out a share
/// at a time, so that a long way is spread over frames rather than holding one up, and comes out as it would in one go.
class WayAhead {
public:
    /// What one frame does, counted in places that the way is searched from: about a millisecond's worth where the
    /// floor is most crowded, such as by a gate. A look along the floor, to see whether he can walk straight, counts by
    /// its length.
    static constexpr int SHARE_PER_FRAME = 50;

    WayAhead(engine::Vec3 from, engine::Vec3 place);

    /// Works on for about `share` more; the point, once it is known.
    std::optional<engine::Vec3> Advance(int share = SHARE_PER_FRAME);
    engine::Vec3 Place() const { return place; }
    const AvatarRouteSearch& Search() const { return search; }

private:
    /// Whether he can walk straight to `to`, and what that look cost.
    bool LookStraight(engine::Vec3 to, int& share) const;

    engine::Vec3 from;
    engine::Vec3 place;
    bool lookedStraight = false;
    AvatarRouteSearch search;
    /// The point of the way to look at next, from its far end back.
    std::size_t next = 0;
    std::optional<engine::Vec3> aim;
};

} // namespace KRGame
