/*
 * Turns progress, steps, levels and counts into prices, gains and limits by plain formulas that
 * keep no state.
 */
#include "catalogue/Curves.h"

#include <algorithm>
#include <cmath>

namespace content::curves {

double PriceMinutes(double progress)
{
    return 0.55 + 0.77 * std::pow(progress, 0.7);
}

double PlayerLevel(double progress)
{
    // The cap ends the climb: a progress of 0.97 or more gives level 48.
    const double towardsLast = std::min(progress / LAST_LEVEL_PROGRESS, 1.0);
    return TUTORIAL_END_LEVEL + (LAST_LEVEL - TUTORIAL_END_LEVEL) * std::pow(towardsLast, 0.8);
}

double OpeningGain(int step)
{
    return 20 * std::pow(1.012, step);
}

double BuildingLevelGain(int level)
{
    // Each new stage adds a jump: level 6 pays 1.14^5 * 1.25, about 2.41 times level 1.
    const int stagesPassed = (level - 1) / LEVELS_PER_STAGE;
    return std::pow(1.14, level - 1) * std::pow(1.25, stagesPassed);
}

double DinoGain(int level, bool rare)
{
    return std::pow(2.25, level - 1) * (rare ? 3 : 1);
}

double VisitorRate(int nestsBefore)
{
    // Eighths are exact in single precision, so the dialogs never show a per cent too few.
    return 1.25 + 0.125 * nestsBefore;
}

int ShipsPerMinute(int constructions)
{
    return std::min(5 + constructions / 16, 10);
}

int VisitorCap(int constructions)
{
    return std::min(12 + constructions, 120);
}

int BonusDiamondPrice(int level)
{
    // One of two neighbouring numbers is even, so the halving is exact: level 3 costs 35.
    return 5 * level * (level + 1) / 2 + 5;
}

int MountDiamondPrice(int mountsBefore)
{
    return 40 * mountsBefore;
}

} // namespace content::curves
