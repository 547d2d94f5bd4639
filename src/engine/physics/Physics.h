#pragma once

#include "engine/physics/Collider.h"

#include <optional>

// Queries see every collider as it is now, also one that was moved in this frame, and ignore those they start in.
namespace engine {

inline constexpr Vec3 GRAVITY{0, -9.81f, 0};

struct RayHit {
    Ref<Collider> collider;
    Vec3 point = ZERO;
    Vec3 normal = UP;
    float distance = 0;
};

struct RayFilter {
    LayerMask layers = ALL_LAYERS;
    bool hitsTriggers = false;
};

/// The nearest hit. `direction` may have any length, and `maxDistance` may be infinite.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, RayFilter filter = {});
/// One hit for each collider, nearest first.
std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, RayFilter filter = {});
std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, RayFilter filter = {});

/// Whether bodies on one layer meet colliders and triggers on the other. At first all do.
void SetLayersCollide(int first, int second, bool collide);

} // namespace engine
