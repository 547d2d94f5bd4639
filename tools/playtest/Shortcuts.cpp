/*
 * Sets up a running game by two routes. Small changes, such as coins, the avatar's place or a
 * dinosaur, go straight to the game's managers, while the level, plots and constructions go
 * through SaveEditor, which rewrites the save and starts the game again. SaveEditor changes plots
 * and nests in the running managers but holds constructions and the level in its own fields, so
 * those two reach the save when Restart runs. The Verb and Figure constants offer the same
 * functions to scripts. FullPark joins both routes: wallets first, then one large edit, then
 * animals in the new run.
 */
#include "playtest/Shortcuts.h"

#include "core/Tags.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/storage/SavedState.h"
#include "dinos/nests/NestManager.h"
#include "dinos/relics/RelicManager.h"
#include "dinos/research/BackpackManager.h"
#include "dinos/roster/DinoManager.h"
#include "economy/level/LevelManager.h"
#include "economy/wallets/CoinManager.h"
#include "economy/wallets/DiamondManager.h"
#include "park/constructions/ConstructionManager.h"
#include "park/ground/GroundManager.h"
#include "playscreen/player/CharacterManager.h"
#include "playtest/Script.h"
#include "progression/tutorial/GuideManager.h"

#include <numeric>

namespace playtest {
namespace {

using namespace KRGame;
using ZOKM::KRGame::PlayRoom::ConstructionManager;

/// A save that is being rewritten. Plots and nests are changed in the running game, which then stores them.
class SaveEditor {
public:
    explicit SaveEditor(Playthrough& play) : play(play)
    {
        // Saving first lets the load below start from the present state of the game rather than
        // from an older save.
        Hub().TrySave(true);
        // With nothing stored, `built` keeps its default, which is an empty set of records.
        built = SavedState::Load<ConstructionManager::Restrictions>(BUILT_KEY).value_or(built);
    }

    // Works on the running game's plot models and calls itself for the plots that this one depends
    // on. An unknown id throws.
    void OpenPlot(const std::string& id, bool upgraded);
    // Fills in the record and raises `level`, and calls itself for prerequisites. Nothing of the
    // record is stored before Restart.
    void Build(const std::string& id);
    /// Gives a construction that is built the first level of every ability.
    void Equip(const ConstructionItemModel& model);
    // Must come last: it stores the edits and replaces the running game, so pointers into that
    // game's models end here.
    void Restart();

    // Starts at the running game's level, so that edits which take a maximum can raise it but not
    // lower it.
    int level = Hub().levelManager().Level();

private:
    static constexpr auto BUILT_KEY = ConstructionManager::Keys::PLAYER_PREFS_KEY;

    Playthrough& play;
    ConstructionManager::Restrictions built;
};

void SaveEditor::OpenPlot(const std::string& id, bool upgraded)
{
    GroundItemModel* plot = Hub().groundManager().ItemModel(id);
    if (!plot)
        throw Broken("there is no plot " + id);
    // A locked plot goes to Level1 with its price noted, and then the plot it is reached from,
    // found through SourceTriggerDirection, is opened too. That one is passed `false`, so a plot
    // on the way is opened but not upgraded.
    if (plot->IsLocked()) {
        plot->CurrentRestrictionModel = {GroundLevel::Level1, plot->UnlockPrice, 0};
        OpenPlot(Hub().groundManager().ItemModel(id, plot->SourceTriggerDirection)->GroundID, false);
    }
    if (upgraded && plot->NeedsUpgrade()) {
        plot->CurrentRestrictionModel = {GroundLevel::Level2, plot->UnlockPrice, plot->UpgradeL2Price};
        // Nests keep a count of finished plots that the plot itself does not update here, so each
        // nest's count grows by what IsGroundIDRelateNest gives for this plot. Standing inside the
        // NeedsUpgrade branch, this is skipped for a plot that needs no upgrade, which keeps it
        // from being counted again.
        for (const auto& [nestID, nest] : Nests().MetaModels())
            Nests().NestModelForID(nestID)->CurrentStorageModel.NestGroundCompleteCount +=
                NestManager::IsGroundIDRelateNest(nestID, id);
        // The upgrade before this one is made as well, back along the chain until a plot names no
        // predecessor.
        if (!plot->UpgradeL2PreID.empty())
            OpenPlot(plot->UpgradeL2PreID, true);
    }
}

void SaveEditor::Build(const std::string& id)
{
    const ConstructionItemModel* model = Constructions().ItemModel(id);
    if (!model)
        throw Broken("there is no construction " + id);
    // A construction already recorded as unlocked ends the recursion. This also keeps its weight
    // from being added to the nest twice when several constructions share a prerequisite.
    if (const auto record = built.ValueOr(id); record && record->IsUnlocked)
        return;
    const auto& row = model->Catalogue();
    // The record is entered before the prerequisites are visited, so a path that leads back to
    // this id stops at the check above.
    built[id] = std::make_shared<ConstructionItemModel::RestrictionModel>(true, row.UnlockPrice, row.UnlockType,
                                                                          row.UnlockPrice, 1);
    Nests().NestConstructionCompleted(row.NestID, row.NestWeight);
    // The level ends at the highest one that any visited construction asks for: from level 3, rows
    // of 5, 9 and 7 leave it at 9.
    level = std::max(level, row.UnlockLevel);
    for (const std::string& plot : row.UnlockedGroundIDs)
        OpenPlot(plot, true);
    for (const std::string& before : row.PREConstructionIDs)
        Build(before);
}

void SaveEditor::Equip(const ConstructionItemModel& model)
{
    // `at` throws for an id without a record, so Build has to come before Equip. Clearing the list
    // first keeps keys from doubling when the construction already owned some.
    auto& owned = built.at(model.ConstructionID)->UnlockedAbilityKeys;
    owned.clear();
    for (const auto& [id, ability] : model.MetaData.AbilityModelDict) {
        if (ability.Level() == 1)
            owned.push_back(id);
    }
}

void SaveEditor::Restart()
{
    // This save carries the plots and nests that were changed in the running game. The edited
    // records and the level are written after it, so that they replace whatever the game has just
    // stored under the same keys.
    Hub().TrySave(true);
    SavedState::Save(BUILT_KEY, built);
    GameHelper::SetPlayerPrefForInt(LevelManager::Keys::LEVEL_KEY, level);
    // From this level on, the guide steps are stored as finished. The list runs from 1 up to the
    // enum's value: a value of 4 would give 1, 2, 3, 4. Below this level the stored steps are left
    // as they are.
    if (level >= GuideManager::beginnerLevel) {
        std::vector<int> steps(static_cast<int>(GuideManager::Guide::Normal_Guide_Beginner_Protection));
        std::iota(steps.begin(), steps.end(), 1);
        SavedState::Save(GuideManager::Keys::FINISHED_GUIDE_SAVED_KEY, steps, SavedState::Plain);
    }
    // The preferences are committed before the game is killed, so that the next start reads the
    // edited values.
    engine::Prefs().Commit();
    play.Kill();
    play.Start();
}

// Picks one kind of dinosaur for the nest and adds up to two of it. A nest that already has
// inhabitants, or that no kind fits, is left alone.
void StockNest(const NestMetadataModel& nest)
{
    constexpr int HERD = 2;
    const auto& species = Hub().DinoManager().MetaModels();
    const auto fits = [&](const auto& entry) {
        const DinoMetadataModel& kind = entry.second;
        // When the nest is dedicated or the kind names a nest of its own, the two ids must match.
        // Otherwise the kind fits a shared nest as long as no unlocked nest exists for its type
        // yet, so several shared nests get different types as they are filled in turn.
        if (nest.dedicated || !kind.nestID.empty())
            return kind.nestID == nest.nestID;
        return !Nests().UnlockedNestForDinoType(kind.type);
    };
    // A shared nest takes the common kind that the park brings first, as a player would settle it.
    const DinoMetadataModel* chosen = nullptr;
    // The lowest pair of rarity and chart order wins, rarity first: (1, 7) beats (2, 1), and (1,
    // 3) beats (1, 7). On a tie the kind met first stays.
    for (const auto& entry : species) {
        const DinoMetadataModel& kind = entry.second;
        if (fits(entry) &&
            (!chosen || std::pair(kind.rarity, kind.ChartOrder) < std::pair(chosen->rarity, chosen->ChartOrder)))
            chosen = &kind;
    }
    if (!chosen || !Nests().NestedDinoModelsWithNestID(nest.nestID).empty())
        return;
    // The nest's own limit can lower the herd: a limit of 1 gives one animal, and 0 gives none.
    for (int count = std::min(HERD, nest.DinoStyCount()); count > 0; --count)
        AddDino(chosen->metaID, nest.nestID);
}

std::vector<std::string> WordsOf(const Arguments& arguments)
{
    std::vector<std::string> words;
    for (std::size_t index = 0; index < arguments.Count(); ++index)
        words.push_back(arguments.Word(index));
    return words;
}

const Verb COINS("coins AMOUNT", "Sets the coin balance.",
                 [](Playthrough&, const Arguments& arguments) { SetCoins(arguments.Number(0)); });
const Verb DIAMONDS("diamonds AMOUNT", "Sets the diamond balance.",
                    [](Playthrough&, const Arguments& arguments) { SetDiamonds(arguments.Number(0)); });
const Verb LEVEL_UP("levelup", "Gives the experience that the next level lacks.",
                    [](Playthrough&, const Arguments&) { GainLevel(); });
const Verb PUT("put X Z", "Stands the avatar there.",
               [](Playthrough&, const Arguments& arguments) { PutAvatar(arguments.Pair(0).x, arguments.Pair(0).y); });
// Without a second word the nest id is empty, which AddDino takes as a request not to settle the
// animal.
const Verb DINO("dino SPECIES [NEST]", "Adds a dinosaur.", [](Playthrough&, const Arguments& arguments) {
    AddDino(arguments.Word(0), arguments.Count() > 1 ? arguments.Word(1) : "");
});
const Verb FOSSILS("fossils COUNT", "Puts fossils into the backpack.",
                   [](Playthrough&, const Arguments& arguments) { AddFossils(static_cast<int>(arguments.Number(0))); });
const Verb DIG("dig SITE", "Digs until the egg game has begun.",
               [](Playthrough& play, const Arguments& arguments) { DigUpEgg(play, arguments.Word(0)); });
const Verb VISIT("visit CONSTRUCTION", "Stands the avatar in that building's zone.",
                 [](Playthrough&, const Arguments& arguments) { VisitConstruction(arguments.Word(0)); });
// Numbers are read as doubles and cut to whole ones, so 7.9 asks for level 7.
const Verb LEVEL("level LEVEL", "Restarts at that player level.", [](Playthrough& play, const Arguments& arguments) {
    SetLevel(play, static_cast<int>(arguments.Number(0)));
});
const Verb OPEN("open PLOT...", "Restarts with those plots open.",
                [](Playthrough& play, const Arguments& arguments) { OpenPlots(play, WordsOf(arguments)); });
const Verb UPGRADE("upgrade PLOT...", "Restarts with those plots at their highest level.",
                   [](Playthrough& play, const Arguments& arguments) { OpenPlots(play, WordsOf(arguments), true); });
const Verb BUILD("build CONSTRUCTION...", "Restarts with those constructions built.",
                 [](Playthrough& play, const Arguments& arguments) { Build(play, WordsOf(arguments)); });
const Verb FULL_PARK("fullpark", "Restarts with everything open, built and stocked.",
                     [](Playthrough& play, const Arguments&) { FullPark(play); });

// Each figure holds a function, not a value, so it looks up its manager anew when read and stays
// valid after the game has been restarted.
const Figure COIN_BALANCE("coins", [] { return Hub().coinManage().CurrentCoin(); });
const Figure DIAMOND_BALANCE("diamonds", [] { return Hub().diamondManager().Diamond(); });
const Figure PLAYER_LEVEL("level", [] { return Hub().levelManager().Level(); });
const Figure PLOTS("plots", [] { return Hub().groundManager().UnlockedGroundCount(); });
const Figure BUILDINGS("constructions", [] { return Constructions().UnlockedConstructionsCount(); });
const Figure TOUCH_GATE("touchgate", [] { return Hub().CharacterManager().EnableTouchCount(); });

} // namespace

// Moves the balance by the difference, through the wallet's own methods. With 200 coins, a target
// of 500 adds 300; with 800 coins, it consumes 300. A balance already on target consumes 0.
void SetCoins(double balance)
{
    CoinManager& wallet = Hub().coinManage();
    if (const double missing = balance - wallet.CurrentCoin(); missing > 0)
        wallet.IncreaseCoinForMainMissionReward(missing);
    else
        wallet.ConsumeCoin(-missing);
}

void SetDiamonds(double balance)
{
    DiamondManager& wallet = Hub().diamondManager();
    if (const double missing = balance - wallet.Diamond(); missing > 0)
        wallet.IncreaseDiamond(missing);
    else
        wallet.ConsumeDiamond(-missing, "playtest");
}

// Adds exactly the gap to the current level's maximum: with 30 of 100 points, it gives 70.
void GainLevel()
{
    LevelManager& levels = Hub().levelManager();
    levels.IncreaseExp(levels.CurrentLvMaxExp() - levels.Exp());
}

void PutAvatar(float x, float z)
{
    // The ray starts at height 100 and is 100 long, so it finds floors between that height and 0.
    // All hits are gathered because roofs and other colliders may lie above the floor; those
    // without the ground tag are passed over.
    constexpr float SKY = 100;
    const auto hits = engine::RaycastAll({x, SKY, z}, -engine::UP, SKY);
    const auto floor =
        std::ranges::find_if(hits, [](const auto& hit) { return hit.collider->HasTag(Tags::GroundTag); });
    if (floor == hits.end())
        throw Broken(fmt::format("there is no floor at {}, {}", x, z));
    // FEET_HEIGHT is the offset of the feet from the avatar's origin, so subtracting it puts the
    // feet, not the origin, on the floor.
    Hub().PlayerObject()->SetPosition(floor->point - engine::UP * CharacterBody::FEET_HEIGHT);
}

void AddDino(const std::string& species, const std::string& nestID)
{
    const DinoPtr dino = Hub().DinoManager().GenDinoModel(species);
    // The dinosaur has to be unlocked before it can be settled, and the short circuit keeps that
    // order. A failure of either step throws.
    if (!Hub().DinoManager().UnlockDino(dino) || (!nestID.empty() && !Nests().SettleDinoToNest(dino, nestID)))
        throw Broken("cannot add " + species);
}

// Appends the first entry of the fossil catalogue `count` times, so all of them are of one kind.
// Zero or a negative count adds nothing.
void AddFossils(int count)
{
    for (; count > 0; --count)
        Hub().BackpackManager().Append(Hub().RelicManager().FossilMetaModels().begin()->first);
}

engine::Object& DigSite(const std::string& relicID)
{
    if (engine::Object* site = engine::SceneTree().FindDescendant(relicID))
        return *site;
    throw Broken("there is no dig site " + relicID);
}

void DigUpEgg(Playthrough& play, const std::string& relicID)
{
    const engine::Vec3 site = DigSite(relicID).Position();
    PutAvatar(site.x, site.z);
    // Standing on the site is enough to dig, so this just lets the game run until the egg appears.
    // If the wait gives up first, the script fails here.
    if (!play.WaitUntil([&] { return Hub().RelicManager().IsEggUnbroken(relicID); }))
        throw Broken("no egg comes out of " + relicID);
    // The egg is out before its game accepts taps, and this pause bridges the gap.
    play.Wait(1.1s);
}

void VisitConstruction(const std::string& id)
{
    const ConstructionItemModel* model = Constructions().ItemModel(id);
    // An unknown id and a construction without a trigger both leave `zone` null, so they end in
    // the same error.
    const engine::Object* zone = model ? Constructions().InteractionTriggerForItemModel(*model) : nullptr;
    if (!zone)
        throw Broken(id + " has no zone to stand in");
    PutAvatar(zone->Position().x, zone->Position().z);
}

void SetLevel(Playthrough& play, int level)
{
    SaveEditor save(play);
    // Assigned rather than combined by maximum, so this can also take a player down to a lower
    // level.
    save.level = level;
    save.Restart();
}

void OpenPlots(Playthrough& play, const std::vector<std::string>& ids, bool upgraded)
{
    // One editor serves all the ids, so the game restarts once, however many plots are named.
    SaveEditor save(play);
    for (const std::string& id : ids)
        save.OpenPlot(id, upgraded);
    save.Restart();
}

void Build(Playthrough& play, const std::vector<std::string>& ids)
{
    SaveEditor save(play);
    for (const std::string& id : ids)
        save.Build(id);
    save.Restart();
}

void FullPark(Playthrough& play)
{
    constexpr double COINS_IN_WALLET = 1e9;
    constexpr double DIAMONDS_IN_WALLET = 5000;
    // The wallets are filled before the editor is made, because its constructor saves the running
    // game and so takes the new balances along.
    SetCoins(COINS_IN_WALLET);
    SetDiamonds(DIAMONDS_IN_WALLET);

    SaveEditor save(play);
    for (const auto& [id, plot] : Hub().groundManager().GroundItemModels()) {
        save.OpenPlot(id, true);
        save.level = std::max(save.level, static_cast<int>(plot.UnlockLevel));
    }
    // Build comes first because Equip needs the record. Constructions that were built earlier get
    // their abilities here too.
    for (const auto& [id, model] : Constructions().ConstructionItemModels()) {
        save.Build(id);
        save.Equip(model);
    }
    save.Restart();

    // Settled animals are flown in, but after another start they are simply there.
    for (const auto& [id, nest] : Nests().MetaModels())
        StockNest(nest);
    // The first restart unlocked the nests that StockNest fills; this second one is for the
    // animals' sake.
    play.Restart();
}

} // namespace playtest
