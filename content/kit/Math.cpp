/*
 * Helpers for turns, circles, waves and eased keys, plus a seeded generator. The free functions
 * keep no state, while the draws of Random advance one stored word, so its results depend on the
 * order of calls.
 */
#include "kit/Math.h"

namespace content {

Quat Euler(Vec3 degrees)
{
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 OnCircle(float radius, float degrees)
{
    return radius * Vec3(std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees)));
}

float Wave(float phase, float cycles, float lag)
{
    return std::sin((phase * cycles - lag) * TAU);
}

// Needs at least one key; beyond the ends the nearest value holds. Between {0, 0} and {0.5, 2},
// phase 0.25 gives 1.
float Keys(float phase, std::initializer_list<Vec2> keys)
{
    Vec2 previous = *keys.begin();
    if (phase <= previous.x)
        return previous.y;
    for (const Vec2 key : keys) {
        if (phase < key.x)
            return glm::mix(previous.y, key.y, glm::smoothstep(previous.x, key.x, phase));
        previous = key;
    }
    return previous.y;
}

float Random::Range(float low, float high)
{
    // A float holds 24 bits exactly, so the quotient stays below 1.
    constexpr float STEPS = 1 << 24;
    return low + (high - low) * static_cast<float>(Next() >> 8) / STEPS;
}

int Random::Below(int count)
{
    return static_cast<int>(Next() % static_cast<std::uint32_t>(count));
}

Vec3 Random::Within(Vec3 extent)
{
    // Braces fix the order of the draws: x, y, z.
    return {Range(-extent.x, extent.x), Range(-extent.y, extent.y), Range(-extent.z, extent.z)};
}

// SplitMix32: neighbouring seeds give unrelated sequences.
std::uint32_t Random::Next()
{
    std::uint32_t bits = state += 0x9E3779B9u;
    bits = (bits ^ (bits >> 16)) * 0x21F0AAADu;
    bits = (bits ^ (bits >> 15)) * 0x735A2D97u;
    return bits ^ (bits >> 15);
}

} // namespace content
