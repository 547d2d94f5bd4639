#pragma once

#include "catalogue/Species.h"

#include <array>

namespace content {

inline constexpr int DINO_LEVELS = 10;
/// Two levels share a mesh and differ in the colour of its markings.
inline constexpr int LEVELS_PER_DINO_MESH = 2;

/// Addresses for a level from 1. The file of a mesh adds ".glb", that of a material ".json".
std::string DinoMeshAddress(const SpeciesGroup& group, bool rare, int level);
/// The hide, then the markings.
std::array<std::string, 2> DinoMaterialAddresses(const SpeciesGroup& group, bool rare, int level);

/// The columns of a mount record that depend on the model.
struct MountFit {
    int spine;
    int height;
    bool reverse;
    float scale;
    float animatorSpeed;
    float field;
};

/// Land animals can be ridden, unless a sail stands where the rider would sit.
bool CanBeRidden(const SpeciesGroup& group);
MountFit MountFitOf(const SpeciesGroup& group);

} // namespace content
