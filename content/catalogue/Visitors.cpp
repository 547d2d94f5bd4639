/*
 * Holds the fixed table of visitors and hands it out as a read-only view. The table is built at
 * compile time and lasts as long as the program, so the span and the ids in it may be kept.
 */
#include "catalogue/Visitors.h"

namespace content {
namespace {

using enum VisitorKind::Animal;
using enum VisitorKind::Outfit;

// Three blocks: the starting kinds with neither number, then nests 1 to 24 in order, then
// seniorities 1 to 3. The last rows spell out nest as 0 because seniority is the field after it.
constexpr VisitorKind KINDS[] = {
    {"Cat_B_Casual_C", Cat, Casual},
    {"Dog_A_Casual_B", Dog, Casual},
    {"Chicken_Casual_A", Chicken, Casual},
    {"Rabbit_Tourist", Rabbit, Tourist, 1},
    {"Pig_Farmer", Pig, Farmer, 2},
    {"Fox_Sporty", Fox, Sporty, 3},
    {"Bear_Explorer", Bear, Explorer, 4},
    {"Mouse_Student", Mouse, Student, 5},
    {"Penguin_Sailor", Penguin, Sailor, 6},
    {"Frog_Artist", Frog, Artist, 7},
    {"Panda_Chef", Panda, Chef, 8},
    {"Dog_Explorer", Dog, Explorer, 9},
    {"Cat_Artist", Cat, Artist, 10},
    {"Chicken_Farmer", Chicken, Farmer, 11},
    {"Lion_Tourist", Lion, Tourist, 12},
    {"Frog_Sailor", Frog, Sailor, 13},
    {"Rabbit_Scientist", Rabbit, Scientist, 14},
    {"Pig_Chef", Pig, Chef, 15},
    {"Fox_Student", Fox, Student, 16},
    {"Bear_Sporty", Bear, Sporty, 17},
    {"Mouse_Scientist", Mouse, Scientist, 18},
    {"Penguin_Tourist", Penguin, Tourist, 19},
    {"Panda_Student", Panda, Student, 20},
    {"Dog_Sailor", Dog, Sailor, 21},
    {"Cat_Scientist", Cat, Scientist, 22},
    {"Chicken_Sporty", Chicken, Sporty, 23},
    {"Lion_Explorer", Lion, Explorer, 24},
    {"Penguin_Suit", Penguin, Suit, 0, 1},
    {"Fox_Suit", Fox, Suit, 0, 2},
    {"Lion_Royal", Lion, Royal, 0, 3},
};

} // namespace

std::span<const VisitorKind> VisitorKinds()
{
    // The array converts to a span, so nothing is copied.
    return KINDS;
}

} // namespace content
