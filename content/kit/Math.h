#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace content {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr float TAU = 6.2831853f;
inline constexpr Quat NO_TURN{1, 0, 0, 0};

/// Degrees, applied z, x, y. Positive x tips +z down, positive y turns +z to +x, positive z tips +x up.
Quat Euler(Vec3 degrees);

/// The point at `radius` on the ground, `degrees` from +z towards +x.
Vec3 OnCircle(float radius, float degrees);

/// A sine that makes `cycles` turns as `phase` goes from 0 to 1, and runs `lag` turns late.
float Wave(float phase, float cycles = 1, float lag = 0);

/// Eases from key to key. Each key is {phase, value}, in order of phase.
float Keys(float phase, std::initializer_list<Vec2> keys);

/// Seeded variation that is the same with every standard library.
class Random {
public:
    explicit Random(std::uint32_t seed) : state(seed) {}

    float Range(float low, float high);
    int Below(int count);
    bool Chance(float probability) { return Range(0, 1) < probability; }
    /// A point in the box that reaches `extent` to each side of the origin.
    Vec3 Within(Vec3 extent);
    auto Pick(const auto& choices) { return std::data(choices)[Below(static_cast<int>(std::size(choices)))]; }

private:
    std::uint32_t Next();

    std::uint32_t state;
};

} // namespace content
