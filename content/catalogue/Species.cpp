/*
 * Holds the table of species, builds the ids and paths that name them, and gives the length for
 * each body size.
 */
#include "catalogue/Species.h"

#include <array>

namespace content {
namespace {

using enum Habit;
using enum BodySize;

// Sets rare ids apart from common ones: group 1 is "dino_1" and, when rare, "dino_101". Group
// numbers must stay at 100 or below, or the two ranges meet.
constexpr int RARE_ID_OFFSET = 100;

constexpr SpeciesGroup GROUPS[] = {
    {1, "Triceratops", Grazer, Small},         {2, "Stegosaurus", Grazer, Medium},
    {3, "Velociraptor", Hunter, Small},        {4, "Parasaurolophus", Grazer, Medium},
    {5, "Ankylosaurus", Grazer, Medium},       {6, "Plesiosaurus", Swimmer, Large},
    {7, "Pteranodon", Flier, Medium},          {8, "Tyrannosaurus", Hunter, Large},
    {9, "Carnotaurus", Hunter, Large},         {10, "Styracosaurus", Grazer, Medium},
    {11, "Dilophosaurus", Hunter, Medium},     {12, "Brachiosaurus", Grazer, Huge},
    {13, "Spinosaurus", Hunter, Large},        {14, "Quetzalcoatlus", Flier, Large},
    {15, "Dimetrodon", Hunter, Small},         {16, "Compsognathus", Hunter, Tiny},
    {17, "Pachycephalosaurus", Grazer, Small}, {18, "Therizinosaurus", Grazer, Large},
    {19, "Gallimimus", Grazer, Small},         {20, "Archaeopteryx", Flier, Tiny},
    {21, "Amargasaurus", Grazer, Large},       {22, "Diplodocus", Grazer, Huge},
    {23, "Smilodon", Hunter, Small},           {24, "Mammoth", Grazer, Large},
};

} // namespace

std::string SpeciesGroup::Id(bool rare) const
{
    return "dino_" + std::to_string(rare ? number + RARE_ID_OFFSET : number);
}

std::string SpeciesGroup::Path(bool rare) const
{
    return std::string(name) + (rare ? "Rare" : "");
}

std::string SpeciesGroup::NestId() const
{
    // The common and the rare kind of a group share this one id.
    return "nest_" + std::to_string(number);
}

std::span<const SpeciesGroup> SpeciesGroups()
{
    // The table lives as long as the program, so the span stays valid.
    return GROUPS;
}

float BodyLength(BodySize size)
{
    // Indexed by the enum's value, so the lengths must follow the order of `BodySize`, and a new
    // size needs its own entry here.
    constexpr std::array LENGTHS{3.0f, 5.4f, 6.75f, 9.0f, 16.0f};
    return LENGTHS[static_cast<std::size_t>(size)];
}

} // namespace content
