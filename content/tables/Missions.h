#pragma once

namespace content::tables {

/// The values are those of the table's "c_type".
enum class Condition {
    Built = 1,
    BuildingLevel = 2,
    AbilityLevel = 3,
    BonusLevel = 5,
    PlotCount = 6,
    PlayerLevel = 8,
    DinoCount = 9,
    VisitorKind = 10,
    BuildingServes = 11,
    NestServes = 12,
    CoinsEarned = 13,
    NestOpen = 14,
};

} // namespace content::tables
