/*
 * Reads a dinosaur's look and price from its species' row by way of its Level. The getters go
 * through CurrentLevelModel, so without metadata, or at a level that the species lacks, they give
 * null, empty or zero.
 */
#include "dinos/roster/DinoModel.h"

#include "core/helpers/BaseUtilities.h"

namespace KRGame {

DinoModel::DinoModel(std::string speciesID)
    : id(ZOKA::Utility::BaseUtilities::UUID()), metaID(std::move(speciesID)), emotionLatelyUpdateTs(engine::UnixMs())
{}

DinoModel::DinoEmotionType DinoModel::EmotionType() const
{
    constexpr int HIGHEST_DOWN = 70;
    constexpr int LOWEST_HIGH = 110;
    // Both bounds belong to the outer moods: 70 is still Down, 71 to 109 is Normal, and 110 is
    // High.
    if (emotion <= HIGHEST_DOWN)
        return DinoEmotionType::Down;
    return emotion < LOWEST_HIGH ? DinoEmotionType::Normal : DinoEmotionType::High;
}

const DinoLevelModel* DinoModel::CurrentLevelModel() const
{
    return metadata ? metadata->LevelModel(Level) : nullptr;
}

const DinoLevelModel* DinoModel::PreviousLevelModel() const
{
    // CurrentLevelModel also proves that metadata is set before it is used here.
    return Level > 1 && CurrentLevelModel() ? metadata->LevelModel(Level - 1) : nullptr;
}

std::string DinoModel::MeshPath() const
{
    const auto* level = CurrentLevelModel();
    return level ? level->Mesh : "";
}

std::vector<std::string> DinoModel::MatPath() const
{
    const auto* level = CurrentLevelModel();
    if (!level)
        return {};
    std::vector addresses{level->Materail0, level->Materail1, level->Materail2};
    // Cuts the list at the first empty name, so "a", "", "c" leaves only "a". With three names
    // nothing is erased.
    addresses.erase(std::ranges::find(addresses, ""), addresses.end());
    return addresses;
}

double DinoModel::BasicVisitPrice() const
{
    const auto* level = CurrentLevelModel();
    return level ? level->VisitPrice : 0;
}

bool DinoModel::TryUpgrade()
{
    // At the last level that its species has, a dinosaur keeps both its level and its mood.
    if (!CurrentLevelModel() || !metadata->LevelModel(Level + 1))
        return false;
    ++Level;
    emotion = std::max(emotion, FULL_EMOTION);
    return true;
}

void DinoModel::Describe(engine::Record& record)
{
    record("meta_id", metaID)("unlocked", unlocked)("nested_nest_id", nestedID)("emotion", emotion);
    record("emotion_lately_update_ts", emotionLatelyUpdateTs);
    // The saved copy of the species is never read back: the table's record takes its place.
    if (!record.IsReading() && metadata) {
        // Describe is not const, so it works on a copy and the shared row stays untouched.
        DinoMetadataModel species = *metadata;
        record("metadata", species);
    }
    record("level", Level);
    // A stored level of 0 becomes 1, and 14 becomes 10.
    if (record.IsReading())
        Level = std::clamp(Level, 1, MAX_LEVEL);
}

} // namespace KRGame
