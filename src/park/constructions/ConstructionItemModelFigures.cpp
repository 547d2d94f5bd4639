/*
 * Works out a construction's earnings, times, capacities and serving rates from the base figures
 * of its current level and the abilities unlocked at the moment. ImpactOf and ImpactOnTime sum up
 * the abilities, the getters apply those sums to a base figure, and the panel earnings and the
 * gain limit also take in a management bonus. The rates per minute are built on these getters. No
 * result is stored here, so a figure follows a change of level or ability on the next call.
 */
#include "core/hub/GameCenter.h"
#include "economy/level/LevelManager.h"
#include "park/constructions/ConstructionItemModel.h"
#include "park/management/ManagementCenterManager.h"
#include "park/revenue/ConsFunctionManager.h"
#include "visitors/places/TicketGateManager.h"

namespace ZOKM::KRGame::Model {
namespace {

using Bonus = ::KRGame::ManagementCenterModel::AbilityType;
using FunctionType = ConstructionItemModel::FunctionType;

constexpr float IN_PERSON_CASHING_TIME = 1;
constexpr float SECONDS_PER_MINUTE = 60;
constexpr float MS_PER_SECOND = 1000;

/// None for a construction that is neither a shop nor a ride.
std::optional<int> ManagementBonus(FunctionType function, Bonus forShops, Bonus forRides)
{
    if (function != FunctionType::GoldEarning && function != FunctionType::EntertainmentFacilities)
        return std::nullopt;
    const Bonus bonus = function == FunctionType::GoldEarning ? forShops : forRides;
    return ::KRGame::Hub().ManagementCenterManager().CurrentBonus(bonus).Bonus;
}

bool IsAbsolute(const ConstructionItemModel::AbilityModel& ability)
{
    return ability.ImpactValueType == ConstructionItemModel::AbilityModel::AbilityImpactValueType::AbsoluteValue;
}

} // namespace

// Passing several types pools them into one impact, with flat amounts and percentages kept in
// separate sums. An ability counts once even if its type is listed twice.
ConstructionItemModel::Impact ConstructionItemModel::ImpactOf(std::initializer_list<AbilityImpactType> types)
{
    Impact impact;
    for (const AbilityModel* ability : CurrentUnlockedAbilityModels()) {
        if (std::ranges::count(types, ability->ImpactType) > 0)
            (IsAbsolute(*ability) ? impact.absolute : impact.percentage) += ability->ImpactValue;
    }
    return impact;
}

// With wholePercentages each percentage is rounded, half to even, before it joins the sum, so two
// abilities of 2.5 give 4 and not 5.
ConstructionItemModel::TimeImpact ConstructionItemModel::ImpactOnTime(AbilityImpactType type, bool wholePercentages)
{
    TimeImpact impact;
    for (const AbilityModel* ability : CurrentUnlockedAbilityModels()) {
        if (ability->ImpactType != type)
            continue;
        // Flat time impacts are divided down from milliseconds to match base times in seconds: 500
        // adds 0.5.
        if (IsAbsolute(*ability))
            impact.added += static_cast<float>(ability->ImpactValue) / MS_PER_SECOND;
        else
            impact.percentage += wholePercentages ? engine::RoundHalfEven(ability->ImpactValue) : ability->ImpactValue;
    }
    return impact;
}

double ConstructionItemModel::BaseUnitGains()
{
    const LevelModel* level = CurrentLevelModel();
    return level ? ImpactOf({AbilityImpactType::UnitGains}).AppliedTo(level->BaseUnitGains) : 0;
}

// With base gains of 50, a bonus of 20 and a level ratio of 1.5 this gives 50 * 120 / 100 = 60,
// then 60 * 150 / 100 = 90.
double ConstructionItemModel::PanelUnitGains()
{
    const int bonus =
        ManagementBonus(Function(), Bonus::BusinessConsEarnings, Bonus::EntertainmentEarnings).value_or(0);
    const double ratio = ::KRGame::Hub().levelManager().CurrentRatio();
    // The double comes first in the product. The integer term (bonus + 100) / 100 on its own would
    // cut 120 / 100 down to 1.
    return BaseUnitGains() * (bonus + 100) / 100 * (ratio * 100) / 100;
}

double ConstructionItemModel::BaseMaxGains()
{
    const LevelModel* level = CurrentLevelModel();
    return level ? ImpactOf({AbilityImpactType::MaxGains}).AppliedTo(level->BaseMaxGains) : 0;
}

double ConstructionItemModel::MaxGain()
{
    const auto bonus = ManagementBonus(Function(), Bonus::BusinessConsReserves, Bonus::EntertainmentReserves);
    return bonus ? BaseMaxGains() * (*bonus + 100) / 100 : BaseMaxGains();
}

float ConstructionItemModel::CashingTime()
{
    const LevelModel* level = CurrentLevelModel();
    if (!level)
        return 0;
    // Checking in by hand takes a fixed second whatever the abilities say, except at the ticket
    // gate, which keeps its own time.
    if (isArtificialCheckin && Function() != FunctionType::TicketGate)
        return IN_PERSON_CASHING_TIME;
    return ImpactOnTime(AbilityImpactType::CashingTime).AppliedTo(level->BaseCashingTime);
}

float ConstructionItemModel::StayTime()
{
    const LevelModel* level = CurrentLevelModel();
    return level ? ImpactOnTime(AbilityImpactType::StayTime, true).AppliedTo(level->BaseStayTime) : 0;
}

int ConstructionItemModel::MaxQueueCount()
{
    const LevelModel* level = CurrentLevelModel();
    if (!level)
        return 0;
    const Impact impact = ImpactOf({AbilityImpactType::MaxQueueCount, AbilityImpactType::ParkingSpace});
    return engine::TruncateToInt(impact.AppliedTo(level->BaseMaxQueueCount));
}

int ConstructionItemModel::NPCCapacity()
{
    const LevelModel* level = CurrentLevelModel();
    if (!level)
        return 0;
    const Impact impact = ImpactOf({AbilityImpactType::EntertainmentCapacity});
    // The percentage scales the base alone and the flat amount is added afterwards: a base of 10
    // with 25 percent and 2 flat gives 12.5 + 2, cut to 14.
    const float scaled = (1 + static_cast<float>(impact.percentage) / 100) * static_cast<float>(level->BaseNPCCapacity);
    return engine::TruncateToInt(impact.absolute + scaled);
}

float ConstructionItemModel::CounterRate()
{
    const float time = CashingTime();
    return time == 0 ? 0 : SECONDS_PER_MINUTE / time;
}

// Riders are checked in one by one and then stay together. With 5 riders, 2 seconds each and a
// stay of 20, a cycle lasts 30 seconds, which makes 10 riders a minute.
float ConstructionItemModel::RideRate()
{
    const auto riders = static_cast<float>(NPCCapacity());
    const float cycle = StayTime() + CashingTime() * riders;
    return cycle == 0 ? 0 : SECONDS_PER_MINUTE / cycle * riders;
}

// Counts as 0 until the teller is unlocked, even for a construction that is already built.
float ConstructionItemModel::BasicServeNpcPerMin()
{
    if (!IsTellerUnlocked())
        return 0;
    if (Function() == FunctionType::TicketGate) {
        auto& gates = ConsFunctions().TicketGateManager();
        return gates.CurrentServeNpcPerMin(gates.SelectGateTagForConsID(ConstructionID));
    }
    if (Function() == FunctionType::EntertainmentFacilities)
        return RideRate();
    return Function() == FunctionType::GoldEarning ? CounterRate() : 0;
}

// Falls back on the same formulas without asking for a teller, so an unlocked construction still
// has a rate. A ticket gate is then rated by its own cashing time and not by the gate manager.
float ConstructionItemModel::CalculateGuaranteedServeNpcPerMin()
{
    if (const float attended = BasicServeNpcPerMin(); attended > 0)
        return attended;
    if (!IsUnlocked())
        return 0;
    if (Function() == FunctionType::EntertainmentFacilities)
        return RideRate();
    return Function() == FunctionType::TicketGate || Function() == FunctionType::GoldEarning ? CounterRate() : 0;
}

} // namespace ZOKM::KRGame::Model
