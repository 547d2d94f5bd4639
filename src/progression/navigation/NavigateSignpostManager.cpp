/*
 * Keeps the HUD's pins pointed at the next purchase, the research centre, a nest for a homeless
 * dinosaur, a task's destination and nearby constructions. Events and timers only choose targets
 * and icons; OnLateUpdate places the pins each frame from what they left. The pins share one list
 * of taken boxes, so the order in which they are shown decides which keeps its place. Construction
 * pins are rebuilt when the player changes plot or a construction is finished, and fill the slots
 * that the four main pins leave over.
 */
#include "progression/navigation/NavigateSignpostManager.h"

#include "core/Tags.h"
#include "core/catalogues/SpriteManager.h"
#include "core/events/NotificationCenter.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "dinos/relics/RelicManager.h"
#include "dinos/research/BackpackManager.h"
#include "dinos/roster/DinoManager.h"
#include "economy/level/LevelManager.h"
#include "engine/devices/Display.h"
#include "park/constructions/ConstructionManager.h"
#include "park/revenue/ConsFunctionManager.h"
#include "playscreen/player/CharacterManager.h"
#include "progression/navigation/ArrowNavigationHelper.h"
#include "progression/navigation/ArrowNavigationPointPresenter.h"
#include "progression/tutorial/GuideManager.h"
#include "visitors/director/NPCManager.h"

using namespace KRGame;
using engine::Every;
using engine::Tick;

namespace {

constexpr engine::Vec3 RESEARCH_CENTER_DOOR{-13.55f, 3.06f, 33.26f};
constexpr int CHEAPEST_RETRIES = 20;
constexpr int NEST_RETRIES = 3;
constexpr float WORTHWHILE_FILL = 0.05f;

bool IsWorthAVisit(ConstructionItemModel& construction)
{
    if (!Constructions().IsDisplaying(construction.ConstructionID))
        return false;
    // One that cannot be upgraded counts as soon as it is displayed, whatever it has stored. The
    // rest need a twentieth of their maximum: about 100 coins where that is 2000.
    if (!construction.Upgradeable())
        return true;
    const auto* store = ConsFunctions().GoodsStoredModel(construction.ConstructionID);
    return store && store->coin >= WORTHWHILE_FILL * ConsFunctionManager::SingleConsModelMaxGains(&construction);
}

engine::SpritePtr IconOf(const ConstructionItemModel& construction)
{
    return SpriteManager::Instance().GetConstructionIcon(construction.IconPath());
}

// The root fills its parent, which HudButtons relies on when it scales boxes to the layer.
const engine::Template SIGNPOSTS(NavigateSignpostManager::ADDRESS, [](engine::Object& root) {
    kit::Put(root, kit::Fill());
    root.Add<NavigateSignpostManager>();
});

} // namespace

void NavigateSignpostManager::OnCreate()
{
    // If the table cannot be read, the dictionary stays as it was, and no plot has constructions
    // to point to.
    positionToConsDict =
        GameHelper::ReadTable<decltype(positionToConsDict)>("Data/PositionToConstruction").value_or(positionToConsDict);
    // The -1 is the last time out of view. At game time 0 the fade works out at 1 - (0 + 1) / 0.5
    // = -1, so a target in view from the start does not flash its pin.
    cheapestTriggerSignpostInfo = {Self(), "Cheapest", -1};
    researchCenterSignpostInfo = {Self(), "Research", -1};
    nestSignpostInfo = {Self(), "Nest", -1};
    taskDestinationSignpostInfo = {Self(), "TaskDestination", -1};

    for (const auto name : {EventName::GroundUnlocked, EventName::GroundUpgraded})
        Bus().AddObserver(*this, name, [this] { RestartCheapest(); });
    for (const auto name :
         {EventName::DinoSettledNest, EventName::DinoRemoveFromNest, EventName::RemoveDino, EventName::NestCompleted})
        Bus().AddObserver(*this, name, [this] { RescanNests(); });
    // A new mission, or a level that opens more of the park, can lead somewhere else at once. What a level opens
    // stands in the park a moment later.
    Bus().AddObserver(*this, EventName::MainMissionsStatusChanged, [this] { LeadToMissionPlace(); });
    Bus().AddObserver(*this, EventName::LevelUp,
                      [this] { engine::After(*this, 1s, [this] { LeadToMissionPlace(); }); });
    Bus().AddObserver(*this, EventName::ConstructionUnlockFinished, [this] {
        RestartCheapest();
        CheckResearchCenter();
        RebuildConstructionSignposts();
    });

    auto& backpack = Hub().BackpackManager();
    // Fossils collected before the observer below was added raise no event here, so the first of
    // them is picked up by hand.
    if (const auto& fossils = backpack.CurrentFossilModels(); !fossils.empty())
        ShowFossil(fossils.front().MetaID);
    backpack.OnAppendFossil.Add(*this, [this](const std::string& fossilMetaID) { ShowFossil(fossilMetaID); });
    // Dropping the flag is enough, since OnLateUpdate derives the pin's target from it each frame.
    backpack.OnClearFossils.Add(*this, [this] { needNavigateToResearchCenter = false; });
    Hub().DinoManager().OnDinoUnlocked.Add(*this, [this](const DinoModel& dino) {
        // The new dinosaur takes the pin if it has a nest to go to; otherwise the others get their
        // turn.
        if (!TryPointToNestFor(dino))
            RescanNests();
    });
    NPCManager::Instance().OnDestinationShow.Add(*this, [this](const TaskModel& task) { SetTaskDestination(task); });
    NPCManager::Instance().OnPlayerArriveDestination.Add(*this, [this] { taskDestinationSignpostInfo.Clear(); });
}

void NavigateSignpostManager::OnStart()
{
    engine::After(*this, 1s, [this] {
        RestartCheapest();
        CheckResearchCenter();
        RescanNests();
        // Tries again for a while in case no nest point was found at first, and stops once the pin
        // has a target.
        Every(*this, 5s, 3s, [this](Tick& tick) {
            nestSignpostInfo.Position || tick.index == NEST_RETRIES ? tick.Stop() : RescanNests();
        });
    });
    Every(*this, 1s, 0.1s, [this] { RefreshPlotKey(); });
}

void NavigateSignpostManager::OnLateUpdate()
{
    // Below this level targets are still gathered, but no pin is placed.
    if (Hub().levelManager().Level() < GuideManager::beginnerLevel)
        return;
    researchCenterSignpostInfo.Position =
        isResearchCenterUnlocked && needNavigateToResearchCenter ? std::optional(RESEARCH_CENTER_DOOR) : std::nullopt;
    // Each visible pin adds its own box to this list, so later ones move aside for earlier ones.
    std::vector<engine::ui::Box> taken = HudButtons();
    // Where several prices are in view, it stays over the one on the way to the mission's place.
    if (leadsToMissionPlace) {
        // Undoes any fade left by ShowWhileOutOfScreen, because Show does not touch the alpha.
        cheapestTriggerSignpostInfo.Alpha(1);
        signpostCount = cheapestTriggerSignpostInfo.Show(taken);
    } else {
        signpostCount = cheapestTriggerSignpostInfo.ShowWhileOutOfScreen(taken);
    }
    for (Signpost* signpost : {&researchCenterSignpostInfo, &nestSignpostInfo, &taskDestinationSignpostInfo})
        signpostCount += signpost->Show(taken);
    for (Signpost& signpost : fConstructionSignposts)
        signpost.ShowWhileOutOfScreen(taken);
}

std::vector<engine::ui::Box> NavigateSignpostManager::HudButtons() const
{
    // The layer covers the screen.
    const engine::Vec2 units = engine::ui::RectOf(Self()).Size() / engine::ScreenSize();
    auto boxes = engine::ui::KeptOut(&Self());
    // From screen pixels to layer units: with a layer 1920 units wide on a screen of 960 pixels,
    // an edge at 100 moves to 200.
    for (engine::ui::Box& box : boxes)
        box = {box.min * units, box.max * units};
    return boxes;
}

void NavigateSignpostManager::RestartCheapest()
{
    cheapestTriggerSignpostInfo.Clear();
    // Unlocks at 0 and 15 seconds thus give one refresh at 35, not another at 20.
    // LeadToMissionPlace also reads this timer to know that the wait is on.
    timer.Stop();
    timer = engine::After(*this, 20s, [this] {
        RefreshCheapest();
        // Looks again every half second, for about ten seconds at most, while there is nothing to
        // point to.
        Every(*this, 0s, 0.5s, [this](Tick& tick) {
            cheapestTriggerSignpostInfo.Position || tick.index == CHEAPEST_RETRIES ? tick.Stop() : RefreshCheapest();
        });
    });
}

void NavigateSignpostManager::RefreshCheapest()
{
    bool isGround = false;
    if (const auto place = ArrowNavigationHelper::JudgeMissionPlacePosition(isGround))
        return PointCheapestAt(place, isGround, true);
    const auto cheapest = ArrowNavigationHelper::JudgeLeastCostObjPosition(isGround);
    PointCheapestAt(cheapest, isGround, false);
}

void NavigateSignpostManager::PointCheapestAt(const std::optional<engine::Vec3>& target, bool isGround,
                                              bool isMissionPlace)
{
    // Target, icon and flag change together, since OnLateUpdate reads the flag to decide whether
    // the pin stays over its target or fades there.
    cheapestTriggerSignpostInfo.Position = target;
    cheapestTriggerSignpostInfo.SetIcon(kit::IconSprite(isGround ? "Parcel" : "Hammer"));
    leadsToMissionPlace = isMissionPlace;
}

void NavigateSignpostManager::LeadToMissionPlace()
{
    // After an unlock the signpost waits for the park to settle, and then leads there by itself.
    if (timer.IsRunning())
        return;
    bool isGround = false;
    const auto place = ArrowNavigationHelper::JudgeMissionPlacePosition(isGround);
    // The cheapest thing may well be on the way already, but it is now shown as the way.
    if (place && (place != cheapestTriggerSignpostInfo.Position || !leadsToMissionPlace))
        PointCheapestAt(place, isGround, true);
}

void NavigateSignpostManager::CheckResearchCenter()
{
    const auto* centre = Constructions().ItemModelForType(ConstructionItemModel::FunctionType::ResearchCenter);
    // Once true it stays true, even if the centre is not displayed at a later check.
    isResearchCenterUnlocked =
        isResearchCenterUnlocked || (centre && Constructions().IsDisplaying(centre->ConstructionID));
}

void NavigateSignpostManager::ShowFossil(const std::string& fossilMetaID)
{
    needNavigateToResearchCenter = true;
    // A fossil missing from the table still turns the pin on, with the icon it had before.
    if (const auto* fossil = Hub().RelicManager().FossilMetaModels().Find(fossilMetaID))
        researchCenterSignpostInfo.SetIcon(engine::LoadSprite("Icon_" + fossil->Icon));
}

bool NavigateSignpostManager::TryPointToNestFor(const DinoModel& dino)
{
    // Cleared before any check, so a false result always leaves the pin without a target.
    nestSignpostInfo.Clear();
    if (dino.HaveNest())
        return false;
    // Points carry the nest's id behind this prefix: nest "n1" is matched by "anp_n1".
    const std::string pointID = "anp_" + ArrowNavigationHelper::NestFor(dino);
    const auto points = engine::FindAllWithTag(Tags::ArrowNavigationPoint);
    const auto point = std::ranges::find_if(points, [&](const engine::Object* object) {
        return object->Require<ArrowNavigationPointPresenter>().navigationPointID == pointID;
    });
    if (point == points.end())
        return false;
    nestSignpostInfo.Position = (*point)->Position();
    if (auto icon = SpriteManager::Instance().DinoIcons().ValueOr(dino.metadata->path))
        nestSignpostInfo.SetIcon(std::move(icon));
    return true;
}

void NavigateSignpostManager::RescanNests()
{
    nestSignpostInfo.Clear();
    // The first dinosaur with a point to go to wins; if none has one, the pin stays cleared.
    for (const auto& dino : Hub().DinoManager().FetchAllUnlockedNotHaveNestModels()) {
        if (TryPointToNestFor(*dino))
            return;
    }
}

void NavigateSignpostManager::SetTaskDestination(const TaskModel& task)
{
    taskDestinationSignpostInfo.Position = task.Destination.Position;
    if (!task.PurposeIconStr.empty())
        taskDestinationSignpostInfo.SetIcon(task.Icon());
}

void NavigateSignpostManager::RefreshPlotKey()
{
    const auto [row, column] =
        GameHelper::GroundTupleWithPosition(Hub().CharacterManager().CurrentCharacterTransform().Position());
    const std::string key = fmt::format("{}_{}", row, column);
    // The key is stored and compared in one step, so standing still costs no rebuild. It starts
    // empty, which differs from a key such as "2_3", so the first look always rebuilds.
    if (std::exchange(currentGroundKey, key) != key)
        RebuildConstructionSignposts();
}

void NavigateSignpostManager::RebuildConstructionSignposts()
{
    // Pins are cleared rather than destroyed, and those not refilled below stay hidden.
    for (Signpost& signpost : fConstructionSignposts)
        signpost.Clear();
    int used = 0;
    for (const std::string& id : positionToConsDict.ValueOr(currentGroundKey)) {
        ConstructionItemModel* construction = Constructions().ItemModel(id);
        const engine::Object* zone = construction && IsWorthAVisit(*construction)
                                         ? Constructions().InteractionTriggerForItemModel(*construction)
                                         : nullptr;
        // Uses the count from the last frame: with three main pins showing, 4 - 3 leaves room for
        // one construction.
        if (!zone || used >= maxSignpostCount - signpostCount)
            continue;
        // Grows by one only when every pin made so far is in use, which keeps the index below
        // within the vector.
        if (used == std::ssize(fConstructionSignposts))
            fConstructionSignposts.emplace_back(Self(), "Construction", 0);
        fConstructionSignposts[used].Position = zone->Position();
        fConstructionSignposts[used++].SetIcon(IconOf(*construction));
    }
}
