/*
 * Keeps the species table and the player's roster, and works out from them the count of owned
 * species, the saved state and the moods. Awake loads the species first, because each saved
 * dinosaur is tied by pointer to its row in that table. UnlockDino adds to the roster, refreshes
 * the count and then tells the listeners, while a timer updates the moods of dinosaurs that have a
 * nest. Promised prizes stay out of the roster but are written along with it.
 */
#include "dinos/roster/DinoManager.h"

#include "core/catalogues/AssetManager.h"
#include "core/events/NotificationCenter.h"
#include "core/hub/GameCenter.h"
#include "core/storage/SavedState.h"
#include "dinos/nests/NestManager.h"
#include "dinos/roster/DinoLevelModelList.h"
#include "progression/missions/MainMissionsManager.h"
#include "services/analytics/Tracker.h"

namespace KRGame {
namespace {

constexpr int TICKS_PER_MOOD_STEP = 30;
constexpr float MS_PER_MOOD_POINT = 60000;
constexpr int RESTING_MOOD = 90;

// The level is part of the name, so a dialog shown at level 2 does not count as shown at level 3.
// Dinosaurs of one species and level share an entry.
std::string UpgradeName(const DinoModel& dino)
{
    return fmt::format("{}_{}", dino.metaID, dino.Level);
}

} // namespace

void DinoManager::Awake()
{
    LoadMetas();
    LoadUnlockedDinos();
    if (auto shown = SavedState::Load<std::vector<std::string>>(Keys::UpgradeDialogShowedKey))
        upgradeDialogShowed = std::move(*shown);
    // Restarts the mood clocks, so that time spent away from the game does not lower a mood.
    for (const auto& dino : FetchAllUnlockedHasNestModels())
        dino->emotionLatelyUpdateTs = engine::UnixMs();
}

void DinoManager::LoadMetas()
{
    metaModels = GameHelper::ReadTable<Table>("Data/DinoMetadata").value_or(Table{});
    DinoTypeCount.SetValue(static_cast<int>(metaModels.size()));
    for (auto& [id, species] : metaModels) {
        // A species without level data stays in the table, and its LevelModel then gives null.
        if (auto levels = AssetManager::LoadDinoLevelModelDict(id))
            species.DinoLevelModels = std::move(*levels);
    }
}

void DinoManager::LoadUnlockedDinos()
{
    for (const auto& dino : SavedState::Load<DinoList>(Keys::DinoSavedKey).value_or(DinoList{})) {
        // A dinosaur whose species is not in the table is left out of the roster, and so out of
        // the next save too.
        if (!dino || !metaModels.contains(dino->metaID))
            continue;
        // Points into metaModels, so the table must not be reloaded or lose rows while dinosaurs
        // refer to it.
        dino->metadata = metaModels.Find(dino->metaID);
        unlockedDinoModels.push_back(dino);
    }
    RefreshTypeCount();
}

void DinoManager::RefreshTypeCount()
{
    // Counts each species once: two dinosaurs of one kind and one of another give 2. The views
    // borrow strings from the roster, which does not change while the set is in use.
    std::set<std::string_view> species;
    for (const auto& dino : unlockedDinoModels)
        species.insert(dino->metaID);
    UnlockedDinoTypeCount.SetValue(static_cast<int>(species.size()));
    Hub().NestManager().DinoStatusChanged();
}

bool DinoManager::Save()
{
    SaveRoster();
    SavedState::Save(Keys::UpgradeDialogShowedKey, upgradeDialogShowed);
    return true;
}

void DinoManager::SaveRoster() const
{
    // Promised dinosaurs join this copy and not the roster, so they do not count as owned in this
    // run. If the game ends before the prize is claimed, the next run loads them as owned.
    DinoList stored = unlockedDinoModels;
    for (const auto& metaID : promised) {
        if (const auto dino = GenDinoModel(metaID)) {
            dino->unlocked = true;
            stored.push_back(dino);
        }
    }
    SavedState::Save(Keys::DinoSavedKey, stored);
}

void DinoManager::WithdrawPromise(const std::string& metaID)
{
    // Removes a single entry, so of two promises of the same species one remains.
    if (const auto found = std::ranges::find(promised, metaID); found != promised.end())
        promised.erase(found);
}

void DinoManager::ReportProgress()
{
    const auto report = [](const char* name, const DinoList& dinos) {
        Tracker::Send(Tracker::Category::GAME, "progress", "opened_count", {}, {},
                      {{name, static_cast<int>(dinos.size())}});
    };
    report("owned_dino_count", unlockedDinoModels);
    report("settled_dino_count", FetchAllUnlockedHasNestModels());
}

void DinoManager::RebornNeeded()
{
    for (const auto& dino : unlockedDinoModels) {
        dino->nestedID.clear();
        // Lifts a low mood to 100 and leaves a higher one, such as 120, as it is.
        dino->emotion = std::max(dino->emotion, DinoModel::FULL_EMOTION);
    }
    SaveRoster();
}

const DinoMetadataModel* DinoManager::MetaModel(const std::string& metaID) const
{
    return metaID.empty() ? nullptr : SelectMetadataModelFor(metaID);
}

const DinoMetadataModel& DinoManager::SelectSPModel(const DinoMetadataModel& species) const
{
    std::vector<const DinoMetadataModel*> rare;
    for (const auto& [id, other] : metaModels) {
        // The given species is in its own group, so a rare one can also be drawn for itself.
        if (other.type == species.type && other.rarity)
            rare.push_back(&other);
    }
    return rare.empty() ? species : *rare[GameHelper::random().Next(static_cast<int>(rare.size()))];
}

bool DinoManager::IsNewSpecies(const std::string& metaID) const
{
    // Looks at the species through metadata, which must therefore be set in each dinosaur of the
    // roster. An empty key is not a new species.
    return !metaID.empty() &&
           std::ranges::none_of(unlockedDinoModels, [&](const auto& dino) { return dino->metadata->metaID == metaID; });
}

DinoPtr DinoManager::GenDinoModel(const std::string& metaID) const
{
    const auto* species = MetaModel(metaID);
    if (!species)
        return nullptr;
    auto dino = std::make_shared<DinoModel>(metaID);
    dino->metadata = species;
    return dino;
}

DinoList DinoManager::FetchAllDinoModels() const
{
    DinoList dinos;
    for (const auto& [id, species] : metaModels)
        dinos.push_back(GenDinoModel(id));
    // The sort is stable, so species with the same ChartOrder keep the table's order.
    std::ranges::stable_sort(dinos, {}, [](const auto& dino) { return dino->metadata->ChartOrder; });
    return dinos;
}

DinoList DinoManager::FetchAllLockedDinoModels() const
{
    DinoList dinos = FetchAllDinoModels();
    std::erase_if(dinos, [this](const auto& dino) { return !IsNewSpecies(dino->metaID); });
    return dinos;
}

DinoList DinoManager::Select(const std::function<bool(const DinoModel&)>& matches) const
{
    DinoList dinos;
    std::ranges::copy_if(unlockedDinoModels, std::back_inserter(dinos),
                         [&](const auto& dino) { return matches(*dino); });
    return dinos;
}

bool DinoManager::UnlockDino(const DinoPtr& dino)
{
    // Refusing a dinosaur that has already joined keeps it from being listed twice.
    if (!dino || dino->unlocked)
        return false;
    dino->unlocked = true;
    unlockedDinoModels.push_back(dino);
    RefreshTypeCount();
    // The roster and the count are already up to date here, so listeners can read them.
    Bus().PostNotification(EventName::DinoUnlocked);
    OnDinoUnlocked(*dino);
    Hub().MainMissionsManager().RefreshIf(MainMissionsManager::MissionConditionType::OwnAssignedDinoCount);
    return true;
}

void DinoManager::RemoveDino(const DinoPtr& dino)
{
    if (const auto found = std::ranges::find(unlockedDinoModels, dino); found != unlockedDinoModels.end())
        unlockedDinoModels.erase(found);
    Bus().PostNotification(EventName::RemoveDino);
}

bool DinoManager::IsDinoUpgradeDialogShowed(const DinoModel& dino) const
{
    return std::ranges::count(upgradeDialogShowed, UpgradeName(dino)) > 0;
}

void DinoManager::SetDinoUpgradeDialogShowed(const DinoModel& dino)
{
    upgradeDialogShowed.push_back(UpgradeName(dino));
}

void DinoManager::TimerFired(int counter)
{
    // True at 0, 30, 60 and so on, so a counter of 0 refreshes as well.
    if (counter % TICKS_PER_MOOD_STEP == 0)
        RefreshSettledDinoEmotion();
}

void DinoManager::RefreshSettledDinoEmotion()
{
    for (const auto& dino : FetchAllUnlockedHasNestModels())
        RefreshDinoModelEmotion(*dino);
}

void DinoManager::RefreshDinoModelEmotion(DinoModel& dino)
{
    // Flying and aquatic species do not lose mood: they are put back to 100 at each refresh.
    if (!dino.metadata->IsTerrestrial()) {
        dino.emotion = DinoModel::FULL_EMOTION;
        return;
    }
    const std::int64_t now = engine::UnixMs();
    // The clock moves on even when the next check gives up, so time without a nest, or across a
    // clock set back, is not charged later.
    const std::int64_t elapsed = now - std::exchange(dino.emotionLatelyUpdateTs, now);
    if (!dino.HaveNest() || elapsed < 0)
        return;
    // Truncating costs a whole point for any fraction of a minute.
    const float mood = static_cast<float>(dino.emotion) - static_cast<float>(elapsed) / MS_PER_MOOD_POINT;
    // A mood of 100 is 99.5 half a minute later and is stored as 99. It does not sink below 90,
    // and a mood already under 90 is brought up to it.
    dino.emotion = static_cast<int>(std::max<float>(mood, RESTING_MOOD));
}

void DinoManager::DinoRefreshEmotion(DinoModel& dino, int emotion)
{
    dino.emotion = emotion;
    // Without a new time stamp, the next refresh would charge the new mood for minutes that passed
    // before it was set.
    dino.emotionLatelyUpdateTs = engine::UnixMs();
}

void DinoManager::SupplementAllDinoEmotion()
{
    // A mood above 100 keeps its value, but its clock restarts too.
    for (const auto& dino : FetchAllUnlockedHasNestModels())
        DinoRefreshEmotion(*dino, std::max(dino->emotion, DinoModel::FULL_EMOTION));
}

bool DinoManager::IsTooManySettledDinoEmotionDown() const
{
    constexpr std::size_t FEWEST_OWNED = 4;
    constexpr std::size_t MOST_UNHAPPY = 2;
    const auto isUnhappy = [](const DinoModel& dino) {
        return dino.HaveNest() && dino.EmotionType() == DinoModel::DinoEmotionType::Down;
    };
    // Takes at least four owned dinosaurs and at least three unhappy ones with a nest; two unhappy
    // ones out of four are not enough.
    return unlockedDinoModels.size() >= FEWEST_OWNED && Select(isUnhappy).size() > MOST_UNHAPPY;
}

} // namespace KRGame
