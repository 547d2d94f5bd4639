/*
 * Works out what a park earns before each of its purchases and sets prices, levels, upgrade dates
 * and capacities to match. A step is an index into the park's purchases, and -1 stands for what
 * was never bought because it is there from the start. The constructor first maps purchases to
 * steps, then estimates income and price step by step; the other methods answer from these or from
 * the curves. The Park is held by reference, so it must outlive the Economy and keep its purchases
 * unchanged.
 */
#include "tables/Economy.h"

#include <algorithm>
#include <cmath>

namespace content::tables {
namespace {

// The first three prices and the fourth, the pen, must fit the 1000 coins of a new game: nothing earns before them.
// No choice among them reaches level 3, from which the fifth is offered.
struct TutorialStep {
    double price;
    int levelBefore;
    int unlockLevel;
};
// The first four prices come to 850 of the 1000 coins. Each tutorial step needs a row here, for a
// missing one would be filled with zeros and be free.
constexpr TutorialStep TUTORIAL[Economy::TUTORIAL_STEPS] = {{100, 1, 1}, {200, 1, 1}, {250, 2, 1}, {300, 2, 1},
                                                            {400, 3, 3}, {500, 3, 3}, {800, 4, 3}};
constexpr double TUTORIAL_EXP_PER_LEVEL = 10;
constexpr double FIRST_PRICE_AFTER_TUTORIAL = 300;
// Must stay above half a percent, the most that rounding to three digits can take off. From 100, a
// growth of 1.006 gives 100.6 and so 101, while 1.004 would fall back to 100 and repeat the price.
constexpr double LEAST_PRICE_GROWTH = 1.006;

/// Two permanent boosts: every ship visitor brings a twin, and every payment counts twice.
constexpr double BOOST = 2;
constexpr double RESTING_MOOD = 0.9;
constexpr double TYPICAL_VISITORS_PER_MINUTE = 14;
constexpr double TYPICAL_VISITOR_RATE = 1.8;
/// Every fourth nest's visitor kind is sold for diamonds.
constexpr int DIAMOND_KIND_EVERY = 4;

} // namespace

double Rounded(double amount)
{
    // For 12345 the unit is 100 and the result 12300. Amounts below 1000 are rounded to whole
    // numbers, which also keeps zero away from the logarithm.
    const double unit = amount < 1000 ? 1 : std::pow(10, std::floor(std::log10(amount)) - 2);
    return std::round(amount / unit) * unit;
}

int IncomeRatio(int playerLevel)
{
    // Sorted from the highest level down, since the first match wins: level 12 gives 3, level 11
    // gives 2 and anything below 7 gives 1.
    constexpr std::pair<int, int> TIERS[] = {{41, 20}, {36, 15}, {31, 12}, {26, 9}, {21, 6}, {16, 4}, {12, 3}, {7, 2}};
    for (const auto& [from, ratio] : TIERS) {
        if (playerLevel >= from)
            return ratio;
    }
    return 1;
}

Economy::Economy(const Park& park) : park(park), incomes(park.purchases.size()), prices(park.purchases.size())
{
    // The map must be complete before any estimate, because EstimateIncome looks up the steps of
    // nests, plots and buildings. Of two purchases with the same kind and id, the later one
    // counts.
    for (int step = 0; step < StepCount(); ++step)
        steps[{park.purchases[step].kind, park.purchases[step].id}] = step;

    double income = 0;
    double leastPrice = FIRST_PRICE_AFTER_TUTORIAL;
    for (int step = 0; step < StepCount(); ++step) {
        // Income is kept from falling, as a new stop lengthens visits and can lower the estimate.
        // The estimate reads no prices or stored incomes, so pricing from it is not circular.
        incomes[step] = income = std::max(income, EstimateIncome(step));
        if (step < TUTORIAL_STEPS) {
            prices[step] = TUTORIAL[step].price;
            continue;
        }
        // Prices rise strictly, so that the cheapest thing, at which the signpost points, is the next in order.
        prices[step] = Rounded(std::max(leastPrice, income * curves::PriceMinutes(Progress(step))));
        leastPrice = prices[step] * LEAST_PRICE_GROWTH;
    }
}

int Economy::StepOf(Purchase::Kind kind, const std::string& id) const
{
    // The -1 works in comparisons as it is: being less than any step, it counts as bought before
    // the first.
    const auto found = steps.find({kind, id});
    return found == steps.end() ? -1 : found->second;
}

int Economy::StepOf(const Construction& construction) const
{
    return StepOf(Purchase::Kind::Construction, construction.id);
}

int Economy::StepOf(const Nest& nest) const
{
    // A nest is dated by the upgrade of its first plot, so it needs at least one plot.
    return StepOf(Purchase::Kind::PlotUpgrade, nest.plots.front().Id());
}

double Economy::Price(int step) const
{
    return step < 0 ? 0 : prices[std::min(step, StepCount() - 1)];
}

double Economy::Income(int step) const
{
    // Tutorial steps get the income of the first step after them. There must be more purchases
    // than tutorial steps, or the bounds of the clamp would cross.
    return incomes[std::clamp(step, TUTORIAL_STEPS, StepCount() - 1)];
}

double Economy::Progress(int step) const
{
    // Runs from 0 at the end of the tutorial towards 1: with 107 steps, step 57 is at 0.5.
    return std::clamp(static_cast<double>(step - TUTORIAL_STEPS) / (StepCount() - TUTORIAL_STEPS), 0.0, 1.0);
}

int Economy::LevelBefore(int step) const
{
    return step < TUTORIAL_STEPS ? TUTORIAL[std::max(step, 0)].levelBefore
                                 : static_cast<int>(curves::PlayerLevel(Progress(step)));
}

int Economy::UnlockLevel(int step) const
{
    // Offers a purchase at the level the player has some steps earlier, so that several are open
    // at once. The lower bound keeps the look back out of the tutorial's levels.
    return step < TUTORIAL_STEPS ? TUTORIAL[std::max(step, 0)].unlockLevel
                                 : LevelBefore(std::max(step - curves::LOOK_AHEAD_STEPS, TUTORIAL_STEPS));
}

int Economy::StepReaching(int level) const
{
    int step = 0;
    // Stops at the first step after which the level is reached: the tutorial's third row begins at
    // level 2, so step 1 brings level 2. A level that is never reached gives the last step.
    while (step + 1 < StepCount() && LevelBefore(step + 1) < level)
        ++step;
    return step;
}

double Economy::ExpToLeave(int level) const
{
    if (level < curves::TUTORIAL_END_LEVEL)
        return TUTORIAL_EXP_PER_LEVEL * level;
    if (level >= curves::LAST_LEVEL)
        return 2 * ExpToLeave(curves::LAST_LEVEL - 1);
    // Adds up the purchases made between reaching this level and the next, so that spending on
    // them yields the experience: 2510 coins give 100. Two levels reached by the same step would
    // leave a sum of 0.
    double coins = 0;
    for (int step = StepReaching(level) + 1; step <= StepReaching(level + 1); ++step)
        coins += Price(step);
    return std::floor(coins / COINS_PER_EXP);
}

int Economy::NestsBefore(const Nest& nest) const
{
    // Ranks by step, not by nest number, and nests with equal steps do not count each other.
    return static_cast<int>(
        std::ranges::count_if(park.nests, [&](const Nest& other) { return StepOf(other) < StepOf(nest); }));
}

int Economy::DueStep(const Construction& building, int level) const
{
    constexpr int SHORTEST_SPAN = 2 * BUILDING_LEVELS;
    const int built = std::max(StepOf(building), TUTORIAL_STEPS);
    const int span = std::clamp(StepCount() - built, SHORTEST_SPAN, curves::UPGRADE_SPAN_STEPS);
    // Spreads the levels evenly, from level 1 at the building's own step to the last at the end of
    // the span. With 11 levels and a span of 50, level 3 would come 10 steps after the first. The
    // result may lie beyond the last purchase.
    return built + span * (level - 1) / (BUILDING_LEVELS - 1);
}

double Economy::UpgradePrice(const Construction& building, int level) const
{
    const int due = DueStep(building, level);
    // Price stands still after the last step, so upgrades due later grow by this count instead:
    // with 100 steps, one due at step 104 is 5 overdue.
    const int overdue = std::max(due - StepCount() + 1, 0);
    return Rounded(Price(due) * curves::UPGRADE_PRICE_SHARE * std::pow(LEAST_PRICE_GROWTH, overdue));
}

double Economy::UnitGain(const Construction& building, int level) const
{
    const double worth = building.function == Function::Ride ? 2 : 1;
    return Rounded(worth * curves::OpeningGain(StepOf(building)) * curves::BuildingLevelGain(level));
}

double Economy::StoreCapacity(const Construction& building, int level) const
{
    // Takes the income ratio of the time when the next level is due, so that the store still suits
    // the player at the end of this level.
    const int ratio = IncomeRatio(LevelBefore(DueStep(building, level + 1)));
    return Rounded(UnitGain(building, level) * ratio * BOOST * TYPICAL_VISITOR_RATE * TYPICAL_VISITORS_PER_MINUTE *
                   curves::STORE_MINUTES);
}

int Economy::Berths(int wharfLevel)
{
    constexpr int FIRST_BERTHS = 12;
    return FIRST_BERTHS + wharfLevel - 1;
}

double Economy::VisitPrice(const Nest& nest, int level, bool rare) const
{
    constexpr double DINO_WORTH = 0.75;
    return Rounded(DINO_WORTH * curves::OpeningGain(StepOf(nest)) * curves::DinoGain(level, rare));
}

double Economy::VisitorKindPrice(const Nest& nest) const
{
    constexpr int FIRST_DIAMONDS = 15;
    constexpr int MORE_DIAMONDS = 10;
    // The nests with 3, 7 and 11 before them cost 15, 25 and 35 diamonds. The others cost what
    // their nest does, but a nest from the start or the tutorial takes the first price after it.
    if (IsSoldForDiamonds(nest))
        return FIRST_DIAMONDS + MORE_DIAMONDS * (NestsBefore(nest) / DIAMOND_KIND_EVERY);
    return Price(std::max(StepOf(nest), TUTORIAL_STEPS));
}

bool Economy::IsSoldForDiamonds(const Nest& nest) const
{
    return NestsBefore(nest) % DIAMOND_KIND_EVERY == DIAMOND_KIND_EVERY - 1;
}

double Economy::NestCapacityUnit(const Nest& nest) const
{
    // The game multiplies by 3 for a fully decorated nest, but not by the player level's ratio.
    constexpr double DECORATED = 3;
    // The ratio is that of a whole upgrade span after the nest is bought, as the game will not
    // raise the capacity with the player's level.
    const int ratio = IncomeRatio(LevelBefore(StepOf(nest) + curves::UPGRADE_SPAN_STEPS));
    return Rounded(ratio * BOOST * TYPICAL_VISITOR_RATE * TYPICAL_VISITORS_PER_MINUTE * curves::STORE_MINUTES /
                   DECORATED);
}

int Economy::BuildingLevel(const Construction& building, int step) const
{
    // A building not bought before the step has level 0, which also keeps it out of the loop.
    int level = StepOf(building) < step ? 1 : 0;
    while (level > 0 && level < BUILDING_LEVELS && DueStep(building, level + 1) < step)
        ++level;
    return level;
}

int Economy::ConstructionCount(int step) const
{
    return 1 + static_cast<int>(std::count_if(park.purchases.begin(), park.purchases.begin() + step,
                                              [](const auto& p) { return p.kind == Purchase::Kind::Construction; }));
}

double Economy::VisitMinutes(int constructions) const
{
    // Searches for the first step with that many constructions. A number never reached ends at
    // StepCount, with the whole park bought.
    int step = 0;
    while (step < StepCount() && ConstructionCount(step) < constructions)
        ++step;
    return VisitMinutesAt(step);
}

double Economy::VisitMinutesAt(int step) const
{
    constexpr double ENTERING_AND_LEAVING = 0.7;
    constexpr double EACH_STOP = 0.3;
    // Nests and the constructions with a line count as stops: eleven of them make a visit of 4
    // minutes.
    const auto stops =
        std::ranges::count_if(park.nests, [&](const Nest& nest) { return StepOf(nest) < step; }) +
        std::ranges::count_if(park.constructions, [&](const Construction& c) { return c.line && StepOf(c) < step; });
    return ENTERING_AND_LEAVING + EACH_STOP * static_cast<double>(stops);
}

double Economy::VisitorsPerMinute(int step) const
{
    int berths = 0;
    for (const Construction& wharf : park.constructions) {
        if (wharf.function == Function::Wharf && wharf.Earns() && StepOf(wharf) < step) {
            // The berth ability, bought along the way, adds about as many as the levels.
            berths += Berths(2 * BuildingLevel(wharf, step) - 1);
        }
    }
    const int constructions = ConstructionCount(step);
    const int inPark = std::min(curves::VisitorCap(constructions), std::max(berths, Berths(1)));
    // Visitors are limited by the ships or by the room in the park: 40 inside for 4 minutes each
    // leave room for 10 a minute. Twins then double the lower figure.
    return BOOST * std::min<double>(curves::ShipsPerMinute(constructions), inPark / VisitMinutesAt(step));
}

double Economy::MeanVisitorRate(int step) const
{
    // Starts with three kinds at a rate of 1. One more at a rate of 2 would bring the mean to
    // 1.25.
    double kinds = 3;
    double sum = kinds;
    for (const Nest& nest : park.nests) {
        if (StepOf(nest) + curves::LOOK_AHEAD_STEPS < step) {
            sum += curves::VisitorRate(NestsBefore(nest));
            ++kinds;
        }
    }
    return sum / kinds;
}

/// What one visitor pays at buildings: at every shop and ride, at one of the gates and, unless a twin, at one wharf.
double Economy::BuildingFares(int step) const
{
    std::map<Function, std::pair<double, int>> sums;
    for (const Construction& building : park.constructions) {
        const int level = building.Earns() ? BuildingLevel(building, step) : 0;
        if (level == 0)
            continue;
        // The price ability, bought along the way, doubles the gain by the last level.
        const double ability = 1 + static_cast<double>(level - 1) / (BUILDING_LEVELS - 1);
        sums[building.function].first += UnitGain(building, level) * ability;
        ++sums[building.function].second;
    }
    // Looking up a function without buildings adds an empty entry, and the lower bound of 1 then
    // makes its mean 0.
    const auto mean = [&](Function function) { return sums[function].first / std::max(sums[function].second, 1); };
    return sums[Function::Shop].first + sums[Function::Ride].first + mean(Function::Gate) +
           mean(Function::Wharf) / BOOST;
}

double Economy::NestFare(const Nest& nest, int step) const
{
    constexpr double PLOTS_VALUE = 0.5;
    constexpr double DECORATION_VALUE = 0.5;
    if (StepOf(nest) >= step)
        return 0;
    // Upgraded plots share one half and each construction of the nest adds another: three of four
    // plots and one decoration give 0.875.
    double value = 0;
    for (const Cell cell : nest.plots) {
        if (StepOf(Purchase::Kind::PlotUpgrade, cell.Id()) < step)
            value += PLOTS_VALUE / static_cast<double>(nest.plots.size());
    }
    for (const Construction& construction : park.constructions) {
        if (construction.nest == nest.number && StepOf(construction) < step)
            value += DECORATION_VALUE;
    }
    double dinos = 0;
    for (const DigSite& site : park.digSites) {
        // A dinosaur pays once the plot of its dig site is bought, at the price of level 1.
        if (site.group == nest.number && StepOf(Purchase::Kind::Plot, Cell::At(site.place).Id()) < step)
            dinos += VisitPrice(nest, 1, site.rare);
    }
    return dinos * RESTING_MOOD * value;
}

double Economy::EstimateIncome(int step) const
{
    double fares = BuildingFares(step);
    for (const Nest& nest : park.nests)
        fares += NestFare(nest, step);
    // BOOST here stands for the doubled payments. The twins are already in VisitorsPerMinute.
    return fares * VisitorsPerMinute(step) * MeanVisitorRate(step) * BOOST * IncomeRatio(LevelBefore(step)) *
           curves::COLLECTED_SHARE;
}

} // namespace content::tables
