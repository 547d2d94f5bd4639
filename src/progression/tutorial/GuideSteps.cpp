/*
 * Registers the steps that GuideManager works through, each as a set of small functions: where to
 * point, when to start, when it is done and what to do then. They ask the managers for the state
 * of the park at every call, so progress made in any other way counts too. Beginner steps share a
 * wrapper that ends them at a set player level. Normal hints also carry a condition that removes
 * them for good.
 */
#include "core/hub/GameCenter.h"
#include "dinos/nests/NestManager.h"
#include "dinos/relics/RelicManager.h"
#include "dinos/roster/DinoManager.h"
#include "economy/level/LevelManager.h"
#include "park/constructions/ConstructionItemPresenter.h"
#include "park/constructions/ConstructionManager.h"
#include "park/constructions/ConstructionObjManager.h"
#include "park/ground/GroundItemPresenter.h"
#include "park/ground/GroundManager.h"
#include "park/ground/GroundObjManager.h"
#include "progression/navigation/ArrowNavigationHelper.h"
#include "progression/tutorial/GuideManager.h"
#include "visitors/lines/NPCCheckInQueue.h"
#include "visitors/lines/NPCTourManager.h"
#include "visitors/places/ArtificialCheckinManager.h"
#include "visitors/places/TicketGateManager.h"

namespace KRGame {
namespace {

using enum GuideManager::Guide;
using engine::Object;
using engine::Vec3;
using Target = std::function<std::optional<Vec3>()>;

constexpr auto MAIN_GATE = TicketGateManager::GateKeys::GATE_1_ID;
constexpr auto FIRST_NEST = "nest_1";
constexpr auto FIRST_DIG_SITE = "relic_2_0";
// Shared by the steps for settling a dino, emptying the nest and merging.
constexpr Vec3 FIRST_NEST_ZONE{-1.94f, 3.06f, 34.16f};
constexpr double NEST_GIFT = 1000;
/// A line with more free places than this needs no help.
constexpr int COMFORTABLE_ROOM = 2;

bool IsPastBeginning()
{
    return Hub().levelManager().Level() >= GuideManager::beginnerLevel;
}

Target At(Vec3 point)
{
    return [point] { return point; };
}

// Turns a missing object into no target, which leaves the arrow where it is.
std::optional<Vec3> PositionOf(const Object* object)
{
    return object ? std::optional(object->Position()) : std::nullopt;
}

const Object* IfActive(const Object* object)
{
    return object && object->IsActive() ? object : nullptr;
}

Object* CheckInZone(const std::string& constructionId)
{
    const auto* building = Constructions().ObjManager().ConstructionItemPresenterForConstructionID(constructionId);
    return building ? building->CheckInTrigger() : nullptr;
}

Object* GateInteractionZone()
{
    const auto* gate = Constructions().ObjManager().ConstructionItemPresenterForConstructionID(MAIN_GATE);
    return gate ? gate->InteractionTrigger() : nullptr;
}

std::optional<Vec3> GateCheckInPosition()
{
    return PositionOf(CheckInZone(MAIN_GATE));
}

bool HasAttendant(const std::string& constructionId)
{
    // The lookup throws for an unknown ID, so callers must pass one that the construction manager
    // has.
    return Constructions().ConstructionItemModels().at(constructionId).IsTellerUnlocked();
}

NPCQueue& FirstGateLine()
{
    // Needs at least one line at the gate, as front on an empty list is undefined.
    return *NPCTourManager::Instance().gate1NPCQueues.front();
}

// A plot above the level counts as well, so a step is not stuck when the player is ahead. Just the
// pointer is captured, so the ID must outlive the step, as a literal does.
GuideManager::Condition PlotAtLevel(const char* id, GroundLevel level)
{
    return [=] { return Hub().groundManager().GroundLevelForGID(id) >= static_cast<int>(level); };
}

GuideManager::Condition Built(const char* id)
{
    return [id] { return Constructions().ConstructionItemModels().at(id).IsUnlocked(); };
}

bool HasDugFirstEgg()
{
    // The egg goes back into the ground if its game is closed early, so the dig alone is not enough.
    auto& relics = Hub().RelicManager();
    const auto* site = relics.RelicModelForID(FIRST_DIG_SITE);
    return site && site->DugTimes > 0 && !relics.IsEggUnbroken(FIRST_DIG_SITE);
}

bool CanMergeFirstDinos()
{
    int count = 0;
    bool oneSettled = false;
    for (const auto& dino : Hub().DinoManager().UnlockedDinoModels()) {
        if (dino->metaID == "dino_1" && dino->Level == 1) {
            ++count;
            oneSettled = oneSettled || dino->HaveNest();
        }
    }
    // Two unsettled dinos are not enough, because the arrow leads to the nest. One settled and one
    // free will do.
    return count >= 2 && oneSettled;
}

bool OwnsMergedDino()
{
    // Any dino of level 2 or more counts, not just the kind that the trigger looks for.
    return std::ranges::any_of(Hub().DinoManager().UnlockedDinoModels(),
                               [](const auto& dino) { return dino->Level >= 2; });
}

/// The first construction with a full line that the player could serve; empty when there is none.
template <class Lines>
std::string FirstInNeed(const Lines& lines)
{
    for (const auto& [id, line] : lines) {
        // The zone must be active too, or the hint would send the player to a place where nobody
        // can be served.
        if (line->IsFull() && !HasAttendant(id) && IfActive(CheckInZone(id)))
            return id;
    }
    return {};
}

template <class Lines>
bool HasRoom(const Lines& lines, const std::string& constructionId)
{
    // An ID that is not among these lines gives false, so a caller can ask several tables without
    // knowing which one holds it.
    const auto* line = lines.Find(constructionId);
    // With 2 free places the line still needs help; with 3 it does not. Hints start at a full
    // line, so this gap keeps them from flickering as single visitors come and go.
    return line && (*line)->RemainingCapacity() > COMFORTABLE_ROOM;
}

/// The zone on the neighbour from which a locked plot is bought; empty while that neighbour is not in the park.
std::optional<Vec3> SaleBoardOf(const GroundItemModel& plot)
{
    auto& grounds = Hub().groundManager();
    const auto side = engine::EnumNamed<GroundSide>(plot.SourceTriggerDirection);
    // A direction that names no side leaves no neighbour, and so no target.
    const GroundItemModel* source = side ? grounds.Neighbour(plot, *side) : nullptr;
    auto* presenter = source ? Hub().groundObjManage().GroundItemPresenterForGID(source->GroundID) : nullptr;
    // The board stands on the neighbour's edge towards the plot, hence the opposite side: a
    // neighbour to the west would sell the plot on its east side.
    return presenter ? std::optional(presenter->PriceBoardTriggerForName(Opposite(*side)).Position()) : std::nullopt;
}

/// The cheapest thing to buy. A plot's middle lies beyond its wall, so for a plot the arrow leads to where it is sold.
std::optional<Vec3> CheapestUnlockZone()
{
    bool isGround = false;
    // This call also sets isGround, so it has to come before the plot is looked up.
    const auto target = ArrowNavigationHelper::JudgeLeastCostObjPosition(isGround);
    const GroundItemModel* plot = isGround ? Hub().groundManager().LeastCostLockingGroundItemModel() : nullptr;
    return plot ? SaleBoardOf(*plot) : target;
}

template <class Step>
Step& AddStep(std::map<GuideManager::Guide, std::shared_ptr<Step>>& steps, GuideManager::GuideType type,
              GuideManager::Guide guide)
{
    // The map's pointer owns the step, so the reference stays valid after the call. Registering a
    // guide again replaces its old step.
    Step& step = *(steps[guide] = std::make_shared<Step>());
    step.GuideType = type;
    step.ID = guide;
    return step;
}

} // namespace

void GuideManager::RegisterBeginnerSteps()
{
    const auto add = [this](Guide guide, Target target, Condition isDone, engine::Action onFinished = {}) {
        GuiderModel& step = AddStep(beginnerGuideModels, GuideType::Beginner_Guide, guide);
        step.Position = std::move(target);
        // From the beginner level on, each of these steps counts as done, whatever its own
        // condition says. Its finishing action still runs.
        step.EndCondition = [isDone = std::move(isDone)] { return IsPastBeginning() || isDone(); };
        step.OnFinished = std::move(onFinished);
    };
    const auto isSettled = [] { return !Hub().NestManager().NestedDinoModelsWithNestID(FIRST_NEST).empty(); };
    const auto openCheckIn = [] {
        if (Object* zone = CheckInZone(MAIN_GATE))
            zone->SetActive(true);
    };
    const auto hasServedAll = [] {
        // An empty line alone proves nothing, as it may be empty before the first visitor comes.
        // Someone must have been checked in by hand as well.
        return ArtificialCheckinManager::EverArtificialCheckIn() && FirstGateLine().NPCS.empty();
    };
    const auto fillNest = [] { Hub().NestManager().IncreaseGoodsForNestID(FIRST_NEST, NEST_GIFT, 0); };
    const auto isNestEmptied = [] {
        // The store is a fraction, so a remainder of up to half a coin counts as empty.
        return Hub().NestManager().NestModelForID(FIRST_NEST)->CurrentStorageModel.StoredCoin <= 0.5;
    };

    add(Beginner_Guide_Ground_1_0, At({0, 3, 9.53f}), PlotAtLevel(GroundManager::GROUND_1_0_ID, GroundLevel::Level1));
    add(Beginner_Guide_Gate_1, At({0, 3, 15.58f}), Built(MAIN_GATE));
    add(Beginner_Guide_Ground_2_0, At({0, 3, 27.28f}), PlotAtLevel(GroundManager::GROUND_2_0_ID, GroundLevel::Level1));
    add(Beginner_Guide_Relic, At({-5.96f, 3, 38.08f}), HasDugFirstEgg);
    add(Beginner_Guide_Nest_1_1, At({4.66f, 3, 39.1f}), PlotAtLevel(GroundManager::GROUND_2_0_ID, GroundLevel::Level2));
    // Finishing this step switches on the gate's check-in zone, to which the next step points.
    add(Beginner_Guide_Settle_Dino, At(FIRST_NEST_ZONE), isSettled, openCheckIn);
    add(Beginner_Guide_Artificial_Check_In, GateCheckInPosition, hasServedAll);
    add(Beginner_Guide_Ground_2_1, At({9.14f, 3, 33.9f}),
        PlotAtLevel(GroundManager::GROUND_2_1_ID, GroundLevel::Level1));
    // The gift gives the next step something to collect. Without it, a nest that happens to be
    // empty would end that step unseen.
    add(Beginner_Guide_Nest_1_2, At({17.78f, 3, 39.06f}),
        PlotAtLevel(GroundManager::GROUND_2_1_ID, GroundLevel::Level2), fillNest);
    add(Beginner_Guide_Deal_Nest_1_Goods, At(FIRST_NEST_ZONE), isNestEmptied);
    add(Beginner_Guide_Decoration_Cons, At({4, 3, 24.4f}), Built("Constructions_2_lu1_0"));
}

void GuideManager::RegisterTutorialSteps()
{
    auto& teller = AddStep(tutorialGuideModels, GuideType::Tutorial_Guide, Tutorial_Guide_Unlock_Gate_1_Teller);
    teller.TriggeringCondition = [] { return IfActive(GateInteractionZone()) != nullptr; };
    // Unlike the trigger, this does not ask whether the zone is active, so the arrow keeps its
    // target if the zone is switched off during the step.
    teller.Position = [] { return PositionOf(GateInteractionZone()); };
    teller.EndCondition = [] { return HasAttendant(MAIN_GATE); };

    auto& merge = AddStep(tutorialGuideModels, GuideType::Tutorial_Guide, Tutorial_Guide_Dino_Merge);
    merge.TriggeringCondition = CanMergeFirstDinos;
    merge.Position = At(FIRST_NEST_ZONE);
    merge.EndCondition = OwnsMergedDino;
}

void GuideManager::RegisterNormalSteps()
{
    auto& gate = AddStep(normalGuideModels, GuideType::Normal_Guide, Normal_Guide_Gate_1_Artificial_Check_In);
    // The zone must be active, so the hint cannot start before check-in has been opened.
    gate.TriggeringCondition = [] { return IfActive(CheckInZone(MAIN_GATE)) && FirstGateLine().IsFull(); };
    gate.Position = GateCheckInPosition;
    gate.EndCondition = [] {
        return HasAttendant(MAIN_GATE) || FirstGateLine().RemainingCapacity() > COMFORTABLE_ROOM;
    };
    // Stricter than the end: a line that has merely become shorter ends the hint but leaves it
    // registered, so it comes back when the line is full again.
    gate.RemoveCondition = [] { return HasAttendant(MAIN_GATE) || IsPastBeginning(); };

    auto& shop = AddStep(normalGuideModels, GuideType::Normal_Guide, Normal_Guide_Shop_Artificial_Check_In);
    // The functions below share this string by reference. It lives in the step that also owns
    // them, so it lasts as long as they do.
    std::string& picked = shop.saveStr;
    shop.TriggeringCondition = [&picked] {
        // Asking the trigger also chooses the target, and overwrites the last one. Shops come
        // first, and entertainment is tried when no shop needs help.
        picked = FirstInNeed(NPCTourManager::Instance().ShopQueue);
        if (picked.empty())
            picked = FirstInNeed(NPCTourManager::Instance().EntertainmentQueue);
        return !picked.empty();
    };
    // Gives no target while the chosen zone is inactive, even though the step stays current.
    shop.Position = [&picked] { return PositionOf(IfActive(CheckInZone(picked))); };
    shop.EndCondition = [&picked] {
        auto& tour = NPCTourManager::Instance();
        // The chosen place is in one of the two tables, and the other gives false for it.
        return picked.empty() || HasAttendant(picked) || HasRoom(tour.ShopQueue, picked) ||
               HasRoom(tour.EntertainmentQueue, picked);
    };
    shop.RemoveCondition = IsPastBeginning;

    auto& cheapest = AddStep(normalGuideModels, GuideType::Normal_Guide, Normal_Guide_Beginner_Protection);
    // This hint can always start, but it has the highest number and so is asked last. It fills the
    // time in which neither the gate nor a shop needs help.
    cheapest.TriggeringCondition = [] { return true; };
    cheapest.Position = CheapestUnlockZone;
    // One condition serves as both, so the hint is removed in the same pass that ends it.
    cheapest.EndCondition = cheapest.RemoveCondition = IsPastBeginning;
}

} // namespace KRGame
