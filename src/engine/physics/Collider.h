#pragma once

#include "engine/scene/Object.h"

class btCollisionShape;

namespace engine {

struct ColliderProxy;

/// A shape that follows its object's pose and scale, on its object's layer. It counts while it is active and enabled,
/// and not scaled to nothing. Changing, moving and switching one is cheap: the work waits for the next query.
///
/// A trigger stops nothing. When a `RigidBody` overlaps it, the components of both objects get `OnTriggerEnter`, then
/// `OnTriggerStay` in that step and every later one, and `OnTriggerExit` when they part. Switching either off or
/// destroying it sends no exit, and switching it off and on again between two steps goes unnoticed.
///
/// A trigger may stand for a place on the floor, its footprint, and for what paints that place. A body that chooses its
/// triggers (`RigidBody::choosesTriggers`) can tell by these which places it is seen on.
class Collider : public EngineComponent {
public:
    /// Seen from above, about the object's position, in the object's space: a disc or a rectangle.
    struct Footprint {
        /// Along x and z; a disc's radius is the first.
        Vec2 halfSize;
        bool round = true;
        /// What draws it on the floor, if anything: while that is hidden, nothing shows where the collider lies, and
        /// it is as if it had no footprint.
        Ref<const Object> paint;
    };

    ~Collider() override;

    bool IsTrigger() const { return trigger; }
    Collider& SetTrigger(bool value = true);
    const std::optional<Footprint>& GetFootprint() const { return footprint; }
    Collider& SetFootprint(Footprint value)
    {
        footprint = value;
        return *this;
    }
    /// How far `point` lies from the footprint on the floor; nothing for a collider without one, or whose paint is
    /// hidden.
    std::optional<float> DistanceToFootprint(Vec3 point) const;
    /// Whether it has a footprint whose paint shows.
    bool ShowsFootprint() const { return footprint && (!footprint->paint || footprint->paint->IsActive()); }
    /// In the object's space, like all the sizes.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Change(center, value); }

protected:
    explicit Collider(Vec3 center);

    template <class T>
    void Change(T& member, T value)
    {
        if (member != value) {
            member = value;
            Reshape();
        }
    }

private:
    friend class CollisionWorld;

    /// `scale` is the object's world scale.
    virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) = 0;

    void OnCreate() final;
    void OnEnable() final { MarkChanged(); }
    void OnDisable() final { MarkChanged(); }
    void OnMoved() final { MarkChanged(); }
    void OnDestroy() final;
    void Reshape();
    void MarkChanged();

    Vec3 center;
    bool trigger = false;
    std::optional<Footprint> footprint;
    /// Whether the world has been told of a change that it has not yet taken over. Creation is the first.
    bool changePending = true;
    bool shapeOutdated = true;
    std::unique_ptr<ColliderProxy> proxy;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = ONE, Vec3 center = ZERO) : Collider(center), size(size) {}

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Change(size, value); }

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) override;

    Vec3 size;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = ZERO) : Collider(center), radius(radius) {}

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) override;

    float radius;
};

class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };

    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = ZERO, Axis direction = Axis::Y)
        : Collider(center), radius(radius), height(height), direction(direction)
    {}

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }
    /// From tip to tip. Below twice the radius, the capsule is a sphere.
    float Height() const { return height; }
    void SetHeight(float value) { Change(height, value); }
    Axis Direction() const { return direction; }
    void SetDirection(Axis value) { Change(direction, value); }

private:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) override;

    float radius;
    float height;
    Axis direction;
};

/// A hollow surface that is solid from both sides.
class MeshCollider final : public Collider {
public:
    /// Three corners for each triangle.
    explicit MeshCollider(std::span<const Vec3> corners);
    ~MeshCollider() override;

private:
    struct Triangles;

    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) override;

    std::unique_ptr<Triangles> triangles;
};

} // namespace engine
