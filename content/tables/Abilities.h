#pragma once

#include "tables/Economy.h"

namespace content::tables {

/// The values are those of the tables.
enum class Impact {
    UnitGains = 0,
    CashingTime = 1,
    MaxQueueCount = 2,
    ParkingSpace = 3,
    MaxRunningInterval = 5,
    StayTime = 6,
    EntertainmentCapacity = 7,
    MaxGains = 8,
    WicketIndex1 = 9,
    WicketIndex2 = 10,
    WicketIndex3 = 11,
    WicketIndex4 = 12,
};

std::string_view NameOf(Impact impact);

/// One level of one of a building's upgrade lines.
struct Ability {
    std::string id;
    Impact impact = Impact::UnitGains;
    int level = 1;
    /// The total at this level: only the highest one owned counts.
    int value = 0;
    bool isPercentage = true;
    int neededBuildingLevel = 1;
    std::vector<std::string> neededAbilities;
    bool isAutomatic = false;
    /// Empty when nothing shows for it.
    std::string model;
};

/// In the order of the dialog's rows.
std::vector<Ability> AbilitiesOf(const Construction& building);

} // namespace content::tables
