/*
 * Keeps the catalogue of visitor kinds, the lists of those bought and those on offer, and the
 * table of how many visitors come. LoadData has to run first, since the other methods look things
 * up in what it loads. A kind goes on offer when its nest is settled, and TryUnlockedNPC moves it
 * to the bought ones against payment. RefreshGenNPCInfo picks the table row that fits the number
 * of constructions and sets the rate and the limit that spawning works with.
 */
#include "core/CurrencyType.h"
#include "core/dialogs/DialogManager.h"
#include "core/events/NotificationCenter.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/storage/SavedState.h"
#include "dinos/nests/DronePresenter.h"
#include "dinos/nests/NestManager.h"
#include "economy/wallets/CoinManager.h"
#include "economy/wallets/DiamondManager.h"
#include "park/constructions/ConstructionManager.h"
#include "park/revenue/ConsFunctionManager.h"
#include "progression/missions/MainMissionsManager.h"
#include "visitors/dialogs/NewNPCDialog.h"
#include "visitors/director/NPCManager.h"

using namespace KRGame;

namespace {

// Owned from the start; the first is also the fallback of RandomSelectSingleNpcID.
constexpr std::array FIRST_TYPES{"Cat_B_Casual_C", "Dog_A_Casual_B", "Chicken_Casual_A"};

NPCManager::IDs LoadIDs(std::string_view key)
{
    return SavedState::Load<NPCManager::IDs>(key).value_or(NPCManager::IDs{});
}

/// An empty list leaves what was stored.
void SaveIDs(std::string_view key, const NPCManager::IDs& ids)
{
    if (!ids.empty())
        SavedState::Save(key, ids);
}

/// Keys are the rows' "ConstructionMin" as decimal texts; one that is not a number sorts first.
int KeyNumber(const std::string& key)
{
    return engine::ParseInt(key).value_or(std::numeric_limits<int>::min());
}

bool TryPayFor(const NPCMetaData& type)
{
    const auto currency = static_cast<CurrencyType>(type.UnlockType);
    if (currency == CurrencyType::Diamond) {
        // The balance is checked before anything is taken, and one equal to the price is enough.
        if (Hub().diamondManager().Diamond() >= type.UnlockPrice) {
            Hub().diamondManager().ConsumeDiamond(type.UnlockPrice, "unlock_npc");
            return true;
        }
        ShowToast("error_diamond_not_enough");
    } else if (currency == CurrencyType::Coin) {
        if (Hub().coinManage().CurrentCoin() >= type.UnlockPrice) {
            Hub().coinManage().ConsumeCoinForUnlockNPC(type.UnlockPrice);
            return true;
        }
        ShowToast("error_coin_not_enough");
    }
    // Reached with a toast when the money is short, and without one when the currency is neither
    // of the two.
    return false;
}

} // namespace

void NPCGenerateData::Describe(engine::Record& record)
{
    record("ConstructionMin", ConstructionMin)("ConstructionMax", ConstructionMax);
    record("NPCCountPerMin", NPCCountPerMin)("maxUser", MaxUser)("SingleNPCVisitTotalTime", SingleNPCVisitTotalTime);
}

NPCManager::Catalogue NPCManager::GetBaseNPCModels()
{
    return GameHelper::ReadTable<Catalogue>("Data/NPCItems").value_or(Catalogue{});
}

NPCManager::SpawnTable NPCManager::GetBaseNPCGenerateData()
{
    return GameHelper::ReadTable<SpawnTable>("Data/NPCCountPerMin").value_or(SpawnTable{});
}

NPCManager::IDs NPCManager::GetUnlockedNPCItemStrs()
{
    IDs ids = LoadIDs(Keys::UNLOCKED_NPC_ITEMS);
    // Applies until a first purchase is saved. That purchase stores the whole list, these kinds
    // included.
    if (ids.empty())
        ids.assign(FIRST_TYPES.begin(), FIRST_TYPES.end());
    return ids;
}

void NPCManager::SaveUnlockedNPCItems(const IDs& ids)
{
    SaveIDs(Keys::UNLOCKED_NPC_ITEMS, ids);
}

NPCManager::IDs NPCManager::GetUnlockEnableNPCItemStrs()
{
    return LoadIDs(Keys::UNLOCK_ENABLE_NPC_ITEMS);
}

void NPCManager::SaveUnlockEnableNPCItems(const IDs& ids)
{
    SaveIDs(Keys::UNLOCK_ENABLE_NPC_ITEMS, ids);
}

void NPCManager::LoadData()
{
    baseNpcDataDict = GetBaseNPCModels();
    baseNPCGenerateDataDict = GetBaseNPCGenerateData();
    // The bought kinds have to be read before those on offer, because the next call filters by
    // them and by the catalogue.
    RefreshUnlockedNPCItemStrs();
    RefreshUnlockEnableNPCItemStrs();

    BaseNPCGenerateKeys.clear();
    for (const auto& [key, row] : baseNPCGenerateDataDict)
        BaseNPCGenerateKeys.push_back(key);
    // Sorted as numbers, because as texts "10" would come before "5".
    std::ranges::sort(BaseNPCGenerateKeys, {}, KeyNumber);
}

void NPCManager::RefreshUnlockedNPCItemStrs()
{
    unlockedNPCItemStrs = GetUnlockedNPCItemStrs();
}

bool NPCManager::IsKnown(const std::string& id) const
{
    return std::ranges::count(unlockedNPCItemStrs, id) + std::ranges::count(unlockEnableNPCItemStrs, id) > 0;
}

void NPCManager::RefreshUnlockEnableNPCItemStrs()
{
    unlockEnableNPCItemStrs = GetUnlockEnableNPCItemStrs();
    // A purchase does not rewrite the stored offers, so a kind bought earlier may still be among
    // them and is taken out here.
    for (const std::string& id : unlockedNPCItemStrs)
        std::erase(unlockEnableNPCItemStrs, id);
    const auto nests = Nests().NPCVisitableNestModels();
    // Also offers the kinds whose nest can already be visited, without a dialog. These additions
    // are not saved here; they are worked out again on each load.
    for (const auto& [id, type] : baseNpcDataDict) {
        if (!IsKnown(id) && std::ranges::count(nests, type.RelatedNestID, &NestModel::nestID) > 0)
            unlockEnableNPCItemStrs.push_back(id);
    }
}

void NPCManager::RefreshGenNPCInfo()
{
    if (BaseNPCGenerateKeys.empty())
        return;
    const int built = Constructions().UnlockedConstructionsCount();
    // The last row that the park has grown into; rows before it are not looked at again.
    std::string chosen = BaseNPCGenerateKeys.front();
    // With rows from 0, 5 and 10 constructions on and 7 built, this picks "5". If fewer are built
    // than the first row asks for, the first row still applies.
    for (const std::string& key : BaseNPCGenerateKeys) {
        if (baseNPCGenerateDataDict.at(key).ConstructionMin > built)
            break;
        chosen = key;
    }
    // `chosen` is a copy, because a reference into the queue would dangle once its entry was
    // popped. It is one of the keys, so the loop ends before the queue is empty.
    while (BaseNPCGenerateKeys.front() != chosen)
        BaseNPCGenerateKeys.pop_front();

    const NPCGenerateData& row = baseNPCGenerateDataDict.at(chosen);
    maxNPCCount = row.MaxUser;
    singleNPCVisitTotalTime = static_cast<float>(row.SingleNPCVisitTotalTime);
    genNPCCountPerMin = row.NPCCountPerMin;
    // The wharves recompute only when the rate has changed, while the notice below goes out every
    // time.
    if (genNPCCountPerMin != tmpGenNPCCountPerMin) {
        tmpGenNPCCountPerMin = genNPCCountPerMin;
        ConsFunctions().WharfManager().RefreshTotalNpcRate();
    }
    Bus().PostNotification(EventName::RefreshGenNPCInfoChanged);
}

NPCManager::Types NPCManager::SortedTypes(const IDs& ids) const
{
    Types types;
    for (const std::string& id : ids) {
        // Ids that the catalogue does not hold are skipped, as a stored list may name them.
        if (const NPCMetaData* type = baseNpcDataDict.Find(id))
            types.push_back(type);
    }
    // Kinds of equal weight keep the order of the ids.
    std::ranges::stable_sort(types, {}, &NPCMetaData::NPCWeight);
    return types;
}

NPCManager::Types NPCManager::UnlockUnableNPCMetaData() const
{
    IDs ids;
    for (const auto& [id, type] : baseNpcDataDict) {
        // Kinds without a positive weight are left out of this list.
        if (type.NPCWeight > 0 && !IsKnown(id))
            ids.push_back(id);
    }
    return SortedTypes(ids);
}

float NPCManager::MeanRate(const std::function<float(const NPCMetaData&)>& rateOf) const
{
    const Types types = UnlockedNPCMetaData();
    float total = 0;
    for (const NPCMetaData* type : types)
        total += static_cast<float>(type->NPCWeight);
    // Covers both an empty list and one without weight, where the division below would fail.
    if (total == 0)
        return 0;
    float mean = 0;
    // Rates of 1 and 2 with weights of 1 and 3 give 1 * 1/4 + 2 * 3/4 = 1.75.
    for (const NPCMetaData* type : types)
        mean += rateOf(*type) * static_cast<float>(type->NPCWeight) / total;
    return mean;
}

std::string NPCManager::RandomSelectSingleNpcID() const
{
    int total = 0;
    for (const NPCMetaData* type : UnlockedNPCMetaData())
        total += type->NPCWeight;
    int left = GameHelper::random().Next(total);
    for (const std::string& id : unlockedNPCItemStrs) {
        const NPCMetaData* type = baseNpcDataDict.Find(id);
        if (type && (left -= type->NPCWeight) <= 0)
            return id;
    }
    // Reached, for example, when the catalogue holds none of the unlocked ids.
    return FIRST_TYPES.front();
}

bool NPCManager::TryUnlockedNPC(const std::string& id)
{
    const NPCMetaData* type = baseNpcDataDict.Find(id);
    // The payment comes last because it takes the money: an unknown kind, one already bought or
    // one whose nest is empty must be refused before that.
    if (!type || std::ranges::count(unlockedNPCItemStrs, id) > 0 ||
        Nests().NestedDinoModelsWithNestID(type->RelatedNestID).empty() || !TryPayFor(*type))
        return false;

    unlockedNPCItemStrs.push_back(id);
    SaveUnlockedNPCItems(unlockedNPCItemStrs);
    Bus().PostNotification(EventName::NPCUnlocked);
    std::erase(unlockEnableNPCItemStrs, type->ID);
    Hub().MainMissionsManager().RefreshIf(MainMissionsManager::MissionConditionType::OwnAssignedNpc);
    return true;
}

void NPCManager::NestSettledDino(const std::string& nestID)
{
    // Only the first kind tied to the nest is considered; if it is already known, nothing happens.
    const auto drawn =
        std::ranges::find_if(baseNpcDataDict, [&](const auto& entry) { return entry.second.RelatedNestID == nestID; });
    if (drawn == baseNpcDataDict.end() || IsKnown(drawn->first))
        return;
    unlockEnableNPCItemStrs.push_back(drawn->first);
    SaveUnlockEnableNPCItems(unlockEnableNPCItemStrs);
    auto& announcement = Dialogs().GetNewNPCDialog().SetInfo(drawn->second);
    // The dinosaur that brings this visitor comes by drone: the news waits until its delivery has been watched.
    if (DronePresenter::IsDelivering())
        engine::When(
            announcement, [] { return !DronePresenter::IsDelivering(); }, [&announcement] { announcement.Show(); });
    else
        announcement.Show();
    // The action is taken out before it runs, so it may set a new OnNPCCluesShow that stays. It
    // runs even while the dialog still waits for the drone.
    if (const auto onClue = std::exchange(OnNPCCluesShow, {}))
        onClue();
}
