/*
 * Brings visitors into the park and takes them out again. A repeating timer drives Spawn, which
 * takes the due arrivals from the normal period and from the liner's, builds a model with a full
 * route for each, and has it placed on an object from the pool. Two counters, one for ordinary
 * visitors and one for twins and liner guests, rise on arrival and fall in NPCMissionComplete. The
 * flag isDoubleTmpNPC chooses the counter, so it must not change once a visitor has been counted.
 */
#include "visitors/director/NPCManager.h"

#include "core/events/NotificationCenter.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "dinos/roster/DinoModel.h"
#include "economy/boosts/BuffManager.h"
#include "engine/render/ModelInstance.h"
#include "park/constructions/ConstructionManager.h"
#include "park/revenue/ConsFunctionManager.h"
#include "playscreen/hud/UIPanelPresenter.h"
#include "progression/daily/DailyTaskManager.h"
#include "visitors/actor/NPCPresenter.h"
#include "visitors/lines/NPCTourManager.h"
#include "visitors/places/ParkingLotManager.h"
#include "visitors/places/TicketGateManager.h"

using namespace KRGame;

namespace {

// Seconds.
constexpr int NPC_CREATE_PERIOD_TIME = 60;
constexpr float interstitialExtraNPCGenTotalTime = 30;
constexpr float npcBasicSpeed = 4.5f;

const engine::Template LINER("Liner", [](engine::Object& root) { engine::AddModel(root, "Models/Things/Liner"); });

void Announce(int count)
{
    Bus().PostNotification(EventName::NewGenerateNPC, {count});
}

} // namespace

NPCManager::IDs NPCManager::GenerateNormalNpcModel::TakeDue(float now)
{
    IDs due;
    // Times and ids are paired by position, so both queues lose their front together. The loop
    // stops at the first time that is not yet due, which is why the times must ascend.
    for (; !npcCreateTs.empty() && npcCreateTs.front() < now; npcCreateTs.pop_front(), NPCIDs.pop_front())
        due.push_back(NPCIDs.front());
    return due;
}

void NPCManager::Initialize(engine::Object& parent)
{
    npcParentTransform = parent;
    Bus().AddObserver(*this, EventName::InitedGroundLoaded, [this] { hasReceivedInitGroundLoaded = true; });
    for (const EventName name : {EventName::ConstructionUnlockFinished, EventName::DinoSettledNest})
        Bus().AddObserver(*this, name, [this] { RefreshGenNPCInfo(); });
    Bus().AddObserver(*this, EventName::DinoRemoveFromNest,
                      [this](const EventArgs& args) { OnDinoRemoveFromNest(args[0].As<DinoPtr>()->metadata->path); });
    // Ends the timer of any earlier call, so that only one drives Spawn.
    timer.Stop();
    timer = engine::Every(parent, 5s, 0.5s, [this] {
        Spawn();
        PeriodDealNpcTask();
    });
    RefreshGenNPCInfo();
}

void NPCManager::Spawn()
{
    if (!hasReceivedInitGroundLoaded)
        return;
    // The first period waits until the first gate is unlocked; the flag spares later ticks this
    // check.
    if (!hasGenNpcModels) {
        const ConstructionItemModel* gate = Constructions().ItemModel(TicketGateManager::GateKeys::GATE_1_ID);
        if (!gate || !gate->IsUnlocked())
            return;
        generateNpcModel = MakeNormalPeriod();
        hasGenNpcModels = true;
    }

    const float now = engine::RunTime();
    int count = 0;
    if (generateNpcModel) {
        // TakeDue removes an arrival whether or not a visitor comes of it, so one that falls due
        // while the park is full is dropped, not postponed.
        for (const std::string& id : generateNpcModel->TakeDue(now))
            count += TryGenerateWharfNPC(id, ConsFunctions().WharfManager().RandomUnlockedUnfullWharf());
    }
    // A row without visitors makes no period; the next tick tries again, in case the row has changed.
    if (!generateNpcModel || generateNpcModel->IsOver(now))
        generateNpcModel = MakeNormalPeriod();
    // The liner's guests come in addition to the normal period, and all at wharf 1.
    if (extraGenerateNormalNpcModel) {
        for (const std::string& id : extraGenerateNormalNpcModel->TakeDue(now))
            count += GenerateLinerNPC(id, WharfTag::Wharf1);
        if (extraGenerateNormalNpcModel->IsOver(now))
            extraGenerateNormalNpcModel.reset();
    }
    // One notice covers the whole tick. A ship counts as two as soon as it is sent, before anyone
    // has landed.
    if (count > 0)
        Announce(count);
}

std::optional<NPCManager::GenerateNormalNpcModel> NPCManager::MakeNormalPeriod() const
{
    if (genNPCCountPerMin <= 0)
        return std::nullopt;
    const float now = engine::RunTime();
    // A period made at run time 100 ends at 160, and IsOver holds only after 161, which leaves
    // time to take the last arrivals.
    GenerateNormalNpcModel period{now + NPC_CREATE_PERIOD_TIME};
    for (int i = 0; i < genNPCCountPerMin; ++i)
        period.NPCIDs.push_back(RandomSelectSingleNpcID());
    for (int i = 0; i < genNPCCountPerMin; ++i) {
        const int second = GameHelper::random().Next(NPC_CREATE_PERIOD_TIME);
        period.npcCreateTs.push_back(
            static_cast<float>(static_cast<double>(now) + second + GameHelper::random().NextDouble()));
    }
    // TakeDue looks only at the front, so the times have to ascend. The ids can stay as they are,
    // since each was drawn at random on its own.
    std::ranges::sort(period.npcCreateTs);
    return period;
}

NPCManager::GenerateNormalNpcModel NPCManager::MakeLinerPeriod() const
{
    constexpr int COUNT = BuffManager::manyTouristsSingleExtraNPCCount;
    const float now = engine::RunTime();
    GenerateNormalNpcModel period{now + interstitialExtraNPCGenTotalTime + 1};
    for (int k = 1; k <= COUNT; ++k) {
        period.NPCIDs.push_back(RandomSelectSingleNpcID());
        // The arrivals are spread evenly over 29 seconds and already ascend. The last falls at now
        // + 29, just before the liner's stay of 30 seconds is over.
        period.npcCreateTs.push_back(now + static_cast<float>(k) * (interstitialExtraNPCGenTotalTime - 1) / COUNT);
    }
    return period;
}

engine::Vec3 NPCManager::NpcStartPosition(WharfTag tag)
{
    return {tag == WharfTag::Wharf1 ? 0 : tag == WharfTag::Wharf2 ? 16 : -16, 3.5f, -16};
}

NPCManager::ModelPtr NPCManager::GenerateBasicRouteNPCModel(const std::string& npcPrefabID, NPCModel::Level level) const
{
    const NPCMetaData* type = baseNpcDataDict.Find(npcPrefabID);
    if (!type)
        return nullptr;
    auto visitor = std::make_shared<NPCModel>(*type, level);
    NPCTourManager::GenerateTourOrderForNPCModel(*visitor);
    return visitor;
}

NPCManager::ModelPtr NPCManager::GenSingleNPCModel(const std::string& npcId, WharfTag startWharf) const
{
    // Without a place to queue at a gate there is no visitor, so this is settled before a tour is
    // made.
    const auto gate = TicketGateManager::OnJudgeNpcPrepareQueueDestinationModel(startWharf);
    ModelPtr visitor = gate ? GenerateBasicRouteNPCModel(npcId, NPCModel::Level::normal) : nullptr;
    if (!visitor)
        return nullptr;
    // The finished route is the check-in, the tour, the way out and the wharf. The last stop's
    // name begins with the name of the wharf, by which NPCLeaveWithShip finds it again.
    visitor->Insert(0, {NPCModel::Purpose::CheckIn, *gate});
    visitor->Append({NPCModel::Purpose::Leave, {"Leave", TicketGateManager::LeaveStartPosition()}});
    visitor->Append(
        {NPCModel::Purpose::Over, {std::string(engine::NameOf(startWharf)) + "End", NpcFinalPosition(startWharf)}});
    visitor->WharfTag = startWharf;
    return visitor;
}

NPCManager::ModelPtr NPCManager::GenerateRandomNpcModel() const
{
    const WharfTag wharf = ConsFunctions().WharfManager().RandomUnlockedUnfullWharf();
    return GenSingleNPCModel(RandomSelectSingleNpcID(), wharf);
}

int NPCManager::TryGenerateWharfNPC(const std::string& npcID, WharfTag wharfTag)
{
    // The limit holds for ordinary visitors and not for their twins: with maxNPCCount at 10, ten
    // ships can bring 20.
    const ModelPtr visitor = normalTmpNPCCount < maxNPCCount ? GenSingleNPCModel(npcID, wharfTag) : nullptr;
    if (!visitor)
        return 0;
    const ModelPtr twin = GenSingleNPCModel(npcID, wharfTag);
    twin->isDoubleTmpNPC = true;

    // The action shares ownership of both models, which keeps them alive until the ship has
    // landed. The twin follows half a second behind, from the same point.
    const auto land = [this, visitor, twin, start = NpcStartPosition(wharfTag)] {
        GenerateNPCPresenter(visitor, start);
        engine::After(*this, 0.5s, [this, twin, start] { GenerateNPCPresenter(twin, start); });
    };
    if (!ParkingLotManager::Instance().SingleShipEnter(visitor->ID, wharfTag, land))
        return 0;
    // Counted once the ship is accepted, so that visitors still at sea already take up room under
    // the limit. A refused ship changes neither counter.
    ++normalTmpNPCCount;
    ++doubleTmpNPCCount;
    return 2;
}

int NPCManager::GenerateLinerNPC(const std::string& npcID, WharfTag wharfTag)
{
    const ModelPtr visitor = GenSingleNPCModel(npcID, wharfTag);
    if (!visitor)
        return 0;
    // Set before the presenter takes its copy of the model. It also makes the guest leave by taxi
    // ship, having come without a ship of its own.
    visitor->isDoubleTmpNPC = true;
    GenerateNPCPresenter(visitor, NpcStartPosition(wharfTag));
    ++doubleTmpNPCCount;
    return 1;
}

void NPCManager::TryGenerateSeniorNPC(const ModelPtr& npcModel, engine::Vec3 startPoint)
{
    if (!GenerateNPCPresenter(npcModel, startPoint))
        return;
    // Counted only when the visitor was really placed. The limit is not consulted here.
    ++normalTmpNPCCount;
    Announce(1);
}

void NPCManager::GeneratedInitializeNPC(NPCModel& npcModel)
{
    // Makes NPCMissionComplete later lower the same counter that is raised here.
    npcModel.isDoubleTmpNPC = false;
    ++normalTmpNPCCount;
    Announce(1);
}

engine::Object& NPCManager::TakeObject()
{
    // A pooled object may have been destroyed in the meantime; dropping the empty references first
    // makes the front fit to use.
    std::erase_if(npcs, [](const auto& object) { return !object; });
    if (npcs.empty())
        return engine::Instantiate(NPCPresenter::ADDRESS, npcParentTransform);
    // This refers to the object and not to the queue's entry, so it stays valid after the pop.
    engine::Object& object = *npcs.front();
    npcs.pop_front();
    return object.SetActive(true).SetLocalRotation(engine::UNROTATED);
}

NPCPresenter* NPCManager::GenerateNPCPresenter(const ModelPtr& npcModel, engine::Vec3 startPoint)
{
    if (!npcModel)
        return nullptr;
    auto& visitor = TakeObject().SetPosition(startPoint).Require<NPCPresenter>();
    ActiveNPCPresenters[npcModel->ID] = visitor;
    visitor.SetAgentMaxSpeed(npcBasicSpeed);
    // The visitor gets a clone, so whatever is changed in npcModel after this call does not reach
    // it.
    visitor.RefreshModel(npcModel->Clone());
    DailyTaskManager::Report(DailyTaskManager::TaskType::ParkAdoptNPCCount);
    return &visitor;
}

void NPCManager::ManyTouristsNeedComing()
{
    // A liner from an earlier visit goes first, so that there is never more than one.
    ManyTouristsLeave();
    liner = engine::Instantiate("Liner").SetPosition({-84, 0, -136}).SetEulerAngles({0, -11.5f, 0});
    auto& boosts = Hub().BuffManager();
    boosts.TheLastTimeManyTouristsCamed = engine::UnixMs() / 1000;
    boosts.IncreaseManyTourists();
    ManyTouristsComing();
}

void NPCManager::ManyTouristsComing()
{
    // ManyTouristsNeedComing has to set the liner before it calls this.
    if (!liner)
        return;
    if (auto* hud = UIPanelPresenter::Find())
        hud->ShowManyTouristComingTip();
    liner->SetPosition({-95.8f, 0, -23}).SetRotation(engine::UNROTATED);
    ParkingLotManager::Instance().HurryAcross();
    // The liner sails in for 2 seconds, lies at the wharf for 30 and sails off for 2, which makes
    // 34 in all. The period is made in the callback, so that its times count from the landing and
    // not from the start of the voyage.
    engine::Sequence(*liner)
        .Append(engine::MoveTo(*liner, engine::Axis::X, 0.9f, 2s))
        .AppendCallback([this] { extraGenerateNormalNpcModel = MakeLinerPeriod(); })
        .AppendInterval(engine::Seconds(interstitialExtraNPCGenTotalTime))
        .Append(engine::MoveTo(*liner, engine::Axis::X, 93.8f, 2s))
        .OnComplete([this] { ManyTouristsLeave(); });
}

void NPCManager::ManyTouristsLeave()
{
    // The reference is emptied in the same step, so IsLinerVisiting turns false at once.
    engine::Destroy(std::exchange(liner, nullptr));
}

void NPCManager::NPCLeaveWithShip(const NPCModel& npc, engine::Action call)
{
    auto& harbours = ParkingLotManager::Instance();
    // An ordinary visitor leaves by a ship under its own id, as it was given to SingleShipEnter.
    // Important visitors, twins and liner guests take a taxi ship from a wharf.
    if (npc.level != NPCModel::Level::Important && !npc.isDoubleTmpNPC) {
        harbours.SingleShipExit(npc.ID, std::move(call));
        return;
    }
    const NPCModel::PurposeModel* stop = npc.CurrentPurposeModel();
    const std::string_view name = stop ? std::string_view(stop->Destination.Name) : std::string_view();
    // A stop named "Wharf2End" gives wharf 2. Any other name, or no current stop, falls back to
    // wharf 1.
    const WharfTag wharf = name.starts_with("Wharf2")   ? WharfTag::Wharf2
                           : name.starts_with("Wharf3") ? WharfTag::Wharf3
                                                        : WharfTag::Wharf1;
    harbours.SingleTaxiShipExit(wharf, std::move(call));
}

void NPCManager::NPCMissionComplete(const NPCModel& npcModel, engine::Object* object)
{
    // The counter falls only if the visitor was still listed, so a second call for the same one
    // does not lower it twice.
    if (ActiveNPCPresenters.erase(npcModel.ID))
        --(npcModel.isDoubleTmpNPC ? doubleTmpNPCCount : normalTmpNPCCount);
    if (object)
        npcs.emplace_back(object->SetActive(false));
    Bus().PostNotification(EventName::NPCLeft);
}
