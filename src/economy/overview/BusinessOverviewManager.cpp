/*
 * Finds the unlocked buildings and nests of the park, measures how full they are, and works out
 * what each earns in a minute. OverviewRows ties this together: it wraps the unlocked places in
 * rows, grouped by kind, then compares all rows at once to mark the best and the worst earner. The
 * OccupancyOf overloads turn gates, queues, viewing spots and harbours into the same current,
 * maximum and tightness figures. Nothing is cached here: fares and occupancy are asked of the
 * managers on each call, while a row's tag stays as it was when the rows were made.
 */
#include "economy/overview/BusinessOverviewManager.h"

#include "core/hub/GameCenter.h"
#include "dinos/nests/NestManager.h"
#include "park/constructions/ConstructionManager.h"
#include "park/revenue/ConsFunctionManager.h"
#include "visitors/director/NPCManager.h"
#include "visitors/lines/NPCTourManager.h"
#include "visitors/places/ParkingLotManager.h"
#include "visitors/places/TicketGateManager.h"

namespace KRGame {
namespace {

using Overview = BusinessOverviewManager;
using Function = ConstructionItemModel::FunctionType;
using enum Overview::TagType;

// A fixed rate for nests, whatever their real traffic: a fare of 20 gives 20 * 6 = 120 coins a
// minute.
constexpr int NEST_VISITORS_PER_MIN = 6;
constexpr int LOW_MOOD = 50;

// A name without a model is skipped just like a locked building, so the result holds no null
// pointers. It keeps the order of the names.
Overview::Buildings Unlocked(std::initializer_list<const char*> names)
{
    Overview::Buildings built;
    for (const char* name : names) {
        if (auto* building = Constructions().ItemModel(fmt::format("Constructions_{}", name));
            building && building->IsUnlocked())
            built.push_back(building);
    }
    return built;
}

Overview::Occupancy HarbourOccupancy(const std::string& functionKey)
{
    for (const auto& [tag, lot] : ParkingLotManager::Instance().ParkingLots) {
        // Keys count from 1 and tags from 0, so tag 0 answers to "wharf_1". A key that matches no
        // lot falls through to 0 of 0.
        if (functionKey == fmt::format("wharf_{}", static_cast<int>(tag) + 1))
            return {lot.OccupiedCount, lot.ParkingSpaceCount, 2};
    }
    return {};
}

// A template, so that shop and entertainment queues can share it whatever their types. A null line
// gives 0 of 0.
template <class Line>
Overview::Occupancy LineOccupancy(const Line* line)
{
    return line ? Overview::Occupancy{line->CurrentLength(), line->MaxLength(), 1} : Overview::Occupancy{};
}

} // namespace

Overview::Buildings Overview::UnlockedWharfConsItems()
{
    return Unlocked({"3_matou1", "7_matou2", "7_matou3"});
}

Overview::Buildings Overview::UnlockedGateConsItems()
{
    return Unlocked({"1_damen1", "7_damen2", "7_damen3"});
}

Overview::Buildings Overview::UnlockedShopConsItems()
{
    return Unlocked({"3_dian1", "4_dian3", "4_dian4", "5_dian2", "6_dian6", "6_dian5", "6_dian7p3", "7_dian8p3",
                     "7_dian12p2", "7_dian13p2", "8_dian14p2", "8_dian15p2", "9_dian16p2", "10_dian9p3", "10_dian17p2",
                     "11_dian10p3", "11_dian11p3"});
}

Overview::Buildings Overview::UnlockedEntertainmentConsItems()
{
    return Unlocked({"3_haidaochuan1", "10_shuihuati01", "11_motianlun01"});
}

std::vector<NestModel*> Overview::UnlockedNestItems()
{
    std::vector<NestModel*> open;
    // This is the order in which the nests are listed, not a range: nest_16 comes right after
    // nest_5. A new nest stays out of the overview until its number is added here.
    for (const int number : {1, 2, 3, 4, 5, 16, 6, 11, 17, 7, 8, 19, 12, 15, 18, 10, 13, 14, 20, 21, 9, 23, 24, 22}) {
        if (auto* nest = Hub().NestManager().NestModelForID(fmt::format("nest_{}", number)); nest && nest->IsUnlocked())
            open.push_back(nest);
    }
    return open;
}

Overview::Occupancy Overview::OccupancyOf(const ConstructionItemModel& building)
{
    const auto& gates = ConsFunctions().TicketGateManager();
    const auto gate = TicketGateManager::SelectGateTagForConsID(building.ConstructionID);
    switch (building.Function()) {
    case Function::Wharf: return HarbourOccupancy(building.FunctionKey());
    case Function::TicketGate:
        // The tight limit grows with the open wickets: with 3 wickets and 27 of 30 places taken, 3
        // are free and the gate counts as tight.
        return {gates.CurrentTotalLength(gate), gates.CurrentTotalMaxLength(gate),
                gates.CurrentUnlockedWicketCountForGate(gate)};
    case Function::GoldEarning: return LineOccupancy(NPCTourManager::Instance().FindShopQueue(building.ConstructionID));
    case Function::EntertainmentFacilities:
        return LineOccupancy(NPCTourManager::Instance().FindEntertainmentQueue(building.ConstructionID));
    default: return {};
    }
}

Overview::Occupancy Overview::OccupancyOf(const NestModel& nest)
{
    const auto* spots = NPCTourManager::Instance().FindSightseeingSpots(nest.nestID);
    // The tight limit is left at 0, so a nest is tight only when no viewing spot is free.
    return spots ? Occupancy{spots->CurrentNPCCount(), spots->MaxCapacity()} : Occupancy{};
}

std::vector<Overview::TagType> Overview::TagsFor(const NestModel& nest)
{
    std::vector<TagType> tags;
    const auto dinos = Hub().NestManager().NestedDinoModelsWithNestID(nest.nestID);
    if (dinos.empty())
        tags.push_back(NestEmpty);
    // Missing plots come before missing decorations, so a nest gets at most one of these two tags.
    if (nest.CurrentStorageModel.NestGroundCompleteCount < nest.metadataModel.groundCount)
        tags.push_back(NestNeedExpend);
    else if (!std::ranges::all_of(Constructions().NestRelatedConsItems(nest.nestID),
                                  &ConstructionItemModel::IsUnlocked))
        tags.push_back(NestNeedDecorate);

    std::int64_t moods = 0;
    for (const auto& dino : dinos)
        moods += dino->emotion;
    // The test for an empty nest guards the division. The average is cut to a whole number and the
    // limit itself counts as low: moods of 50 and 51 give 101 / 2 = 50, which is tagged.
    if (!dinos.empty() && moods / std::ssize(dinos) <= LOW_MOOD)
        tags.push_back(NestEmotionLow);
    return tags;
}

std::vector<Overview::TagType> Overview::TagsFor(ConstructionItemModel& building)
{
    std::vector<TagType> tags;
    const Occupancy line = OccupancyOf(building);
    // The queue is looked up again as a test that it exists: without one the maximum is 0, which
    // would pass the comparison for any capacity of 0 or more.
    if (NPCTourManager::Instance().FindEntertainmentQueue(building.ConstructionID) &&
        line.max <= building.NPCCapacity())
        tags.push_back(PassengerSeatTooShoot);
    if (line.current < line.max)
        tags.push_back(Crowded);
    return tags;
}

// A row must hold a nest or a building: without a nest the building is used unchecked.
double BusinessOverviewCellModel::Fare() const
{
    return nestModel ? Hub().NestManager().NestDinoVisitPrice(nestModel->nestID)
                     : constructionItemModel->PanelUnitGains();
}

double BusinessOverviewCellModel::EarningsPerMin() const
{
    if (nestModel)
        return Fare() * NEST_VISITORS_PER_MIN;
    // A wharf is paid for by arrivals, so it uses the park's rate of new visitors instead of a
    // serving rate of its own.
    if (constructionItemModel->Function() == Function::Wharf)
        return Fare() * NPCManager::Instance().genNPCCountPerMin;
    return Fare() * constructionItemModel->BasicServeNpcPerMin();
}

std::array<std::vector<BusinessOverviewCellModel>, 5> OverviewRows()
{
    using Row = BusinessOverviewCellModel;
    const auto rowsOf = [](const Overview::Buildings& buildings) {
        std::vector<Row> rows;
        for (auto* building : buildings)
            rows.push_back({building});
        return rows;
    };
    std::vector<Row> nests;
    for (auto* nest : Overview::UnlockedNestItems())
        nests.push_back({nullptr, nest});
    std::array groups{rowsOf(Overview::UnlockedWharfConsItems()), rowsOf(Overview::UnlockedGateConsItems()), nests,
                      rowsOf(Overview::UnlockedShopConsItems()), rowsOf(Overview::UnlockedEntertainmentConsItems())};

    // Pointers into the groups, so that the marks land in the rows that are returned. No group may
    // grow or move while they are in use.
    std::vector<Row*> all;
    for (auto& group : groups) {
        for (Row& row : group)
            all.push_back(&row);
    }
    // The largest or smallest of an empty range is undefined, so a park with nothing unlocked gets
    // no marks.
    if (!all.empty()) {
        std::ranges::max(all, {}, &Row::EarningsPerMin)->tagType = BestEarning;
        // Written second, so a lone row ends up as the worst earner. Among equal earners the first
        // in the list is taken.
        std::ranges::min(all, {}, &Row::EarningsPerMin)->tagType = WorstEarning;
    }
    return groups;
}

} // namespace KRGame
