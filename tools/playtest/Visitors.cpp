/*
 * Brings visitors into a running park, grows its entrances and watches the park run by itself.
 * Soak empties the tills, lets the game play second by second while Watch inspects visitors and
 * harbours, takes a census each minute and finally checks that every till has earned. Watch writes
 * into the report's own set of problems, so the report must outlive it. Script verbs wrap these
 * functions, and PrintSoak turns a report with problems into a failed line.
 */
#include "playtest/Visitors.h"

#include "core/hub/GameCenter.h"
#include "dinos/nests/NestManager.h"
#include "economy/wallets/CoinManager.h"
#include "economy/wallets/DiamondManager.h"
#include "engine/time/TimerScheduler.h"
#include "engine/tween/TweenState.h"
#include "park/constructions/ConstructionManager.h"
#include "park/revenue/ConsFunctionManager.h"
#include "playtest/Script.h"
#include "playtest/Shortcuts.h"
#include "visitors/actor/NPCPresenter.h"
#include "visitors/director/NPCManager.h"
#include "visitors/lines/Tour.h"
#include "visitors/places/ParkingLotManager.h"
#include "visitors/places/TicketGateManager.h"

namespace playtest {
namespace {

using namespace KRGame;
using Function = ConstructionItemModel::FunctionType;

/// A walk across the whole park and a full line at its end take less.
constexpr engine::Seconds LONGEST_STEP = 240s;
/// From the booking of a berth to the twin's landing, with some slack.
constexpr engine::Seconds LONGEST_CROSSING = 10s;

bool IsEntrance(const ConstructionItemModel& model)
{
    return model.HasLevelModels() && (model.Function() == Function::Wharf || model.Function() == Function::TicketGate);
}

/// The coins that wait at every place where visitors pay, by its id.
std::map<std::string, double*> Tills()
{
    // The map holds pointers into the running game's models, so it must not be kept across a
    // restart. Through them Soak can both empty a till and read it later.
    std::map<std::string, double*> tills;
    for (auto& [id, model] : Constructions().ConstructionItemModels()) {
        if (IsEntrance(model) && Constructions().IsDisplaying(id))
            tills[id] = &ConsFunctions().GoodsStoredModel(id)->coin;
    }
    for (const TourStop& stop : TourStops()) {
        // A nest keeps its coins in its storage model, while the other stops keep theirs with the
        // goods of the construction.
        const std::string id(stop.id);
        tills[id] = stop.kind == TourStop::Kind::Nest ? &Nests().NestModelForID(id)->CurrentStorageModel.StoredCoin
                                                      : &ConsFunctions().GoodsStoredModel(id)->coin;
    }
    return tills;
}

/// Notices states that last longer than they may.
class Watch {
public:
    // Keeps a reference to the caller's set, in which a problem that recurs appears once.
    explicit Watch(std::set<std::string>& problems) : problems(problems) {}

    // Takes one look at the game. The states seen last time move to `before` and `since` starts
    // empty, so a state that is not seen again is forgotten.
    void Look(engine::Seconds time)
    {
        now = time;
        before = std::exchange(since, {});
        LookAtVisitors();
        LookAtHarbours();
    }

private:
    // Keeps a state's first time as long as it turns up at every look; one look without it starts
    // the clock afresh. A state first seen at 100 s with a limit of 240 s is still accepted at 340
    // s and reported at 341 s.
    void See(const std::string& state, engine::Seconds longest)
    {
        const auto known = before.find(state);
        since[state] = known == before.end() ? now : known->second;
        if (now - since[state] > longest)
            problems.insert(state);
    }

    void LookAtVisitors()
    {
        const auto& director = NPCManager::Instance();
        for (const auto& [id, visitor] : director.ActiveNPCPresenters) {
            const NPCModel& model = *visitor->NpcModel;
            // The text serves as the key, so a visitor who changes status or destination counts as
            // a new state and gets the full time again. Visitors with a task are left out, as they
            // wait for the player.
            if (model.CurrentPurposeStatus != NPCModel::PurposeStatus::Task)
                See(fmt::format("{} is stuck in {} at {}", id, engine::NameOf(model.CurrentPurposeStatus),
                                model.CurrentPurposeModel()->Destination.Name),
                    LONGEST_STEP);
        }
        // Those still at sea are counted already.
        if (director.TotalNPCCount() != std::ssize(director.ActiveNPCPresenters))
            See("the count of visitors is off", LONGEST_STEP);
    }

    // Compares three views of each lot: its counter, its list of parked visitors and the spaces
    // that hold a ship. A mismatch is reported at once, while a berth without a visitor is allowed
    // for the length of a crossing.
    void LookAtHarbours()
    {
        for (const auto& [tag, lot] : ParkingLotManager::Instance().ParkingLots) {
            const auto ships =
                std::ranges::count_if(lot.ParkingSpaces, [](const auto& space) -> bool { return space.Ship; });
            if (lot.OccupiedCount != std::ssize(lot.ParkedSpace) || lot.OccupiedCount != ships)
                problems.insert("the berths do not add up at " + engine::NameOf(tag));
            for (const auto& [id, space] : lot.ParkedSpace) {
                if (!NPCManager::Instance().ActiveNPCPresenters.contains(id))
                    See(id + " has a berth but is not in the park", LONGEST_CROSSING);
            }
        }
    }

    std::set<std::string>& problems;
    engine::Seconds now{};
    /// When each state began, for this look and for the last.
    std::map<std::string, engine::Seconds> since;
    std::map<std::string, engine::Seconds> before;
};

// Counts the object itself and everything below it, so a root with two childless children gives 3.
int CountObjects(const engine::Object& root)
{
    int count = 1;
    for (int index = 0; index < root.ChildCount(); ++index)
        count += CountObjects(root.Child(index));
    return count;
}

void PrintSoak(Playthrough& play, const Arguments& arguments)
{
    const SoakReport report = Soak(play, static_cast<int>(arguments.Number(0)));
    for (int minute = 0; const Census& census : report.minutes)
        fmt::print("minute {}: {} visitors, {} objects, {} timers, {} tweens\n", ++minute, census.visitors,
                   census.objects, census.timers, census.tweens);
    // All the problems are printed before the throw, so the script's output names each one and not
    // just their number.
    for (const std::string& problem : report.problems)
        fmt::print("{}\n", problem);
    if (!report.problems.empty())
        throw Broken(fmt::format("{} problem(s)", report.problems.size()));
}

const Verb CROWD("crowd COUNT", "Spreads visitors over the tour until there are so many.",
                 [](Playthrough&, const Arguments& arguments) {
                     AddVisitorsUpTo(static_cast<int>(arguments.Number(0)));
                 });
const Verb TASK("task X Y Z", "Stands a visitor with a task there.", [](Playthrough&, const Arguments& arguments) {
    AddTaskVisitor(engine::Vec3(arguments.Number(0), arguments.Number(1), arguments.Number(2)));
});
const Verb ENTRANCE("entrance", "Restarts with the wharves and gates fully grown.",
                    [](Playthrough& play, const Arguments&) { GrowEntrance(play); });
const Verb SOAK("soak MINUTES", "Watches a full park: every stop must earn, and nobody be stuck.", PrintSoak);
const Figure VISITORS("visitors", [] { return NPCManager::Instance().TotalNPCCount(); });

} // namespace

NPCPresenter& AddVisitor(const std::string& stopID, engine::Vec3 start)
{
    auto& director = NPCManager::Instance();
    const auto model = director.GenerateBasicRouteNPCModel(director.RandomSelectSingleNpcID(), NPCModel::Level::normal);
    // The ways out are appended after the route's own stops, so that the visitor has somewhere to
    // go when the tour is done. SetPurposeToID then skips ahead to the wanted stop.
    model->Append({NPCModel::Purpose::Leave, {"Leave", TicketGateManager::LeaveStartPosition()}});
    model->Append({NPCModel::Purpose::Over, {"Wharf1End", NPCManager::NpcFinalPosition(model->WharfTag)}});
    // An unknown stop throws here, before a presenter is made for the visitor.
    if (!model->SetPurposeToID(stopID))
        throw Broken("the tour has no stop " + stopID);
    director.GeneratedInitializeNPC(*model);
    return *director.GenerateNPCPresenter(model, start);
}

void AddVisitorsUpTo(int count)
{
    // Counting starts from the visitors already present, so 6 with a target of 10 adds four. Each
    // one starts at the check point of the stop after its own, wrapping round: with 5 stops, index
    // 4 heads for stop 4 from stop 0.
    const auto stops = TourStops();
    for (int index = NPCManager::Instance().TotalNPCCount(); index < count; ++index)
        AddVisitor(std::string(stops[index % stops.size()].id), stops[(index + 1) % stops.size()].checkPoint);
}

NPCPresenter& AddTaskVisitor(engine::Vec3 place)
{
    // A task is given to an ordinary visitor, so one bound for the first nest is made and then
    // converted.
    NPCPresenter& visitor = AddVisitor(NestManager::NEST_1_ID, place);
    if (!NPCManager::Instance().GiveTask(visitor))
        throw Broken("there is nowhere to lead a visitor to");
    return visitor;
}

void Grow(const std::string& constructionID)
{
    constexpr double PLENTY_OF_COINS = 1e15;
    constexpr double PLENTY_OF_DIAMONDS = 1e6;
    // The balances are noted before the wallets are filled and put back at the end, so growing
    // costs the player nothing.
    const double coins = Hub().coinManage().CurrentCoin();
    const double diamonds = Hub().diamondManager().Diamond();
    SetCoins(PLENTY_OF_COINS);
    SetDiamonds(PLENTY_OF_DIAMONDS);
    ConstructionItemModel& model = *Constructions().ItemModel(constructionID);
    // Ends at the top level, or at the first upgrade that is refused, which would otherwise repeat
    // for ever.
    while (model.NextLevelModel() && model.TryUpgrade()) {
    }
    // A bought ability can make others available, so the list is fetched anew until a whole pass
    // buys nothing. Three abilities that open one after another take three passes and a fourth to
    // finish.
    for (bool bought = true; std::exchange(bought, false);) {
        for (const auto* ability : model.PreAbilityUnlockedAbilityModels())
            bought |= model.TryUnlockAbilityModel(ability->ID);
    }
    SetCoins(coins);
    SetDiamonds(diamonds);
}

void GrowEntrance(Playthrough& play)
{
    for (auto& [id, model] : Constructions().ConstructionItemModels()) {
        if (IsEntrance(model) && Constructions().IsDisplaying(id))
            Grow(id);
    }
    // The growth was made in the running game; the restart shows the entrances as a fresh start
    // builds them.
    play.Restart();
}

Census Census::Take()
{
    return {static_cast<int>(NPCManager::Instance().ActiveNPCPresenters.size()), CountObjects(engine::SceneTree()),
            static_cast<int>(engine::Single<engine::TimerScheduler>().RunningCount()),
            static_cast<int>(engine::Single<engine::TweenPlayer>().Count())};
}

SoakReport Soak(Playthrough& play, int minutes)
{
    constexpr int SECONDS_PER_MINUTE = 60;
    // Tills start at zero, so that any coins found at the end were earned during the soak. With no
    // minutes to play, each till is therefore reported.
    for (const auto& [id, coins] : Tills())
        *coins = 0;
    SoakReport report;
    Watch watch(report.problems);
    while (std::ssize(report.minutes) < minutes) {
        for (int second = 0; second < SECONDS_PER_MINUTE; ++second) {
            play.Wait(1s);
            // One look follows each second of play, so a state's age is measured to about a
            // second. Three minutes make 180 looks and three censuses.
            watch.Look(play.Played());
        }
        report.minutes.push_back(Census::Take());
    }
    // The tills are looked up again rather than kept from the start, so the pointers are fresh.
    for (const auto& [id, coins] : Tills()) {
        if (*coins <= 0)
            report.problems.insert(id + " earned nothing");
    }
    return report;
}

} // namespace playtest
