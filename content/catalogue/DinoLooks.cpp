/*
 * Derives a species' asset addresses and its fit as a mount from its group, rarity and level.
 */
#include "catalogue/DinoLooks.h"

#include <fmt/format.h>

namespace content {

std::string DinoMeshAddress(const SpeciesGroup& group, bool rare, int level)
{
    // Whole division pairs the levels: 1 and 2 share mesh 0, 9 and 10 share mesh 4.
    return fmt::format("Models/Dinos/Meshes/{}_{}", group.Id(rare), (level - 1) / LEVELS_PER_DINO_MESH);
}

std::array<std::string, 2> DinoMaterialAddresses(const SpeciesGroup& group, bool rare, int level)
{
    return {"Models/Dinos/Materials/Hide", fmt::format("Models/Dinos/Materials/{}_{}", group.Id(rare), level)};
}

bool CanBeRidden(const SpeciesGroup& group)
{
    const bool hasSail = group.name == "Spinosaurus" || group.name == "Dimetrodon";
    return (group.habit == Habit::Grazer || group.habit == Habit::Hunter) && !hasSail;
}

MountFit MountFitOf(const SpeciesGroup& group)
{
    const bool huge = group.size == BodySize::Huge;
    // The scale divides this by the body's length, so all but the huge end up 6 long.
    const float riddenLength = huge ? 7.5f : 6.0f;
    return {.spine = 4,
            .height = 1,
            .reverse = false,
            .scale = riddenLength / BodyLength(group.size),
            .animatorSpeed = huge ? 1.8f : 1.5f,
            .field = huge ? 56.0f : 53.0f};
}

} // namespace content
