#pragma once

#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include <array>
#include <bitset>
#include <optional>

// The side of physics that faces Bullet. Only this folder includes it.
namespace engine {

inline btVector3 ToBullet(Vec3 vector)
{
    return {vector.x, vector.y, vector.z};
}

inline Vec3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

/// A collider as Bullet sees it.
struct ColliderProxy {
    Collider& collider;
    /// Query results are in this order, so that they never depend on the tree's history.
    std::uint64_t serial = 0;
    std::unique_ptr<btCollisionShape> shape;
    Vec3 shapeScale = ZERO;
    btCollisionObject object;
    /// Null while the collider does not count.
    btDbvtNode* leaf = nullptr;
};

struct Contact {
    Collider* collider = nullptr;
    /// The way out of the collider.
    Vec3 normal = UP;
    float depth = 0;
};

/// Finds colliders by place. It takes over their changes only when it is asked something.
class CollisionWorld {
public:
    void NoteChange(Collider& collider) { changed.emplace_back(collider); }
    void Remove(Collider& collider);

    /// Null while the collider does not count.
    ColliderProxy* ProxyOf(Collider& collider);
    /// The middle of the collider's bounds in the world; zero while it does not count. Asked only of what a body meets
    /// head-on, rather than worked out for every contact.
    Vec3 MiddleOf(Collider& collider);
    /// Those whose bounds meet the volume or the segment.
    std::vector<ColliderProxy*> Within(const btDbvtVolume& volume);
    std::vector<ColliderProxy*> Along(const btVector3& from, const btVector3& to);
    /// The deepest contact of `probe` with the collider, if they overlap.
    std::optional<Contact> Penetration(btCollisionObject& probe, ColliderProxy& proxy);

    enum class Kind { Solid, Trigger };
    /// What `collider` would overlap if it were moved by `offset`, leaving out layers that it does not meet.
    std::vector<Contact> Contacts(Collider& collider, Vec3 offset, Kind kind);
    /// The triggers that `body`'s layer meets, other than those below it, whose bounds meet the volume.
    std::vector<Collider*> TriggersMeeting(const Collider& body, const btDbvtVolume& volume);

    void SetLayersCollide(int first, int second, bool collide);

private:
    static constexpr int LAYER_COUNT = 32;

    void TakeOverChanges();
    void Place(Collider& collider);

    btDbvt tree;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    /// Holds no objects: it is here for its test of two shapes.
    btCollisionWorld pairTester{&dispatcher, nullptr, &configuration};
    std::vector<Ref<Collider>> changed;
    std::uint64_t nextSerial = 0;
    std::array<std::bitset<LAYER_COUNT>, LAYER_COUNT> ignored;
};

} // namespace engine
