/*
 * Reads the mounts from the data table and lays the saved unlock flags over them. Only those
 * flags, keyed by path, go back to storage on a save; prices, scales and seats come from the table
 * in each run.
 */
#include "dinos/riding/DinoMountManager.h"

#include "core/helpers/GameHelper.h"
#include "core/storage/SavedState.h"

void DinoMountModel::Describe(engine::Record& record)
{
    record("Path", Path)("UnlockPrice", UnlockPrice)("IsUnlocked", IsUnlocked)("Scale", Scale);
    record("AnimatorSpeed", AnimatorSpeed)("Reverse", Reverse)("Spine", Spine)("Height", Height);
    record("Field", Field)("DinoID", DinoID);
}

namespace KRGame {
namespace {

using UnlockFlags = engine::OrderedMap<std::string, bool>;

} // namespace

void DinoMountManager::LoadDinoMounts()
{
    dinoMountModels = GameHelper::ReadTable<Table>("Data/DinoMountModel").value_or(Table{});
    const auto saved = SavedState::Load<UnlockFlags>(Keys::DINO_MOUNT_SAVED_KEY).value_or(UnlockFlags{});
    // A mount that the table itself unlocks stays unlocked whatever was saved, so the saved flags
    // can add mounts but not take them away.
    for (auto& [path, mount] : dinoMountModels)
        mount.IsUnlocked = mount.IsUnlocked || saved.ValueOr(path);
}

bool DinoMountManager::Save()
{
    UnlockFlags flags;
    for (const auto& [path, mount] : dinoMountModels)
        flags[path] = mount.IsUnlocked;
    SavedState::Save(Keys::DINO_MOUNT_SAVED_KEY, flags);
    return true;
}

} // namespace KRGame
