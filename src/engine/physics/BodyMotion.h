#pragma once

#include "engine/physics/Collider.h"

#include <optional>

namespace engine {

struct Contact;

/// A way aside along something that a body met head-on, which it keeps to while it is steered the same way, until it
/// can walk on ahead.
struct Detour {
    /// The horizontal velocity that it was steered at when it met the thing.
    Vec3 walk = ZERO;
    /// Into the thing.
    Vec3 ahead = ZERO;
    Vec3 aside = ZERO;

    bool IsOn() const { return aside != ZERO; }
};

/// Works out one step of a body, without moving its object. A body slides along a wall with what is left of its
/// velocity. One that walks round keeps its pace along the wall. What stops it head-on, such as a post, a trunk, a row
/// of posts or the notch between two, it steps aside along toward the nearest gap that it fits through, and then walks
/// on: what holds it is only a long wall met head-on, or a corner that it steers into.
class BodyMotion {
public:
    BodyMotion(Collider& shape, Vec3 velocity, bool walksRound = false, Detour detour = {})
        : velocity(velocity), detour(detour), shape(&shape), walksRound(walksRound)
    {}

    void Advance(float seconds);
    /// Lowers a body that has just walked off its ground onto a slope or small step below.
    void FollowGround();

    Vec3 offset = ZERO;
    Vec3 velocity;
    bool onGround = false;
    std::vector<Collider*> touched;
    Detour detour;

private:
    void Travel(float seconds);
    std::optional<Contact> Deepest(Vec3 at) const;
    /// Returns whether the body came free.
    bool Separate();
    void PushOut(const Contact& contact);
    /// Turns what is left of the walk along the wall that `way` leads out of.
    void Slide(Vec3 way);
    bool Escape();

    /// Whether it goes on stepping aside in this step.
    bool KeepsToDetour();
    /// Once it has stopped against something: whether there is a gap near enough aside to make for.
    bool ChooseDetour();
    /// How far `aside` it must step along what stands `ahead` before it can walk on ahead; none when something stops
    /// it first, or when that lies too far aside.
    std::optional<float> WayPast(Vec3 ahead, Vec3 aside) const;
    bool MeetsWall(Vec3 at) const;

    Collider* shape;
    bool walksRound;
    /// The horizontal velocity that the step began with.
    Vec3 walk = ZERO;
    bool slid = false;
    bool wedged = false;
    /// The way out of the wall that it met most nearly head-on in the step, and the middle of that wall.
    Vec3 headOn = ZERO;
    Vec3 headOnMiddle = ZERO;
};

} // namespace engine
