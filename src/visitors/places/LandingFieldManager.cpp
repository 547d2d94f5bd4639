/*
 * Picks the next senior tourist by weight, sets the arrival time, and keeps both the pending
 * tourist and a daily count in storage. Awake restores them and then calls TryInitialize, which
 * needs a displayed helipad and sums the weights before the first draw. LandingFieldPresenter
 * polls the arrival time and asks for the next draw; since the tourist is a shared object, a time
 * changed here after a video is seen there too.
 */
#include "visitors/places/LandingFieldManager.h"

#include "core/helpers/GameHelper.h"
#include "core/storage/SavedState.h"
#include "park/constructions/ConstructionManager.h"
#include "services/ads/ADHelper.h"
#include "services/analytics/Tracker.h"
#include "visitors/director/NPCManager.h"

namespace KRGame {
namespace {

using ::PlayRoom::Model::LandingFieldNPCMetaData;
using ::PlayRoom::Model::LandingFieldNPCModel;
using DayCount = engine::OrderedMap<std::string, int>;

constexpr int DAILY_LIMIT = 100;
constexpr std::int64_t LEAST_SAVED_WAIT_MS = 4000;

std::string Today()
{
    const engine::DateTime now = engine::LocalTime();
    return fmt::format("{}_{}_{}", now.year, now.month, now.day);
}

bool IsVisitorType(const std::string& id)
{
    return NPCManager::Instance().BaseNpcDataDict().contains(id);
}

} // namespace

void LandingFieldManager::Awake()
{
    landingFieldNpcMetaDataDict = GameHelper::ReadTable<Table>("Data/LandingFieldNpcItems");
    const auto stored =
        SavedState::Load<Tourist>(Keys::STORAGE_LANDING_FIELD_NPC_MODEL_KEY, SavedState::Plain).value_or(nullptr);
    // A tourist whose time passed while the game was closed, or whose visitor type no longer
    // exists, is dropped, and TryInitialize may draw another.
    const bool stillComing =
        stored && stored->ExpectedArrivalTs > engine::UnixMs() && IsVisitorType(stored->MetaData.NPCID);
    currentNpcModel = stillComing ? stored : nullptr;
    LoadDayCount();
    TryInitialize();
}

void LandingFieldManager::LoadDayCount()
{
    const auto stored =
        SavedState::Load<DayCount>(Keys::STORAGE_LANDING_FIELD_FOR_CURRENT_DAY, SavedState::Plain).value_or(DayCount{});
    savedDayStr = Today();
    // The map should hold one entry, keyed by day. Looking it up under today's key leaves out a
    // count from another day.
    todayTotalCount = stored.size() == 1 ? stored.ValueOr(savedDayStr) : 0;
}

void LandingFieldManager::SaveDayCount() const
{
    SavedState::Save(Keys::STORAGE_LANDING_FIELD_FOR_CURRENT_DAY, DayCount{{savedDayStr, todayTotalCount}},
                     SavedState::Plain);
}

bool LandingFieldManager::Save()
{
    // With 3999 ms left nothing is written, with 4000 it is. An entry stored earlier stays, and
    // Awake rejects it once its time has passed.
    if (!currentNpcModel || currentNpcModel->ExpectedArrivalTs - engine::UnixMs() < LEAST_SAVED_WAIT_MS)
        return false;
    SavedState::Save(Keys::STORAGE_LANDING_FIELD_NPC_MODEL_KEY, currentNpcModel, SavedState::Plain);
    return true;
}

// Replaces the stored entries only. The tourist and count in memory stay, so a later save writes
// them again.
void LandingFieldManager::RebornNeeded()
{
    SavedState::SaveText(Keys::STORAGE_LANDING_FIELD_NPC_MODEL_KEY, "", SavedState::Plain);
    SavedState::SaveText(Keys::STORAGE_LANDING_FIELD_FOR_CURRENT_DAY, "", SavedState::Plain);
}

void LandingFieldManager::TryInitialize()
{
    if (!Constructions().IsDisplaying(LANDING_OBJ_ID) || !landingFieldNpcMetaDataDict)
        return;
    npcProbabilityTotalCount = 0;
    // Rows with an unknown visitor type add nothing, matching ChooseOneNPCModel, which skips them.
    // The two must agree, or the draw would be skewed.
    for (const auto& [id, row] : *landingFieldNpcMetaDataDict)
        npcProbabilityTotalCount += IsVisitorType(id) ? row.CreateProbability : 0;

    // The exchange stores today's key and compares the previous one. A count of 7 becomes 8 on the
    // same day and 1 on a new day.
    todayTotalCount = std::exchange(savedDayStr, Today()) == Today() ? todayTotalCount + 1 : 1;
    SaveDayCount();
    if (!currentNpcModel)
        CreateNewSeniorTourist();
}

LandingFieldManager::Tourist LandingFieldManager::ChooseOneNPCModel() const
{
    if (!landingFieldNpcMetaDataDict)
        return nullptr;
    // Weighted draw. With weights 50, 30 and 20, tickets 1 to 50 pick the first row, 51 to 80 the
    // second and 81 to 100 the third: 65 drops to 15, then to -15, and the second is taken.
    int ticket = GameHelper::random().Next(1, npcProbabilityTotalCount + 1);
    const LandingFieldNPCMetaData* chosen = nullptr;
    for (const auto& [id, row] : *landingFieldNpcMetaDataDict) {
        if (!IsVisitorType(id))
            continue;
        ticket -= row.CreateProbability;
        // The first valid row is held as a fallback in case the ticket never drops to zero.
        if (!chosen || ticket <= 0)
            chosen = &row;
        if (ticket <= 0)
            break;
    }
    return chosen ? std::make_shared<LandingFieldNPCModel>(
                        LandingFieldNPCModel{*chosen, engine::UnixMs() + chosen->CreateDuration})
                  : nullptr;
}

LandingFieldManager::Tourist LandingFieldManager::CreateNewSeniorTourist()
{
    Tourist drawn = ChooseOneNPCModel();
    if (drawn)
        currentNpcModel = drawn;
    return drawn;
}

// More than a query: on a new day it resets the count, and below the limit it writes the count to
// storage. 99 is still under the limit, 100 is not.
bool LandingFieldManager::IsTodayReachedLimited()
{
    if (std::exchange(savedDayStr, Today()) != Today())
        todayTotalCount = 0;
    if (todayTotalCount >= DAILY_LIMIT)
        return true;
    SaveDayCount();
    return false;
}

// True means the video was requested, not that it was watched. The arrival moves only once it
// closes with a reward.
bool LandingFieldManager::SpeedUpByWatchingAd()
{
    using namespace ZOKA::Ads;
    if (!ADHelper::IsReady(ADPlacement::manual)) {
        ADHelper::DefaultManualNotReadyCallback();
        return false;
    }
    const auto onClosed = [this](bool rewarded) {
        // One that landed during the video must not be sent back to land again.
        if (rewarded && currentNpcModel)
            currentNpcModel->ExpectedArrivalTs = std::min(currentNpcModel->ExpectedArrivalTs, engine::UnixMs() - 1);
    };
    const auto onDisplayed = [] {
        GameHelper::PlayClickSoundAndVibration();
        Tracker::Send("construction", "airport", "invite");
    };
    // The wrapper ties the callback to this manager's lifetime, since it uses its members.
    ADHelper::TryShow(ADPlacement::manual, engine::WhileAlive(*this, onClosed), onDisplayed, {}, "invite_vip_npc");
    return true;
}

void LandingFieldManager::GenerateOneNPC(const std::shared_ptr<NPCModel>& npcModel, engine::Vec3 startPosition)
{
    NPCManager::Instance().TryGenerateSeniorNPC(npcModel, startPosition);
}

} // namespace KRGame
