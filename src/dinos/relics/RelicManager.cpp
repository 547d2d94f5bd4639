/*
 * Keeps the dig sites: loads them, brings dug ones back after time away, and records digs. Awake
 * takes the saved table, or the shipped one if there is none, and may call Revive. A dig hides its
 * site at once in memory but also enters it in unbrokenEggs, and Save writes such sites as not yet
 * dug.
 */
#include "dinos/relics/RelicManager.h"

#include "core/helpers/BaseUtilities.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/storage/SavedState.h"
#include "dinos/roster/DinoManager.h"
#include "economy/level/LevelManager.h"
#include "services/cloud/ABManager.h"

using KRGame::GameHelper;
using KRGame::Hub;

namespace {

using RelicModel = RelicManager::RelicModel;

/// The species that the player owns, from which a new egg is drawn.
class EggPool {
public:
    EggPool()
    {
        for (const KRGame::DinoPtr& dino : Hub().DinoManager().UnlockedDinoModels()) {
            auto& group = dino->metadata && dino->metadata->rarity ? rare : normal;
            // Each species enters once, so owning several of a kind doesn't raise its chance.
            if (std::ranges::find(group, dino->metaID) == group.end())
                group.push_back(dino->metaID);
        }
    }

    std::string DrawOr(const std::string& fallback) const
    {
        auto& random = GameHelper::random();
        // A rare one is drawn at the set chance, or for certain when no normal species is owned.
        // With both groups empty the fallback is returned.
        const bool isRare =
            !rare.empty() && (random.NextDouble() < RelicManager::REBORN_SP_PERCENTAGE || normal.empty());
        const auto& group = isRare ? rare : normal;
        return group.empty() ? fallback : group[random.Next(static_cast<int>(group.size()))];
    }

private:
    std::vector<std::string> normal;
    std::vector<std::string> rare;
};

void UndoDig(RelicModel& site)
{
    site.IsShowing = true;
    --site.DugTimes;
}

} // namespace

void PlayRoom::Model::RelicModel::Describe(engine::Record& record)
{
    record("id", RelicID)("has_shown", HasShown)("dug_times", DugTimes)("is_showing", IsShowing)("dino_id", DinoMetaID);
}

void RelicManager::Awake()
{
    auto records = SavedState::Load<Table>(Keys::RELIC_MODELS_SAVED_KEY);
    relicModels = records ? std::move(*records) : GameHelper::ReadTable<Table>("Data/RelicItems").value_or(Table{});

    const int now = ZOKA::Utility::BaseUtilities::GetTimeStampUnitSecond();
    // With no stored time the default is now, which gives zero minutes. Away for 150 minutes at a
    // frequency of 60, the player gets 150 / 60 = 2 revivals.
    const int minutesAway = (now - GameHelper::GetPlayerPrefForInt(Keys::LATEST_AWAKE_TIME, now)) / 60;
    const int frequency = ABManager::RelicRebornFrequency();
    if (frequency > 0 && minutesAway >= frequency && Hub().levelManager().Level() >= BEGIN_REBIRTH_LEVEL)
        Revive(minutesAway / frequency);
    fossilMetaModels = KRGame::FossilMetaModel::ReadTable();
    GameHelper::SetPlayerPrefForInt(Keys::LATEST_AWAKE_TIME, now);
}

void RelicManager::Revive(int revivals)
{
    int placed = 0;
    std::vector<RelicModel*> dug;
    for (auto& [id, site] : relicModels) {
        placed += site.HasShown;
        if (site.HasShown && !site.IsShowing)
            dug.push_back(&site);
    }
    const int dugCount = static_cast<int>(dug.size());
    const int limit = static_cast<int>(std::ceil(ABManager::RelicRebornMaxPercentage() * static_cast<float>(placed)));
    // The least of three bounds. With 10 placed, 4 of them dug, and a share of 0.75, the limit is
    // ceil(7.5) = 8; 6 still show, so 2 may return, even if 3 revivals are due.
    const int count = std::min({limit - (placed - dugCount), revivals, dugCount});
    if (count <= 0)
        return;

    // Shuffled so that the first count entries are a random choice among the dug sites.
    GameHelper::random().Shuffle(dug);
    const EggPool pool;
    for (RelicModel* site : std::span(dug).first(count)) {
        site->IsShowing = true;
        site->DinoMetaID = pool.DrawOr(site->DinoMetaID);
    }
}

bool RelicManager::Save()
{
    // Works on a copy, so the running game keeps the site as dug while a reload offers it again.
    // The lookup by at() holds because ids enter unbrokenEggs only after their site was found.
    Table stored = relicModels;
    for (const std::string& id : unbrokenEggs)
        UndoDig(stored.at(id));
    SavedState::Save(Keys::RELIC_MODELS_SAVED_KEY, stored);
    return true;
}

void RelicManager::SetRelicOpenedDinoEgg(const std::string& relicID, const std::string& /*dinoMetaID*/)
{
    RelicModel* site = RelicModelForID(relicID);
    if (!site)
        return;
    ++site->DugTimes;
    site->HasShown = true;
    site->IsShowing = false;
    unbrokenEggs.insert(relicID);
}

// Takes back one dig in memory. The id must leave unbrokenEggs too, or Save would undo the same
// dig twice.
void RelicManager::RenewRelic(const std::string& relicID)
{
    if (RelicModel* site = RelicModelForID(relicID))
        UndoDig(*site);
    unbrokenEggs.erase(relicID);
}
