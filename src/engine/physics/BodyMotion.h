#pragma once

#include "engine/physics/Collider.h"

#include <optional>

namespace engine {

struct Contact;

/// Works out one step of a body, without moving its object.
class BodyMotion {
public:
    BodyMotion(Collider& shape, Vec3 velocity) : velocity(velocity), shape(&shape) {}

    void Advance(float seconds);
    /// Lowers a body that has just walked off its ground onto a slope or small step below.
    void FollowGround();

    Vec3 offset = ZERO;
    Vec3 velocity;
    bool onGround = false;
    std::vector<Collider*> touched;

private:
    std::optional<Contact> Deepest(Vec3 at) const;
    /// Returns whether the body came free.
    bool Separate();
    void PushOut(const Contact& contact);
    bool Escape();

    Collider* shape;
};

} // namespace engine
