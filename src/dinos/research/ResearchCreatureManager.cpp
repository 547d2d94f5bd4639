/*
 * Keeps the warehouse of fossils and the benches, loads and saves both, and applies the rules for
 * moving a fossil through them. A fossil enters the warehouse, moves to a free bench with an end
 * time, and leaves as a drawn dinosaur once that time has passed or diamonds have brought it
 * forward. Nothing ticks here: progress is the stored end time compared with the current Unix time
 * in milliseconds.
 */
#include "dinos/research/ResearchCreatureManager.h"

#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/storage/SavedState.h"
#include "dinos/roster/DinoManager.h"
#include "economy/wallets/DiamondManager.h"
#include "park/revenue/ConsFunctionManager.h"

namespace KRGame {
namespace {

// Milliseconds.
constexpr std::int64_t speedUpUnitTime = 600'000;
constexpr std::int64_t freeDeltaTime = 30'000;
constexpr std::int64_t UNKNOWN_KIND_TIME = 3'600'000;

constexpr int speedUpUnitDiamondCost = 10;
// Prices go by bench position, and a price of 0 makes a bench that starts unlocked. Raising
// BENCH_COUNT without adding a price here would fill the gap with 0, and so give a free bench.
constexpr std::array<std::int64_t, ResearchCreatureManager::BENCH_COUNT> BENCH_PRICES{0, 200, 800};

template <class List>
List SavedList(std::string_view key)
{
    return SavedState::Load<List>(key, SavedState::Plain).value_or(List{});
}

} // namespace

ResearchCreatureManager& Research()
{
    return ConsFunctions().ResearchManager();
}

bool ResearchModel::WorkbenchModel::IsFinished() const
{
    return CloningFossilModel && CloningFossilModel->EndCloningTSUseMS <= engine::UnixMs();
}

void ResearchModel::WorkbenchModel::Describe(engine::Record& record)
{
    record("unlock_type", UnlockType)("cost", Cost)("is_unlocked", IsUnlocked)("cloning_fossil_model",
                                                                               CloningFossilModel);
}

void ResearchCreatureManager::Awake()
{
    fossilsMetaDataDict = FossilMetaModel::ReadTable();
    notClonedFossils = SavedList<FossilList>(Keys::STORAGE_RESEARCHING_KEY);
    currentWorkbenchModels = SavedList<std::vector<Workbench>>(Keys::STORAGE_WORKBENCH_KEY);
    TryInitializeWorkbench();
}

void ResearchCreatureManager::TryInitializeWorkbench()
{
    // Saved benches stay as they are and the missing ones are appended. With one saved bench, the
    // loop adds those priced 200 and 800.
    while (currentWorkbenchModels.size() < BENCH_COUNT) {
        const std::int64_t price = BENCH_PRICES[currentWorkbenchModels.size()];
        currentWorkbenchModels.push_back(
            {price > 0 ? CurrencyType::Diamond : CurrencyType::Unknown, price, price == 0});
    }
}

bool ResearchCreatureManager::Save()
{
    return engine::Guarded([this] {
        SavedState::Save(Keys::STORAGE_WORKBENCH_KEY, currentWorkbenchModels, SavedState::Plain);
        SavedState::Save(Keys::STORAGE_RESEARCHING_KEY, notClonedFossils, SavedState::Plain);
    });
}

void ResearchCreatureManager::PutFossilInWareHouse(const FossilList& fossils)
{
    // New fossils go in front and keep their own order: C, D put into A, B gives C, D, A, B.
    notClonedFossils.insert(notClonedFossils.begin(), fossils.begin(), fossils.end());
}

// Takes the fossil by value, since the argument may refer to an element of the very list that is
// erased from. The bench is checked before the erase, so a refusal leaves the warehouse untouched.
bool ResearchCreatureManager::PutFossilIntoWorkbench(FossilModel fossil)
{
    const auto bench = std::ranges::find_if(
        currentWorkbenchModels, [](const Workbench& each) { return each.IsUnlocked && !each.CloningFossilModel; });
    if (fossil.MetaID.empty() || bench == currentWorkbenchModels.end())
        return false;
    if (std::erase_if(notClonedFossils, [&](const FossilModel& stored) { return stored.ID == fossil.ID; }) == 0)
        return false;
    const FossilMetaModel* kind = KindOf(fossil);
    // Duration is in seconds, so 90 becomes 90,000 ms. The 64-bit factor keeps the product from
    // overflowing an int.
    fossil.EndCloningTSUseMS = engine::UnixMs() + (kind ? kind->Duration * std::int64_t{1000} : UNKNOWN_KIND_TIME);
    bench->CloningFossilModel = std::move(fossil);
    return true;
}

bool ResearchCreatureManager::TryUnlockNewWorkbench(Workbench& bench)
{
    const auto price = static_cast<double>(bench.Cost);
    if (bench.IsUnlocked || bench.UnlockType != CurrencyType::Diamond || Hub().diamondManager().Diamond() < price)
        return false;
    Hub().diamondManager().ConsumeDiamond(price, "unlock_research_workbench");
    bench.IsUnlocked = true;
    return true;
}

int ResearchCreatureManager::SpeedUpCost(const FossilModel& fossil)
{
    if (fossil.CurrentCloningStatus() != FossilModel::FossilCloningStatus::Cloning)
        return -1;
    const std::int64_t remaining = fossil.EndCloningTSUseMS - engine::UnixMs();
    // Charges for started units of ten minutes: 1,500,000 ms left gives 2 + 1 = 3 units, or 30
    // diamonds. Exactly 600,000 ms already counts as two units, and under 30,000 ms the price is
    // 0.
    return remaining < freeDeltaTime ? 0 : speedUpUnitDiamondCost * static_cast<int>(remaining / speedUpUnitTime + 1);
}

bool ResearchCreatureManager::IsSpeedUpEnable(const FossilModel& fossil)
{
    const int price = SpeedUpCost(fossil);
    return price > 0 && Hub().diamondManager().Diamond() >= price;
}

bool ResearchCreatureManager::TrySpeedUpFossil(FossilModel& fossil)
{
    if (!IsSpeedUpEnable(fossil))
        return false;
    Hub().diamondManager().ConsumeDiamond(SpeedUpCost(fossil), "speed_up_research_fossil");
    // OpenFossilFromWorkbench wants an end strictly in the past, so the 1 ms lets the bench be
    // opened within the same millisecond.
    fossil.EndCloningTSUseMS = engine::UnixMs() - 1;
    return true;
}

DinoPtr ResearchCreatureManager::OpenFossilFromWorkbench(Workbench& bench) const
{
    if (!bench.IsUnlocked || !bench.CloningFossilModel ||
        bench.CloningFossilModel->EndCloningTSUseMS >= engine::UnixMs())
        return nullptr;
    const FossilMetaModel* kind = KindOf(*std::exchange(bench.CloningFossilModel, std::nullopt));
    if (!kind || kind->ProbabilityModels.empty())
        return nullptr;

    const double draw = GameHelper::random().NextDouble();
    float sum = 0;
    // Walks the running sum of the shares. With 0.5, 0.3 and 0.2, a draw of 0.6 passes the first
    // and stops at the second, where the sum is 0.8. A species that the roster's table lacks is
    // skipped, and its share falls to the next known one.
    for (const auto& [species, share] : kind->ProbabilityModels) {
        sum += share;
        if (draw < sum && Hub().DinoManager().MetaModels().contains(species))
            return Hub().DinoManager().GenDinoModel(species);
    }
    return nullptr;
}

} // namespace KRGame
