#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

namespace engine {

/// A seedable generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t NextBits();
    /// In [0, 1).
    double NextDouble();
    /// In [min, max); `min` when that is empty.
    int Next(int min, int max);
    int Next(int max) { return Next(0, max); }
    /// In [min, max].
    float Range(float min, float max);

    template <class List>
    void Shuffle(List& list)
    {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i)
            std::swap(list[i], list[Next(i + 1)]);
    }

private:
    std::uint64_t state;
};

/// The game's generator, seeded by the engine. What is only drawn or heard keeps a `Random` of its own, so that a run
/// plays the same with and without a window.
Random& SharedRandom();

/// A random GUID in lower case: 36 characters, or 32 without the hyphens.
std::string NewGuid(bool hyphens = true);

} // namespace engine
