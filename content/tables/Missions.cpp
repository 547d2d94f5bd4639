#include "tables/Missions.h"

#include <fmt/format.h>

#include "catalogue/Species.h"
#include "catalogue/Visitors.h"
#include "tables/Abilities.h"
#include "tables/Tables.h"

namespace content::tables {
namespace {

struct Mission {
    Condition condition;
    std::string target;
    double count = 1;
    /// Saved games name a mission by this, so it is made of what the mission asks, never of its place in the chain.
    std::string name = target;
};

/// Gathers missions at the steps where a steady player meets them anyway.
class MissionPlanner {
public:
    MissionPlanner(const Park& park, const Economy& economy) : park(park), economy(economy) {}

    std::multimap<int, Mission> Plan()
    {
        for (const Nest& nest : park.nests)
            PlanNest(nest);
        for (const Construction& construction : park.constructions) {
            if (construction.nest == 0 && !construction.IsStarterWharf())
                PlanConstruction(construction);
        }
        PlanBonuses();
        PlanMilestones();
        return missions;
    }

private:
    /// The player level from which the buildings' zones show where their levels and abilities are bought.
    static constexpr int FIRST_UPGRADING_LEVEL = 6;

    void Add(int step, const Mission& mission)
    {
        if (step < economy.StepCount())
            missions.emplace(step, mission);
    }

    /// Before those already planned at that step.
    void AddFirst(int step, const Mission& mission)
    {
        if (step < economy.StepCount())
            missions.emplace_hint(missions.lower_bound(step), step, mission);
    }

    void PlanNest(const Nest& nest)
    {
        constexpr double VISITS = 15;
        const int opened = economy.StepOf(nest);
        const int turn = economy.NestsBefore(nest);
        if (opened >= Economy::TUTORIAL_STEPS)
            Add(opened, {Condition::NestOpen, nest.Id()});

        const int settled = std::max(opened, Economy::TUTORIAL_STEPS) + 2;
        const auto kind = std::ranges::find(VisitorKinds(), nest.number, &VisitorKind::nest);
        Add(settled, {Condition::VisitorKind, std::string(kind->id)});

        std::vector<int> dug;
        for (const DigSite& site : park.digSites) {
            if (site.group == nest.number && !site.rare)
                dug.push_back(economy.StepOf(Purchase::Kind::Plot, Cell::At(site.place).Id()));
        }
        std::ranges::sort(dug);
        const int allDug = dug.empty() ? settled : std::max(settled, dug.back());
        // Merging is taught at the first nest, with its second egg.
        const std::string species = SpeciesGroups()[nest.number - 1].Id(false);
        Add(turn == 0 ? settled : allDug + 1, {Condition::DinoCount, species + (turn % 3 == 2 ? "_3" : "_2")});
        // Two of a kind, asked for as soon as there can be two: merged into one, they no longer count. Eggs dug
        // before the nest opens wait outside it, so the mission comes right after the opening, before any merging.
        if (turn % 3 == 1 && dug.size() >= 2)
            Add(std::max(opened, dug[1]), {Condition::DinoCount, species + "_1", 2, species + "_1x2"});
        if (turn % 3 == 0)
            Add(allDug + 2, {Condition::NestServes, nest.Id(), VISITS});
    }

    void PlanConstruction(const Construction& construction)
    {
        constexpr double CUSTOMERS = 12;
        constexpr double GUESTS = 20;
        const int built = economy.StepOf(construction);
        if (built >= Economy::TUTORIAL_STEPS || construction.function == Function::Decoration)
            Add(built, {Condition::Built, construction.id});
        if (!construction.Earns())
            return;

        const int upgradable = economy.StepReaching(FIRST_UPGRADING_LEVEL);
        const auto abilities = AbilitiesOf(construction);
        const Ability& first = *std::ranges::find(abilities, false, &Ability::isAutomatic);
        Add(std::max(economy.DueStep(construction, first.neededBuildingLevel), upgradable),
            {Condition::AbilityLevel, first.id, static_cast<double>(first.level)});
        if (construction.function == Function::Ride || (construction.line && built % 3 == 0))
            Add(built + 1, {Condition::BuildingServes, construction.id, CUSTOMERS});
        // Visitors count at a gate as they pay at its wickets.
        if (construction.function == Function::Gate)
            Add(std::max(built, Economy::TUTORIAL_STEPS) + 1, {Condition::BuildingServes, construction.id, GUESTS});
        for (const int level : {3, curves::LEVELS_PER_STAGE + 1, 2 * curves::LEVELS_PER_STAGE + 1}) {
            Add(std::max(economy.DueStep(construction, level), upgradable),
                {Condition::BuildingLevel, fmt::format("{}_{}", construction.id, level), static_cast<double>(level)});
        }
    }

    void PlanBonuses()
    {
        constexpr int STEPS_APART = 45;
        int step =
            economy.StepOf(*std::ranges::find(park.constructions, Function::Management, &Construction::function));
        for (const int level : {1, 2}) {
            for (const int type : {6, 4, 9, 3}) {
                Add(step, {Condition::BonusLevel, std::to_string(type), static_cast<double>(level),
                           fmt::format("{}_{}", type, level)});
                step += STEPS_APART;
            }
        }
    }

    void PlanMilestones()
    {
        constexpr double EARNING_MINUTES = 2;
        // A building's levels and abilities are bought in its zone, which shows from that level on. A player who is
        // quicker than the plan meets this first, and is not left with a mission that nothing on the screen leads to.
        AddFirst(economy.StepReaching(FIRST_UPGRADING_LEVEL),
                 {Condition::PlayerLevel, "", static_cast<double>(FIRST_UPGRADING_LEVEL),
                  std::to_string(FIRST_UPGRADING_LEVEL)});
        for (int level = 7; level <= curves::LAST_LEVEL; level += level < 10 ? 3 : 5) {
            const int step = economy.StepReaching(level);
            Add(step, {Condition::PlayerLevel, "", static_cast<double>(level), std::to_string(level)});
            Add(step + 4,
                {Condition::CoinsEarned, "", Rounded(economy.Income(step) * EARNING_MINUTES), std::to_string(level)});
        }
        int plots = 1;
        for (int step = 0; step < economy.StepCount(); ++step) {
            if (park.purchases[step].kind != Purchase::Kind::Plot)
                continue;
            if (++plots == 5 || plots % 20 == 10 || plots == static_cast<int>(park.plots.size()))
                Add(step, {Condition::PlotCount, "", static_cast<double>(plots), std::to_string(plots)});
        }
    }

    const Park& park;
    const Economy& economy;
    std::multimap<int, Mission> missions;
};

int DiamondReward(Condition condition)
{
    return condition == Condition::NestOpen || condition == Condition::PlayerLevel ? 8 : 2;
}

} // namespace

void AddMissions(Tables& tables, const Park& park, const Economy& economy)
{
    for (const auto& [step, mission] : MissionPlanner(park, economy).Plan()) {
        const std::string id = fmt::format("mission_{}_{}", static_cast<int>(mission.condition), mission.name);
        tables["Data/MainMissionItems"][id] = {
            {"id", id},
            {"c_type", mission.condition},
            {"t_id", mission.target},
            {"t_c", mission.count},
            {"r_gold", Rounded(economy.Income(step) * curves::MISSION_REWARD_MINUTES)},
            {"r_diamond", DiamondReward(mission.condition)},
            {"f_c", 0},
            {"h_f", false}};
    }
}

} // namespace content::tables
