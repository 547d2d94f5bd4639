/*
 * Holds the fixed table of avatar skins and hands out a view of it.
 */
#include "catalogue/Skins.h"

namespace content {
namespace {

// The weights in the table add up to 140, so in a full box a common skin has 10 chances in 140 and
// a scarce one 4.
constexpr int COMMON = 10;
constexpr int SCARCE = 4;

// The order gives the ids, so a new skin goes at the end. Past the first, each has just one way to
// be had.
constexpr Skin SKINS[] = {
    {"Classic", "Classic"},
    {.key = "Redshirt", .name = "Redshirt", .loginDays = 2},
    {"Gentleman", "Gentleman", COMMON},
    {.key = "Business", .name = "Business", .videos = 5},
    {"Skeleton", "Skeleton", COMMON},
    {"Pumpkin", "Pumpkin", COMMON},
    {.key = "Patrol", .name = "Patrol", .loginDays = 3},
    {"Chinese", "Chinese", COMMON},
    {"Malay", "Malay", COMMON},
    {"India", "India", COMMON},
    {.key = "Plumber", .name = "Plumber", .videos = 15},
    {"Astronaut", "Astronaut", SCARCE},
    {"Special12", "Chef", COMMON},
    {.key = "Special13", .name = "Pirate", .loginDays = 5},
    {.key = "VIP", .name = "VIP", .videos = 40},
    {"Special15", "Sailor", COMMON},
    {"Special16", "Cowboy", COMMON},
    {"Special17", "Firefighter", COMMON},
    {"Special18", "Scientist", COMMON},
    {"Special19", "Wizard", SCARCE},
    {"Special20", "Knight", SCARCE},
    {"Special21", "Diver", COMMON},
    {"Ninja", "Ninja", SCARCE},
    {.key = "Santa_Claus", .name = "Santa", .loginDays = 7},
    {"Special24", "Caveman", SCARCE},
};

} // namespace

std::span<const Skin> Skins()
{
    return SKINS;
}

} // namespace content
