#pragma once

// The whole balance of the game. Purchases are numbered in the order of `Park::purchases`; such a number is a "step",
// and "progress" runs from 0 after the tutorial to 1 at the last step.
namespace content::curves {

inline constexpr int TUTORIAL_END_LEVEL = 5;
inline constexpr int LAST_LEVEL = 48;
/// The last level comes with this share of the purchases made, so that it never waits for the very last of them.
inline constexpr double LAST_LEVEL_PROGRESS = 0.97;
/// A purchase is offered this many steps before its turn, which leaves the player a choice.
inline constexpr int LOOK_AHEAD_STEPS = 6;

inline constexpr int LEVELS_PER_STAGE = 5;
/// A building's levels fall due over this many steps after it is built.
inline constexpr int UPGRADE_SPAN_STEPS = 160;
/// A level or an ability costs this share of the purchase at whose step it falls due.
inline constexpr double UPGRADE_PRICE_SHARE = 0.3;

/// The share of the park's earnings that a player is expected to collect.
inline constexpr double COLLECTED_SHARE = 0.85;
/// A store holds the earnings of this many minutes.
inline constexpr double STORE_MINUTES = 20;
inline constexpr double MISSION_REWARD_MINUTES = 0.2;
inline constexpr double LEVEL_REWARD_MINUTES = 0.75;
inline constexpr double DIAMOND_WORTH_MINUTES = 0.1;

/// A purchase costs what the park earns in this many minutes. This sets the length of the game.
double PriceMinutes(double progress);
/// The player level that the purchases so far have brought, with its fraction.
double PlayerLevel(double progress);

/// What a visitor pays at level 1 of something that opens at `step`, before every multiplier.
double OpeningGain(int step);
/// A building's gain against that of its level 1.
double BuildingLevelGain(int level);
/// A dinosaur's visit price against that of a common one of level 1. A merged one beats the two that it was.
double DinoGain(int level, bool rare);
/// What the visitors drawn by the n-th nest to open pay, against the starting kinds.
double VisitorRate(int nestsBefore);

/// For a park with that many constructions: ships a minute, and the most ship visitors at once.
int ShipsPerMinute(int constructions);
int VisitorCap(int constructions);

int BonusDiamondPrice(int level);
int MountDiamondPrice(int mountsBefore);

} // namespace content::curves
