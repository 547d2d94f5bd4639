/*
 * Casts rays and spheres through the collision world. A cast becomes a segment of limited length,
 * the world's tree narrows the colliders down by their bounds, the filter drops unwanted layers
 * and triggers, and an exact test of each remaining shape gives the hit. Rays collect all their
 * hits and sort them by distance, while a sphere keeps just the nearest.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Single.h"
#include "engine/physics/CollisionWorld.h"

namespace engine {
namespace {

/// Longer than the world is wide, and short enough for single precision.
constexpr float LONGEST_CAST = 4000;
/// Kept round what a cast sweeps past, more than rounding can take off it.
constexpr float SLACK = 0.05f;

struct Segment {
    Segment(Vec3 origin, Vec3 direction, float maxDistance)
        : from(ToBullet(origin)), to(ToBullet(origin + Normalized(direction) * std::min(maxDistance, LONGEST_CAST)))
    {}

    RayHit HitAt(float fraction, const btVector3& normal, Collider& collider) const
    {
        // Hits come as a share of the segment: 0.25 of one that is 20 long is a distance of 5.
        return {collider, FromBullet(from.lerp(to, fraction)), Normalized(FromBullet(normal)),
                from.distance(to) * fraction};
    }

    btVector3 from;
    btVector3 to;
};

btTransform At(const btVector3& position)
{
    return btTransform(btMatrix3x3::getIdentity(), position);
}

bool Passes(const Collider& collider, RayFilter filter)
{
    return (filter.layers & MaskOf(collider.Self().Layer())) && (filter.hitsTriggers || !collider.IsTrigger());
}

/// Bullet's general ray test only approximates normals, which would make the avatar waver on a flat floor.
std::optional<RayHit> HitBox(const Segment& ray, const ColliderProxy& box)
{
    const btTransform& pose = box.object.getWorldTransform();
    const btVector3 half = static_cast<const btBoxShape&>(*box.shape).getHalfExtentsWithMargin();
    // Goes in as the farthest share of the ray to accept, here its end, and comes out as the share
    // at which it enters the box.
    btScalar fraction = 1;
    btVector3 normal(0, 0, 0);
    // The test runs in the box's own space, where its sides lie along the axes. A ray that starts
    // inside crosses no face on its way in, so its normal stays zero and it counts as a miss.
    if (!btRayAabb(pose.invXform(ray.from), pose.invXform(ray.to), -half, half, fraction, normal) || normal.isZero())
        return std::nullopt;
    normal = pose.getBasis() * normal;
    // Turned where needed to face back against the ray.
    return ray.HitAt(fraction, normal.dot(ray.to - ray.from) > 0 ? -normal : normal, box.collider);
}

std::optional<RayHit> Hit(const Segment& ray, ColliderProxy& proxy)
{
    if (proxy.shape->getShapeType() == BOX_SHAPE_PROXYTYPE)
        return HitBox(ray, proxy);
    btCollisionWorld::ClosestRayResultCallback result(ray.from, ray.to);
    btCollisionWorld::rayTestSingle(At(ray.from), At(ray.to), &proxy.object, proxy.shape.get(),
                                    proxy.object.getWorldTransform(), result);
    if (!result.hasHit())
        return std::nullopt;
    return ray.HitAt(result.m_closestHitFraction, result.m_hitNormalWorld, proxy.collider);
}

} // namespace

std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, RayFilter filter)
{
    const Segment ray(origin, direction, maxDistance);
    std::vector<RayHit> hits;
    // A cast of no length has no direction to hit anything from.
    if (ray.from == ray.to)
        return hits;
    for (ColliderProxy* proxy : Single<CollisionWorld>().Along(ray.from, ray.to)) {
        if (const auto hit = Passes(proxy->collider, filter) ? Hit(ray, *proxy) : std::nullopt)
            hits.push_back(*hit);
    }
    // Stable, so that hits at the same distance stay in the order of the colliders' numbers.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, RayFilter filter)
{
    const auto hits = RaycastAll(origin, direction, maxDistance, filter);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, RayFilter filter)
{
    auto& world = Single<CollisionWorld>();
    const Segment ray(origin, direction, maxDistance);
    btSphereShape sphere(radius);
    btCollisionObject start;
    start.setCollisionShape(&sphere);
    start.setWorldTransform(At(ray.from));
    // The box round the sphere at both ends: radius 0.5 from x = 0 to x = 10 spans -0.5 to 10.5.
    auto swept = btDbvtVolume::FromCR(ray.from, radius);
    Merge(swept, btDbvtVolume::FromCR(ray.to, radius), swept);

    // A long cast on a slant has a box that holds much that its sphere never comes near. Only a collider whose bounds,
    // widened by the sphere, the cast's line crosses can be hit or started in.
    const btVector3 reach(radius + SLACK, radius + SLACK, radius + SLACK);
    const auto comesNear = [&](const ColliderProxy& proxy) {
        // The limit for the test: 1 is the end of the cast, so bounds beyond it do not count.
        btScalar along = 1;
        btVector3 normal;
        return btRayAabb(ray.from, ray.to, proxy.leaf->volume.Mins() - reach, proxy.leaf->volume.Maxs() + reach, along,
                         normal);
    };
    std::optional<RayHit> nearest;
    for (ColliderProxy* proxy : world.Within(swept)) {
        // What the sphere already overlaps at its start is passed over, so a cast can leave a
        // collider that it begins in. The exact overlap test comes last, after the cheap ones have
        // thinned the list.
        if (!Passes(proxy->collider, filter) || !comesNear(*proxy) || world.Penetration(start, *proxy))
            continue;
        btCollisionWorld::ClosestConvexResultCallback result(ray.from, ray.to);
        btCollisionWorld::objectQuerySingle(&sphere, At(ray.from), At(ray.to), &proxy->object, proxy->shape.get(),
                                            proxy->object.getWorldTransform(), result, 0);
        // A surface that the sphere moves along or away from does not stop it.
        if (!result.hasHit() || result.m_hitNormalWorld.dot(ray.to - ray.from) >= 0)
            continue;
        RayHit hit = ray.HitAt(result.m_closestHitFraction, result.m_hitNormalWorld, proxy->collider);
        // The hit so far is where the sphere's centre stops, and this shifts it to the surface.
        // The distance stays that of the centre: radius 0.5 dropped from 3 above a floor travels
        // about 2.5, with the point on the floor.
        hit.point -= hit.normal * radius;
        // At equal distances the first one found stays, which is the collider with the lower
        // number.
        if (!nearest || hit.distance < nearest->distance)
            nearest = hit;
    }
    return nearest;
}

void SetLayersCollide(int first, int second, bool collide)
{
    Single<CollisionWorld>().SetLayersCollide(first, second, collide);
}

} // namespace engine
