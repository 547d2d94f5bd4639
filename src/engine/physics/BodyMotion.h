#pragma once

#include "engine/physics/Collider.h"

#include <optional>

namespace engine {

struct Contact;

/// Works out one step of a body, without moving its object. A body slides along a wall with what is left of its
/// velocity. One that walks round keeps its pace along the wall, and goes round something narrow, such as a post or a
/// trunk, that it meets head-on, on the side that it is nearer: what stops it is only a wall met head-on or a corner.
class BodyMotion {
public:
    BodyMotion(Collider& shape, Vec3 velocity, bool walksRound = false)
        : velocity(velocity), shape(&shape), walksRound(walksRound)
    {}

    void Advance(float seconds);
    /// Lowers a body that has just walked off its ground onto a slope or small step below.
    void FollowGround();

    Vec3 offset = ZERO;
    Vec3 velocity;
    bool onGround = false;
    std::vector<Collider*> touched;

private:
    void Travel(float seconds);
    std::optional<Contact> Deepest(Vec3 at) const;
    /// Returns whether the body came free.
    bool Separate();
    void PushOut(const Contact& contact);
    /// Turns what is left of the walk along the wall that `way` leads out of.
    void Slide(const Contact& contact, Vec3 way);
    bool Escape();

    Collider* shape;
    bool walksRound;
    /// The horizontal velocity that the step began with.
    Vec3 walk = ZERO;
    bool slid = false;
};

} // namespace engine
