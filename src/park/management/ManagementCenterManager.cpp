/*
 * Joins the ability table with the saved levels into one model for each ability, and sells further
 * levels for diamonds. Awake loads the table first, because the models are built from its rows.
 * After that the models hold the state: the dialog gets pointers to them, UpgradeForNextLevel
 * changes them in place, and Save writes them out. Prices and bonuses of later levels are worked
 * out from the table when asked for.
 */
#include "park/management/ManagementCenterManager.h"

#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/storage/SavedState.h"
#include "economy/wallets/DiamondManager.h"
#include "progression/missions/MainMissionsManager.h"
#include "services/analytics/Tracker.h"

namespace KRGame {
namespace {

using enum ManagementCenterModel::AbilityType;

// Only abilities named here get a model, so a new one must be added here as well as to the enum
// and the table.
constexpr std::array ABILITIES{WharfCreate,          NPCVisitSpeedRate, OfflineEarnings,       BusinessConsEarnings,
                               BusinessConsReserves, DinoVisit,         EntertainmentEarnings, EntertainmentReserves,
                               NestReserves,         NestCostLower,     ConsCostLower,         EntertainmentCostLower};
constexpr std::int64_t NOT_FOR_SALE = 99'999'999;
constexpr float BASE_OFFLINE_RATE = 0.1f;

// Table, models and save share this key; OfflineEarnings, for example, becomes "3".
std::string KeyOf(ManagementCenterModel::AbilityType ability)
{
    return std::to_string(static_cast<int>(ability));
}

bool CanAfford(const std::optional<ManagementCenterModel>& next)
{
    // An empty next level counts as not affordable, so callers need no test of their own for the
    // highest level.
    return next && Hub().diamondManager().Diamond() >= static_cast<double>(next->UnlockPrice);
}

void RefreshMissionFor(ManagementCenterModel::AbilityType ability)
{
    auto* mission = Hub().MainMissionsManager().GetCurrentModel();
    // Only the current mission can react, and only if it asks for a level of this very ability.
    if (mission && mission->ConditionType == MainMissionsManager::MissionConditionType::ManagementCenterAbilityLevel &&
        engine::ParseInt(mission->TargetID) == static_cast<int>(ability))
        mission->RefreshStatus();
}

} // namespace

void ManagementCenterManager::ManagementCenterMetaModel::Describe(engine::Record& record)
{
    record("ability_type", CurrentAbilityType)("unit_bonus", UnitBonus)("bonus_type", CurrentBonusType);
    record("description_key", DescriptionKey)("unlock_prices", UnlockPrices)("UI_weight", UIWeight);
}

void ManagementCenterManager::Awake()
{
    table = MetaDataModels();
    TryInitializeManagementCenterModels(SavedModels());
}

bool ManagementCenterManager::Save()
{
    return engine::Guarded([this] { SavedState::Save(Keys::STORAGE_KEY, models); });
}

ManagementCenterManager::Table ManagementCenterManager::MetaDataModels()
{
    return GameHelper::ReadTable<Table>("Data/ManagementCenterMetaModelItems").value_or(Table{});
}

ManagementCenterManager::Saved ManagementCenterManager::SavedModels()
{
    return SavedState::Load<Saved>(Keys::STORAGE_KEY).value_or(Saved{});
}

void ManagementCenterManager::TryInitializeManagementCenterModels(const Saved& saved)
{
    // The map is rebuilt from nothing, so this must run before GetCurrentManagementModels hands
    // out pointers into it.
    models.clear();
    for (const AbilityType ability : ABILITIES) {
        const std::string key = KeyOf(ability);
        const ManagementCenterMetaModel* row = table.Find(key);
        if (!row)
            continue;
        // Only the level is taken from the save, so that a changed table reaches old saves too.
        const auto before = saved.ValueOr(key);
        // If the table now has 3 prices, a saved level of 5 becomes 3. The clamp also keeps the
        // index level - 1 below within the prices.
        const int level = before ? std::clamp(before->Level, 0, row->MaxLevel()) : 0;
        models[key] = {.Level = level,
                       .CurrentAbilityType = row->CurrentAbilityType,
                       .Bonus = level * row->UnitBonus,
                       .CurrentBonusType = row->CurrentBonusType,
                       .DescriptionKey = row->DescriptionKey,
                       .UnlockPrice = level > 0 ? row->UnlockPrices[level - 1] : 0,
                       .UIWeight = row->UIWeight};
    }
}

ManagementCenterModel ManagementCenterManager::CurrentBonus(AbilityType abilityType) const
{
    return models.ValueOr(KeyOf(abilityType), {.CurrentAbilityType = abilityType,
                                               .CurrentBonusType = ManagementCenterModel::BonusType::FixedValue,
                                               .UnlockPrice = NOT_FOR_SALE});
}

std::vector<ManagementCenterModel*> ManagementCenterManager::GetCurrentManagementModels()
{
    std::vector<ManagementCenterModel*> listed;
    for (auto& [key, model] : models) {
        // The type comes from the row's contents, not from the key it was found under, so it is
        // checked here.
        if (std::ranges::count(ABILITIES, model.CurrentAbilityType) > 0)
            listed.push_back(&model);
    }
    // Lower weights come first, and equal weights keep the order of the map.
    std::ranges::stable_sort(listed, {}, &ManagementCenterModel::UIWeight);
    return listed;
}

std::optional<ManagementCenterModel> ManagementCenterManager::NextModelFor(const ManagementCenterModel& model) const
{
    const ManagementCenterMetaModel* row = table.Find(KeyOf(model.CurrentAbilityType));
    if (!row || model.Level >= row->MaxLevel())
        return std::nullopt;
    ManagementCenterModel next = model;
    ++next.Level;
    next.Bonus += row->UnitBonus;
    // Prices count from 0 and levels from 1, so the present level is the index of the next price:
    // at level 1, UnlockPrices[1] is the price of level 2.
    next.UnlockPrice = row->UnlockPrices.at(model.Level);
    next.UIWeight = 0;
    return next;
}

bool ManagementCenterManager::UpgradeForNextLevel(ManagementCenterModel& model)
{
    // This is a copy, so nothing has changed yet if the purchase is refused.
    const auto next = NextModelFor(model);
    if (!CanAfford(next))
        return false;
    Hub().diamondManager().ConsumeDiamond(static_cast<double>(next->UnlockPrice), "upgrade_management_center");
    Tracker::Send(Tracker::Category::CONSTRUCTION, "management_center", "buff", {}, {},
                  {{"id", static_cast<int>(model.CurrentAbilityType)}, {"diamond", next->UnlockPrice}});
    // Only what depends on the level is copied. The next level's UIWeight is 0, and taking it over
    // would move the bonus within the list.
    model.Bonus = next->Bonus;
    model.Level = next->Level;
    model.UnlockPrice = next->UnlockPrice;
    // Comes after the new level is written, so that the mission is not refreshed against the old
    // one.
    RefreshMissionFor(model.CurrentAbilityType);
    return true;
}

int ManagementCenterManager::MaxLevelFor(const ManagementCenterModel& model) const
{
    const ManagementCenterMetaModel* row = table.Find(KeyOf(model.CurrentAbilityType));
    return row ? row->MaxLevel() : 0;
}

int ManagementCenterManager::MaxLevelBonusFor(AbilityType abilityType) const
{
    const ManagementCenterMetaModel* row = table.Find(KeyOf(abilityType));
    // A unit bonus of 5 with 4 prices gives 20.
    return row ? row->UnitBonus * row->MaxLevel() : 0;
}

bool ManagementCenterManager::HasUpdateEnableItem() const
{
    return std::ranges::any_of(models, [this](const auto& entry) { return CanAfford(NextModelFor(entry.second)); });
}

double ManagementCenterManager::OfflineGainRate() const
{
    // The bonus raises the base rate in proportion and is not added to it: 50 per cent gives (0.5
    // + 1) * 0.1 = 0.15.
    return (static_cast<float>(CurrentBonus(OfflineEarnings).Bonus) / 100 + 1) * BASE_OFFLINE_RATE;
}

} // namespace KRGame
