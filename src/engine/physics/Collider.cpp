/*
 * Turns box, sphere, capsule and triangle mesh settings into Bullet shapes, and tells the
 * collision world when a collider has to be looked at again. Moves, switches and new sizes all end
 * in one note to the world, held back by a flag until the world has taken the change over. The
 * shape itself is built later, when the world asks for it with the object's world scale.
 */
#include "engine/physics/Collider.h"

#include "engine/base/Single.h"
#include "engine/physics/CollisionWorld.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

namespace engine {
namespace {

/// Bullet cannot work with a shape that has no thickness at all.
constexpr float THINNEST = 0.001f;

} // namespace

Collider::Collider(Vec3 center) : center(center) {}

Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool value)
{
    trigger = value;
    return *this;
}

void Collider::OnCreate()
{
    Self().ReportMoves();
    // The flag starts out true, which would make MarkChanged do nothing, so it is cleared first to
    // let the creation itself be noted.
    changePending = false;
    MarkChanged();
}

void Collider::OnDestroy()
{
    // With the flag set, any later MarkChanged is silent, so a collider on its way out is not
    // noted again.
    changePending = true;
    if (auto* world = FindSingle<CollisionWorld>())
        world->Remove(*this);
}

void Collider::Reshape()
{
    shapeOutdated = true;
    MarkChanged();
}

void Collider::MarkChanged()
{
    if (!std::exchange(changePending, true))
        Single<CollisionWorld>().NoteChange(*this);
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale)
{
    // Bullet takes half sizes: a size of 2 at scale -3 gives a half size of 3.
    return std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(size * scale) / 2.0f, THINNEST)));
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 scale)
{
    scale = glm::abs(scale);
    return std::make_unique<btSphereShape>(std::max(radius * std::max({scale.x, scale.y, scale.z}), THINNEST));
}

std::optional<float> Collider::DistanceToFootprint(Vec3 point) const
{
    if (!ShowsFootprint())
        return std::nullopt;
    const Vec3 local = Self().InverseTransformPoint(point);
    const Vec2 across{local.x, local.z};
    if (footprint->round)
        return std::max(glm::length(across) - footprint->halfSize.x, 0.0f);
    // Inside the rectangle both parts are cut to 0. With half sizes (1, 2), a point at (4, 6)
    // leaves (3, 4) and so lies 5 away.
    return glm::length(glm::max(glm::abs(across) - footprint->halfSize, Vec2(0)));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 scale)
{
    scale = glm::abs(scale);
    const int along = static_cast<int>(direction);
    const float worldRadius = std::max(radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]), THINNEST);
    // Bullet's height leaves out the round ends: radius 0.5 and height 2 at scale 1 give a shaft
    // of 1.
    const float shaft = std::max(height * scale[along] - 2 * worldRadius, THINNEST);
    if (direction == Axis::X)
        return std::make_unique<btCapsuleShapeX>(worldRadius, shaft);
    if (direction == Axis::Z)
        return std::make_unique<btCapsuleShapeZ>(worldRadius, shaft);
    return std::make_unique<btCapsuleShape>(worldRadius, shaft);
}

// The tree keeps a pointer to the mesh, so it is declared after it and destroyed before it.
struct MeshCollider::Triangles {
    btTriangleMesh mesh;
    std::optional<btBvhTriangleMeshShape> unscaled;
};

MeshCollider::MeshCollider(std::span<const Vec3> corners) : Collider(ZERO), triangles(std::make_unique<Triangles>())
{
    if (corners.empty() || corners.size() % 3 != 0)
        throw Failure("a mesh collider needs whole triangles");
    for (std::size_t i = 0; i < corners.size(); i += 3)
        triangles->mesh.addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
}

MeshCollider::~MeshCollider() = default;

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(Vec3 scale)
{
    // The tree is built once, from the finished triangles, and shared by the shape of every later
    // scale.
    if (!triangles->unscaled)
        triangles->unscaled.emplace(&triangles->mesh, true);
    return std::make_unique<btScaledBvhTriangleMeshShape>(&*triangles->unscaled, ToBullet(scale));
}

} // namespace engine
