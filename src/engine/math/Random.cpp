/*
 * Derives each number from `NextBits`, which steps the state once, so the seed and the order of
 * calls decide the results. `NewGuid` takes two draws from the shared generator and thereby moves
 * the game's sequence along.
 */
#include "engine/math/Random.h"

namespace engine {

// SplitMix64.
std::uint64_t Random::NextBits()
{
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

double Random::NextDouble()
{
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

int Random::Next(int min, int max)
{
    // An empty range uses up no draw.
    if (max <= min)
        return min;
    // In 64 bits even the full int range cannot overflow.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

float Random::Range(float min, float max)
{
    return static_cast<float>(min + (double{max} - min) * NextDouble());
}

std::string NewGuid(bool hyphens)
{
    // Version 4, variant 1.
    const std::uint64_t high = (SharedRandom().NextBits() & ~std::uint64_t{0xF000}) | 0x4000;
    const std::uint64_t low = (SharedRandom().NextBits() >> 2) | (std::uint64_t{1} << 63);
    std::string text = fmt::format("{:016x}{:016x}", high, low);
    if (hyphens) {
        // From the back, so that the places still to come do not shift.
        for (const std::size_t place : {20, 16, 12, 8})
            text.insert(place, 1, '-');
    }
    return text;
}

} // namespace engine
