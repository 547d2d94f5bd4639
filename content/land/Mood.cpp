/*
 * Holds the looks of the park's areas, from which the terrain, the fences and the scenery take
 * their colours and plants. The tables are constant and live until the program ends, so callers
 * can keep the reference they get.
 */
#include "land/Mood.h"

#include "land/Plants.h"

namespace content::land {

// Area 1 is the jungle and 2 the canyon; every other number falls through to the pines. The first
// call builds all three tables, and the language guards that step when plots are baked in
// parallel.
const Mood& MoodOf(int area)
{
    using namespace palette;
    // Plants are picked from these lists by entry, so a repeat gives a kind more weight: Palm
    // fills two of the four tree entries. No list may be empty, since a pick needs an entry.
    static const Mood JUNGLE{.ground = GRASS,
                             .groundTint = 0x9AD65A,
                             .subsoil = SAND,
                             .rock = ROCK,
                             .paving = 0xF7E3B4,
                             .fence = 0xD9A566,
                             .penGround = 0xEBCB8B,
                             .tuft = 0x55B044,
                             .blossoms = {PINK, COIN, WHITE, REFUSAL},
                             .trees = {Palm, Palm, RoundTree, TreeFern},
                             .shrubs = {Fern, Bush, BerryBush, Fern, MossyRock}};
    static const Mood CANYON{.ground = 0xE8B46C,
                             .groundTint = 0xDE9D5B,
                             .subsoil = 0xF4D3A0,
                             .rock = 0xC4704B,
                             .paving = 0xFCEBC8,
                             .fence = 0xA9643E,
                             .penGround = 0xB7C55E,
                             .tuft = 0x9FAE48,
                             .blossoms = {REFUSAL, PINK, WHITE},
                             .trees = {Cactus, Cactus, Acacia, Hoodoo},
                             .shrubs = {Agave, BarrelCactus, RedRock, Agave, OldBones}};
    static const Mood PINES{.ground = 0x74C79B,
                            .groundTint = 0x97D9BC,
                            .subsoil = 0xDCE4EC,
                            .rock = 0x8C96B4,
                            .paving = 0xEDF0F5,
                            .fence = 0xF3EFE6,
                            .penGround = 0xD9E9E4,
                            .tuft = 0x46A37E,
                            .blossoms = {RARE, WHITE, DIAMOND},
                            .trees = {Pine, Pine, Pine, CrystalSpire},
                            .shrubs = {Crystals, Toadstools, Sapling, GreyRock}};
    return area == 1 ? JUNGLE : area == 2 ? CANYON : PINES;
}

} // namespace content::land
