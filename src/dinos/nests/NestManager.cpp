/*
 * Keeps the state of the nests and the bonds between nests and dinosaurs. A nest joins a fixed
 * table row with saved state, while residence is held on the dinosaur in `nestedID`; the nest
 * itself records just the species in `SettledDinoType`, 0 for none. SettleDinoToNest and
 * TakeOutDinoFromNest change both sides together, then notify listeners. Awake must run first, as
 * lookups find no nests before it.
 */
#include "dinos/nests/NestManager.h"

#include "core/Tags.h"
#include "core/catalogues/SpriteManager.h"
#include "core/events/NotificationCenter.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/localization/I18N.h"
#include "core/storage/SavedState.h"
#include "dinos/actor/DinoPresenter.h"
#include "dinos/roster/DinoManager.h"
#include "progression/tutorial/GuideManager.h"
#include "services/analytics/Tracker.h"
#include "visitors/director/NPCManager.h"
#include "visitors/lines/NPCTourManager.h"

namespace KRGame {

NestManager& Nests()
{
    return Hub().NestManager();
}

void NestManager::Awake()
{
    // The order matters: nests are built from the table, surplus dinosaurs are then turned out,
    // and the goods clock comes last because its totals depend on who lives where.
    LoadMetas();
    LoadNests();
    EvictSurplus();
    StartGoodsClock();
}

void NestManager::LoadMetas()
{
    metaModels = GameHelper::ReadTable<Table>("Data/NestMetadata").value_or(Table{});
}

void NestManager::LoadNests()
{
    const Saved saved = SavedState::Load<Saved>(Keys::NEST_SAVED_KEY).value_or(Saved{});
    // The table decides which nests exist. A row without saved state starts from a blank one, and
    // saved state without a row is dropped and gone after the next Save.
    for (const auto& [key, row] : metaModels)
        nestModels[row.nestID] = {row.nestID, row, saved.ValueOr(row.nestID).value_or(NestModel::StorageModel{})};
}

void NestManager::EvictSurplus()
{
    for (const NestModel* nest : UnlockedNestModels()) {
        const DinoList dinos = NestedDinoModelsWithNestID(nest->nestID);
        // The list is a copy, so evicting does not disturb it. With 3 places and 5 residents,
        // those at 3 and 4 leave.
        for (std::size_t i = DinoPlaceCurrentCount(nest->nestID); i < dinos.size(); ++i)
            TakeOutDinoFromNest(dinos[i]);
    }
}

bool NestManager::Save()
{
    Saved saved;
    for (const auto& [id, nest] : nestModels)
        saved[id] = nest.CurrentStorageModel;
    // Goes out with the nests so that the stored coins and the time up to which they were booked
    // match; otherwise a restart could book the same time twice.
    SaveGoodsClock();
    SavedState::Save(Keys::NEST_SAVED_KEY, saved);
    return true;
}

void NestManager::ReportProgress()
{
    const auto count = static_cast<int>(UnlockedNestModels().size());
    Tracker::Send(Tracker::Category::GAME, "progress", "opened_count", {}, {}, {{"opened_nest_count", count}});
}

NestModel* NestManager::OpenNest(const std::string& nestID)
{
    NestModel* nest = NestModelForID(nestID);
    return nest && nest->IsUnlocked() ? nest : nullptr;
}

std::vector<NestModel*> NestManager::UnlockedNestModels()
{
    std::vector<NestModel*> nests;
    for (auto& [id, nest] : nestModels) {
        if (nest.IsUnlocked())
            nests.push_back(&nest);
    }
    return nests;
}

std::vector<NestModel*> NestManager::NPCVisitableNestModels()
{
    auto nests = UnlockedNestModels();
    std::erase_if(nests, [this](const NestModel* nest) { return NestedDinoModelsWithNestID(nest->nestID).empty(); });
    return nests;
}

std::vector<NestModel*> NestManager::UnlockedEmptyNests()
{
    auto nests = UnlockedNestModels();
    std::erase_if(nests, [](const NestModel* nest) { return nest->CurrentStorageModel.SettledDinoType != 0; });
    return nests;
}

// Type 0 stands for no resident, so asking for 0 finds the first open nest that is empty.
NestModel* NestManager::UnlockedNestForDinoType(int type)
{
    for (NestModel* nest : UnlockedNestModels()) {
        if (nest->CurrentStorageModel.SettledDinoType == type)
            return nest;
    }
    return nullptr;
}

bool NestManager::IsGroundIDRelateNest(const std::string& nestID, const std::string& groundID)
{
    const NestModel* nest = Nests().NestModelForID(nestID);
    return nest && std::ranges::count(nest->metadataModel.GroundIDs(), groundID) > 0;
}

std::string NestManager::NestNavTag(std::string_view nestID)
{
    return Tags::NavPointOf(nestID);
}

std::string NestManager::TitleOf(const NestModel& nest) const
{
    const DinoList dinos = NestedDinoModelsWithNestID(nest.nestID);
    if (nest.metadataModel.dedicated || dinos.empty())
        return I18N::Text(nest.metadataModel.name);
    // A shared nest is named after its first resident without a rarity or, if all have one, after
    // the first resident.
    const auto common = std::ranges::find_if(dinos, [](const auto& dino) { return !dino->metadata->rarity; });
    return (common == dinos.end() ? dinos.front() : *common)->metadata->DisplayName() + I18N::Text("nest_name");
}

std::string NestManager::PlaceOf(const NestModel& nest) const
{
    std::string place = I18N::Text(nest.metadataModel.name);
    return place == TitleOf(nest) ? std::string() : place;
}

engine::SpritePtr NestManager::IconOf(const NestModel& nest)
{
    auto& sprites = SpriteManager::Instance();
    const auto head = sprites.DinoIcons().ValueOr(nest.metadataModel.icon);
    return head ? head : sprites.GetConstructionIcon("nest");
}

void NestManager::NestGroundCompleted(const std::string& groundID)
{
    for (auto& [id, nest] : nestModels) {
        if (!IsGroundIDRelateNest(id, groundID))
            continue;
        // Each call adds one, whichever grounds came before, and the return below credits one nest
        // at most. The count feeds the decoration value.
        const int count = ++nest.CurrentStorageModel.NestGroundCompleteCount;
        const auto label = fmt::format("open_{}_{}", count, nest.metadataModel.TotalRelatedGrounds());
        Tracker::Send(Tracker::Category::NEST, "build", label, {}, {}, {{"nest_id", id}});
        Bus().PostNotification(EventName::NestCompleted, {id});
        return;
    }
}

void NestManager::NestConstructionCompleted(const std::string& nestID, int weight)
{
    if (NestModel* nest = NestModelForID(nestID))
        nest->CurrentStorageModel.ConstructDecorateValue += weight;
}

void NestManager::RefreshQueues()
{
    for (const NestModel* nest : UnlockedNestModels())
        NPCTourManager::Instance().InitNestSightseeingPosts(nest->nestID);
}

DinoList NestManager::NestedDinoModelsWithNestID(const std::string& nestID) const
{
    return Hub().DinoManager().Select(
        [&](const DinoModel& dino) { return dino.HaveNest() && dino.nestedID == nestID; });
}

DinoList NestManager::UnNestedDinoModelsWithNestID(const std::string& nestID) const
{
    const NestModel* nest = nestModels.Find(nestID);
    if (!nest)
        return {};
    const auto isHoused = [this](int type) {
        return type > 0 && std::ranges::any_of(nestModels, [type](const auto& entry) {
                   return entry.second.CurrentStorageModel.SettledDinoType == type;
               });
    };
    // Three cases in order: a nest with residents takes their species alone; an empty dedicated
    // nest takes species that name it; an empty shared nest takes species without a nest of their
    // own that no nest houses yet. So if species 4 lives in one shared nest, an empty shared one
    // will not offer it.
    const auto suits = [&](const DinoMetadataModel& species) {
        if (const int type = nest->CurrentStorageModel.SettledDinoType; type > 0)
            return species.type == type;
        if (nest->metadataModel.dedicated)
            return species.nestID == nestID;
        return species.nestID.empty() && !isHoused(species.type);
    };
    return Hub().DinoManager().Select([&](const DinoModel& dino) { return !dino.HaveNest() && suits(*dino.metadata); });
}

int NestManager::DinoPlaceCurrentCount(const std::string& nestID) const
{
    const NestModel* nest = nestModels.Find(nestID);
    return nest ? nest->metadataModel.DinoStyCount() : 0;
}

// Refuses a housed dinosaur or an unknown nest, but does not check the species: the nest's record
// is overwritten with the newcomer's, so pick from UnNestedDinoModelsWithNestID. Both sides are
// set before the notification goes out.
bool NestManager::SettleDinoToNest(const DinoPtr& dino, const std::string& nestID)
{
    NestModel* nest = NestModelForID(nestID);
    if (dino->HaveNest() || !nest)
        return false;
    dino->nestedID = nestID;
    dino->emotionLatelyUpdateTs = engine::UnixMs();
    nest->CurrentStorageModel.SettledDinoType = dino->metadata->type;
    Bus().PostNotification(EventName::DinoSettledNest, {dino});
    NPCManager::Instance().NestSettledDino(nestID);
    const auto count = static_cast<int>(NestedDinoModelsWithNestID(nestID).size());
    Tracker::Send(Tracker::Category::NEST, "settle", "dino", {}, {}, {{"dino_id", dino->metaID}, {"count", count}});
    if (nestID == NEST_1_ID)
        Hub().GuideManager().RefreshGuide();
    return true;
}

void NestManager::TakeOutDinoFromNest(const DinoPtr& dino)
{
    NestModel* nest = NestModelForID(dino->nestedID);
    if (!nest)
        return;
    // Cleared before the residents are counted below, so that the one leaving is not among them
    // and the last to go frees the nest for another species.
    dino->nestedID.clear();
    if (NestedDinoModelsWithNestID(nest->nestID).empty())
        nest->CurrentStorageModel.SettledDinoType = 0;
    for (DinoPresenter* actor : DinoPresenter::All()) {
        if (actor->model == dino)
            actor->Destroy();
    }
    Bus().PostNotification(EventName::DinoRemoveFromNest, {dino});
}

void NestManager::DinoStatusChanged()
{
    // Cached, so UnNestedDinoCount is as fresh as the last call here.
    unNestedDinoCount = static_cast<int>(Hub().DinoManager().FetchAllUnlockedNotHaveNestModels().size());
}

} // namespace KRGame
