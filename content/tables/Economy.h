#pragma once

#include "catalogue/Curves.h"
#include "catalogue/park/Park.h"

namespace content::tables {

using namespace park;

inline constexpr int BUILDING_LEVELS = curves::LEVELS_PER_STAGE * Construction::STAGE_COUNT;

/// Keeps three digits, and none behind the point.
double Rounded(double amount);
/// The game's multiplier of all earnings at a player level.
int IncomeRatio(int playerLevel);

/// Plays the park's purchases through in order, as a steady player would, and prices each by what the park earns by
/// then. Steps beyond the last count as the last.
class Economy {
public:
    static constexpr int TUTORIAL_STEPS = 7;
    static constexpr double COINS_PER_EXP = 25;

    explicit Economy(const Park& park);

    int StepCount() const { return static_cast<int>(prices.size()); }
    /// -1 for what is there from the start.
    int StepOf(Purchase::Kind kind, const std::string& id) const;
    int StepOf(const Construction& construction) const;
    int StepOf(const Nest& nest) const;

    double Price(int step) const;
    /// Coins collected a minute just before the step.
    double Income(int step) const;
    /// The player level just before the step.
    int LevelBefore(int step) const;
    /// The player level from which the step is offered.
    int UnlockLevel(int step) const;
    /// The step whose purchase brings that level.
    int StepReaching(int level) const;
    double ExpToLeave(int level) const;
    int NestsBefore(const Nest& nest) const;
    /// The expected length of a visit in a park with that many constructions.
    double VisitMinutes(int constructions) const;

    /// When a steady player buys that level of a building, or an ability that needs it.
    int DueStep(const Construction& building, int level) const;
    double UpgradePrice(const Construction& building, int level) const;
    double UnitGain(const Construction& building, int level) const;
    double StoreCapacity(const Construction& building, int level) const;
    static int Berths(int wharfLevel);

    double VisitPrice(const Nest& nest, int level, bool rare) const;
    /// In coins, or in diamonds for the kinds that `IsSoldForDiamonds`.
    double VisitorKindPrice(const Nest& nest) const;
    bool IsSoldForDiamonds(const Nest& nest) const;
    double NestCapacityUnit(const Nest& nest) const;

private:
    double Progress(int step) const;
    int BuildingLevel(const Construction& building, int step) const;
    int ConstructionCount(int step) const;
    double VisitMinutesAt(int step) const;
    double VisitorsPerMinute(int step) const;
    double MeanVisitorRate(int step) const;
    double BuildingFares(int step) const;
    double NestFare(const Nest& nest, int step) const;
    double EstimateIncome(int step) const;

    const Park& park;
    std::map<std::pair<Purchase::Kind, std::string>, int> steps;
    std::vector<double> incomes;
    std::vector<double> prices;
};

} // namespace content::tables
