/*
 * Keeps the carried fossils in memory between Awake and Save, and tells listeners through events
 * when one is added or all are cleared.
 */
#include "dinos/research/BackpackManager.h"

#include "core/storage/SavedState.h"
#include "dinos/research/ResearchCreatureManager.h"

namespace KRGame {

FossilList BackpackManager::SavedModels()
{
    // With nothing stored the backpack starts empty.
    return SavedState::Load<FossilList>(Keys::STORAGE_Fossil_KEY).value_or(FossilList{});
}

bool BackpackManager::Save()
{
    return engine::Guarded([this] { SavedState::Save(Keys::STORAGE_Fossil_KEY, storedFossils); });
}

void BackpackManager::Append(const std::string& metaID)
{
    Append(FossilModel{.ID = engine::NewGuid(), .MetaID = metaID, .AddedTS = static_cast<float>(engine::UnixMs())});
}

void BackpackManager::Append(const FossilModel& fossil)
{
    // Inserting at the front keeps the list newest first, before listeners hear of the change.
    storedFossils.insert(storedFossils.begin(), fossil);
    OnAppendFossil(fossil.MetaID);
}

void BackpackManager::ClearFossils()
{
    storedFossils.clear();
    OnClearFossils();
}

// Fossils of unknown kind are left out. A list of A, B, A gives A with 2 and B with 1.
std::vector<std::pair<const FossilMetaModel*, int>> BackpackManager::StorageFossilMetaModelTuple() const
{
    engine::OrderedMap<const FossilMetaModel*, int> counts;
    for (const FossilModel& fossil : storedFossils) {
        if (const FossilMetaModel* kind = Research().KindOf(fossil))
            ++counts[kind];
    }
    return {counts.begin(), counts.end()};
}

} // namespace KRGame
