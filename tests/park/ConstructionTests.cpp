/*
 * Checks the park's buildings: their levels, abilities, stores, dialogs and rides. A few tests
 * work on hand-made models; the rest play the game, unlocking buildings through Build, OpenWith or
 * FullPark, putting the avatar into a building's trigger zone, tapping or steering with `hands`,
 * and reading the managers back. Time passes only through `play` and `hands`, so a test has to
 * wait or step a frame before it looks for an effect that takes time. Models and managers are
 * fetched again after a restart, and what must outlive one is copied first.
 */
#include "core/Tags.h"
#include "core/dialogs/DialogManager.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/localization/I18N.h"
#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundPresenter.h"
#include "dinos/nests/NestManager.h"
#include "dinos/riding/DinoMountDialog.h"
#include "economy/billboards/RevenueBillBord.h"
#include "economy/billboards/RevenueConstructionBillboardPresenter.h"
#include "economy/boosts/BuffManager.h"
#include "economy/level/LevelManager.h"
#include "economy/level/LevelUpDialog.h"
#include "economy/shop/IAPDialog.h"
#include "economy/wallets/CoinManager.h"
#include "economy/wallets/DiamondManager.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Files.h"
#include "engine/ui/Touching.h"
#include "park/constructions/ConsLevelAndAbilityModelList.h"
#include "park/constructions/ConstructionDialog.h"
#include "park/constructions/ConstructionItemPresenter.h"
#include "park/constructions/ConstructionManager.h"
#include "park/constructions/ConstructionObjManager.h"
#include "park/management/ManagementCenterDialog.h"
#include "park/management/ManagementCenterManager.h"
#include "park/revenue/BusinessConsPresenter.h"
#include "park/revenue/ConsFunctionManager.h"
#include "park/rides/BaseEntertainmentPresenter.h"
#include "park/rides/RideManagers.h"
#include "playscreen/player/CharacterManager.h"
#include "playtest/Route.h"
#include "playtest/Shortcuts.h"
#include "playtest/Visitors.h"
#include "services/rating/ScoringDialog.h"
#include "support/GameTest.h"
#include "visitors/actor/NPCModel.h"
#include "visitors/actor/NPCPresenter.h"
#include "visitors/director/NPCManager.h"
#include "visitors/lines/NPCTourManager.h"

#include <regex>

namespace {

using namespace KRGame;
using namespace playtest;
using testing::ElementsAre;
using testing::IsEmpty;
using Ability = ConstructionItemModel::AbilityModel;
using Impact = ConstructionItemModel::AbilityImpactType;
using Bonus = ManagementCenterModel::AbilityType;
using Keys = ZOKM::KRGame::PlayRoom::ConstructionManager::Keys;

const std::string SHOP = "Constructions_3_dian1";
const std::string GATE = "Constructions_1_damen1";
const std::string CENTRE = "Constructions_4_management";
const std::string SADDLERY = "Constructions_5_saddlery";
const std::string PIRATE_SHIP = "Constructions_3_haidaochuan1";
// Paths below a building's root. Standing in the first zone pays for a building that is still on
// offer; standing in the second opens the dialog of one that is built.
constexpr auto UNLOCK_ZONE = "ConstructionTriggerContainer";
constexpr auto INTERACTION_ZONE = "ConsFuncTriggerContainer/InteractionTrigger";

// Gives the live entry and not a copy, so an ability unlocked through it takes effect in the
// running game.
ConstructionItemModel& Model(const std::string& id)
{
    return Constructions().ConstructionItemModels().at(id);
}

engine::Object& Root(const std::string& id)
{
    return *engine::Ref(Constructions().ObjManager().ConsTransformForConstructionID(id));
}

/// `offset` is east and north of the zone.
void StandAt(const std::string& id, std::string_view zone, engine::Vec2 offset = {})
{
    // The ground is the x-z plane, so the second part of `offset` goes to z: {0, 4} is four units
    // north of the zone's middle.
    const engine::Vec3 spot = Root(id).At(zone).Position();
    PutAvatar(spot.x + offset.x, spot.z + offset.y);
}

double Coins()
{
    return Hub().coinManage().CurrentCoin();
}

/// A built construction that is in no catalogue, and so has neither a line nor an object.
ConstructionItemModel Sample(std::initializer_list<const char*> stageOfEachLevel)
{
    ConstructionItemModel model;
    model.ConstructionID = "Constructions_0_sample";
    model.MetaData.BuildMetaModel.CFunctionType = ConstructionItemModel::FunctionType::GoldEarning;
    // Levels count from 1, so {"a", "a", "b"} names levels 1 and 2 "a" and level 3 "b". The base
    // figures of 5, 3 and 28 are what the ability test below works its results out from.
    for (int level = 1; const char* stage : stageOfEachLevel)
        model.MetaData.LevelModels[level++] = {
            .Name = stage, .BaseMaxQueueCount = 5, .BaseCashingTime = 3, .BaseStayTime = 28};
    model.UpdateConsumedCoin(0);
    return model;
}

// The dictionary key and the ID have to be the same text, the building's id plus `ending`. The
// ability is a percentage that unlocks without being bought; a caller wanting something else
// changes it through the returned reference, as is done for prerequisites and for the value type.
Ability& AddAbility(ConstructionItemModel& model, const std::string& ending, Impact type, double percentage)
{
    Ability& ability = model.MetaData.AbilityModelDict[model.ConstructionID + ending];
    ability.ID = model.ConstructionID + ending;
    ability.AutoUnlocked = true;
    ability.ImpactType = type;
    ability.ImpactValueType = Ability::AbilityImpactValueType::Precentage;
    ability.ImpactValue = percentage;
    return ability;
}

class ConstructionTest : public GameTest {
protected:
    // Brings the shop to the point of sale: the level is reached, its plots are open and its
    // prerequisites stand, but the shop itself is not paid for.
    void OfferShop()
    {
        const auto row = Model(SHOP).Catalogue();
        SetLevel(play, 12);
        OpenPlots(play, row.UnlockedGroundIDs, true);
        Build(play, row.PREConstructionIDs);
    }

    // Unlike OfferShop, this neither opens plots nor looks up prerequisites itself; it hands Build
    // just the ids it is given.
    void OpenWith(const std::vector<std::string>& ids)
    {
        SetLevel(play, 12);
        Build(play, ids);
    }

    /// With the keeper in the wharf's zone, its sheet open and settled.
    ConstructionDialog& OpenTheWharfsSheet()
    {
        const std::string wharf = Keys::WHARF_1_CONS_ID;
        OpenWith({wharf});
        StandAt(wharf, INTERACTION_ZONE);
        auto& sheet = Dialogs().GetConstructionDialog();
        // An ASSERT would not compile here, because a fatal assertion returns without a value and
        // this method returns a reference. Callers therefore assert IsShowing() again before they
        // use the sheet.
        EXPECT_TRUE(play.WaitUntil([&] { return sheet.IsShowing(); }, 3s));
        play.Wait(0.5s);
        return sheet;
    }
};

// Row "b" has no prerequisites and stands between two rows that have some. If its zero were lost
// on the way through JSON, "z" would land on the wrong ability.
TEST(ConstructionTable, PrerequisitesAreSharedOutByTheirCounts)
{
    const auto ability = [](const char* id, std::vector<std::string> prerequisites) {
        Ability made;
        made.ID = id;
        made.PreAbilityIDs = std::move(prerequisites);
        return made;
    };
    ZOKM::KRGame::Model::ConsLevelAndAbilityModelList table;
    for (const Ability& row : {ability("a", {"x", "y"}), ability("b", {}), ability("c", {"z"})})
        table.AddAbilityModel(row);

    // The arrow binds before the star: the parsed table is asked for its dictionary, and the star
    // then takes that out. `read` has to be a copy, because the parsed table is a temporary that
    // ends with this statement.
    const auto read = *engine::FromJson<decltype(table)>(engine::ToJson(table))->GetAbilityModelDict();
    EXPECT_THAT(read.at("a").PreAbilityIDs, ElementsAre("x", "y"));
    EXPECT_THAT(read.at("b").PreAbilityIDs, ElementsAre());
    EXPECT_THAT(read.at("c").PreAbilityIDs, ElementsAre("z"));
    // With no level row added, there is no level dictionary at all, as opposed to an empty one.
    EXPECT_FALSE(table.GetLevelModelDict());
}

TEST(ConstructionStages, AreBoundedByTheLevelsOfOtherNames)
{
    ConstructionItemModel model = Sample({"a", "a", "b", "b", "c"});
    // Each triple is a level, the nearest lower level with another name and the nearest higher
    // one. Level 4 is a "b", so it lies between 2 ("a") and 5 ("c"). Where no other name is left,
    // the ends stand in: 1 below the "a" levels and 5 above "c".
    for (const auto [level, last, next] : {std::array{1, 1, 3}, {2, 1, 3}, {4, 2, 5}, {5, 4, 5}}) {
        model.Restriction->SetConstructionLevel(level);
        EXPECT_EQ(model.LastAdvancedLevel(), last) << level;
        EXPECT_EQ(model.NextAdvancedLevel(), next) << level;
    }
}

TEST_F(ConstructionTest, IdsNameLevelsAndAbilities)
{
    // The building's id contains underscores itself, so only the last part is the level:
    // "Constructions_3_dian1_4" is the shop at level 4. An id that names no building gives level
    // 0.
    EXPECT_EQ(ConstructionItemModel::LevelModel::SplitString(SHOP + "_4"), std::pair(&Model(SHOP), 4));
    EXPECT_EQ(ConstructionItemModel::LevelModel::SplitString("two_2").second, 0);
    // Two parts follow the building's id here, the kind of ability and its number. A kind that is
    // not known, such as 77, yields 99 in place of the number 2.
    EXPECT_EQ(Ability::SplitString(SHOP + "_1_2"), std::tuple(&Model(SHOP), Impact::CashingTime, 2));
    EXPECT_EQ(std::get<int>(Ability::SplitString(SHOP + "_77_2")), 99);
}

TEST_F(ConstructionTest, AutomaticAbilitiesWaitForTheUnlockAndThenShapeTheFigures)
{
    ConstructionItemModel model = Sample({"a"});
    AddAbility(model, "_2_1", Impact::MaxQueueCount, 10);
    AddAbility(model, "_2_2", Impact::MaxQueueCount, 30).PreAbilityIDs = {model.ConstructionID + "_2_1"};
    AddAbility(model, "_1_1", Impact::CashingTime, 25);
    AddAbility(model, "_ms_1", Impact::CashingTime, 500).ImpactValueType = {};
    AddAbility(model, "_6_1", Impact::StayTime, 12.5);

    // The abilities are added while the building still counts as locked or before SetUnlocked
    // runs, since it is the unlock that brings the automatic ones in.
    model.Restriction->IsUnlocked = false;
    EXPECT_THAT(model.CurrentUnlockedAbilityModels(), ElementsAre());

    model.Restriction->SetUnlocked();
    // The second ability takes the place of the first and does not add to it: 5 raised by 30 per
    // cent is 6.5, which counts as 6, whereas 40 per cent would give 7.
    EXPECT_EQ(model.MaxQueueCount(), 6);
    EXPECT_EQ(model.Restriction->UnlockedAbilityKeys.front(), model.ConstructionID + "_2_2");
    // The value without the percentage type is in milliseconds and lengthens the base before the
    // share applies: (3 + 0.5) / 1.25 = 2.8.
    EXPECT_FLOAT_EQ(model.CashingTime(), 2.8f);
    // 28 / 1.12 = 25: of the 12.5 per cent, 12 count. The full 12.5 would give about 24.9 and fail
    // the comparison.
    EXPECT_FLOAT_EQ(model.StayTime(), 25);
    EXPECT_FLOAT_EQ(model.BasicServeNpcPerMin(), 60 / 2.8f);
    // Checking in by hand replaces the worked-out time with 1, whatever the abilities make of it.
    model.SetIsArtificialCheckin(true);
    EXPECT_EQ(model.CashingTime(), 1);
}

TEST_F(ConstructionTest, DamagedSavesDoNotStopTheGame)
{
    // The buildings' save differs from run to run, while the other two stores are damaged in the
    // same way each time: null where an object belongs, and a level far beyond the last.
    const auto restartWith = [&](std::string_view constructions) {
        GameHelper::SetPlayerPrefForString(Keys::PLAYER_PREFS_KEY, constructions);
        GameHelper::SetPlayerPrefForString(ConsFunctionManager::Keys::STORAGE_KEY, R"({"wharf_1": null})");
        GameHelper::SetPlayerPrefForString(ManagementCenterManager::Keys::STORAGE_KEY,
                                           R"({"3": null, "4": {"level": 999}})");
        // The damaged texts have to be committed before the kill, because the next start reads
        // what was stored.
        engine::Prefs().Commit();
        play.Kill();
        play.Start();
    };
    restartWith("{broken");
    // Text that does not parse is dropped as a whole, and the park begins with its first wharf
    // unlocked.
    EXPECT_THAT(Constructions().UnlockedConstructionIDs(), testing::Contains(Keys::WHARF_0_CONS_ID));
    const auto& bonuses = Hub().ManagementCenterManager();
    // The stored level of 999 is held to the highest one there is, so the bonus equals that of the
    // top level.
    EXPECT_EQ(bonuses.CurrentBonus(Bonus::BusinessConsEarnings).Bonus,
              bonuses.MaxLevelBonusFor(Bonus::BusinessConsEarnings));

    restartWith(R"({"Constructions_1_damen1": null, "Constructions_3_dian1": {"is_unlocked": true,
        "unlocked_ability_keys": ["junk", "Constructions_3_dian1_1_x", "Constructions_3_dian1_1_1"]}})");
    // The save names no level, so the shop is at 1. Of its three ability keys only the last names
    // a real ability; the other two stay in the list but unlock nothing.
    EXPECT_EQ(Model(SHOP).Level(), 1);
    EXPECT_EQ(Model(SHOP).CurrentUnlockedAbilityModels().size(), 1);
    EXPECT_EQ(Model(SHOP).Restriction->UnlockedAbilityKeys.size(), 3);
}

TEST_F(ConstructionTest, TheCoinThatSaysMoneyWaitsIsDrawnWhereTheKeeperStandsToCollectIt)
{
    FullPark(play);
    int coins = 0;
    using Building = ZOKM::KRGame::PlayRoom::ConstructionObjManager::ItemPresenter;
    for (Building* presenter : engine::SceneTree().GetAllInChildren<Building>(engine::Inactive::Skip)) {
        engine::Object* building = &presenter->Self();
        const engine::Object* money = building->FindDescendant("money");
        const engine::Object* ring = building->FindDescendant("InteractionTrigger");
        // Buildings without a coin or without a ring have nothing to compare. The count at the end
        // makes sure that this does not skip nearly all of them.
        if (!money || !ring)
            continue;
        SCOPED_TRACE(building->Name());
        ++coins;
        PutAvatar(ring->Position().x, ring->Position().z);
        // A frame has to pass after the move, before the figure and the camera are read.
        play.Frame();
        // His figure as he stands on the middle of the ring.
        const engine::Vec3 feet = Hub().CharacterManager().CurrentCharacterTransform().Position();
        const engine::Bounds figure{feet + engine::Vec3(-0.45f, 0.3f, -0.45f), feet + engine::Vec3(0.45f, 3.2f, 0.45f)};
        // Both start at the opposite extreme, so the first corner replaces them. After all the
        // corners, `low` and `high` span the screen rectangle that encloses the figure.
        engine::Vec2 low{1e9f}, high{-1e9f};
        for (const engine::Vec3 corner : figure.Corners()) {
            const engine::Vec2 pixel(engine::Camera::Main()->WorldToScreen(corner));
            low = glm::min(low, pixel);
            high = glm::max(high, pixel);
        }
        const engine::Vec2 coin(engine::Camera::Main()->WorldToScreen(money->Position()));
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(coin, low)) && glm::all(glm::lessThanEqual(coin, high)))
            << "the coin at " << coin.x << ", " << coin.y << "; the keeper on its ring from " << low.x << ", " << low.y
            << " to " << high.x << ", " << high.y;
    }
    // Should the object names looked up above change, the loop would check nothing and still pass;
    // this count stops that.
    EXPECT_GT(coins, 20);
}

TEST_F(ConstructionTest, AShopIsPreviewedAndPaidForOverARestart)
{
    // The preview is drawn with a translucent material and the finished building without one. An
    // empty material slot counts as solid.
    const auto looksSolid = [] {
        const auto* renderer = Root(SHOP).At("BuildingContainer").GetInChildren<engine::MeshRenderer>();
        return !renderer->Materials().front() || !renderer->Materials().front()->translucent;
    };
    OfferShop();
    EXPECT_FALSE(Root(SHOP).At("BuildingContainer").IsActive());
    // Beside the mark, where he is not drawn over it.
    StandAt(SHOP, UNLOCK_ZONE, {3, 0});
    play.Wait(0.3s);
    EXPECT_TRUE(Root(SHOP).At("BuildingContainer").IsActive());
    EXPECT_FALSE(looksSolid());

    // Less than the price, so the zone takes the whole purse and the shop stays unbuilt. The
    // quarter coin shows that fractions survive the restart too.
    SetCoins(100.25);
    hands.WalkTo(Root(SHOP).At(UNLOCK_ZONE).Position());
    ASSERT_TRUE(play.WaitUntil([] { return Coins() == 0; }));
    play.Restart();
    EXPECT_DOUBLE_EQ(Model(SHOP).ConsumedCoin(), 100.25);
    EXPECT_EQ(NPCTourManager::Instance().FindShopQueue(SHOP), nullptr);

    // Only what is still owed plus 7 is given. Ending with 7 therefore proves both that the 100.25
    // paid before the restart counted and that no coin too many was taken.
    SetCoins(Model(SHOP).PriceLeft() + 7);
    StandAt(SHOP, UNLOCK_ZONE);
    ASSERT_TRUE(play.WaitUntil([] { return Model(SHOP).IsUnlocked(); }));
    EXPECT_NEAR(Coins(), 7, 1e-6);

    // A model that drops in meanwhile must not cut the assembly short.
    SetCoins(1e6);
    ASSERT_TRUE(Model(SHOP).TryUnlockAbilityModel(SHOP + "_1_1"));
    EXPECT_TRUE(play.WaitUntil([] { return ConsFunctions().GoodsStoredModel(SHOP) != nullptr; }));
    EXPECT_TRUE(looksSolid());
}

TEST_F(ConstructionTest, ShopsLookForTheirStoresOnlyOnceTheyStand)
{
    const std::filesystem::path log = std::filesystem::temp_directory_path() / "fernvale-construction-tests.log";
    // The file lies in the shared temporary directory, so one left by an earlier run has to go
    // before logging starts; otherwise its lines could be taken for this run's.
    std::filesystem::remove(log);
    engine::LogToFile(log);
    std::vector<std::string> shops;
    // The ids are gathered first, so that nothing is built while the dictionary is being walked.
    for (const auto& [id, model] : Constructions().ConstructionItemModels()) {
        if (model.Function() == ConstructionItemModel::FunctionType::GoldEarning)
            shops.push_back(id);
    }
    // A bubble looks every five seconds from the start, so one purchase or another ends just before it looks.
    engine::Seconds delay{};
    for (const std::string& id : shops) {
        const auto row = Model(id).Catalogue();
        SetLevel(play, std::max(row.UnlockLevel, 7));
        OpenPlots(play, row.UnlockedGroundIDs, true);
        Build(play, row.PREConstructionIDs);
        // Runs through 0.5, 1 and so on up to 4.5 seconds, then 0 and round again. That moves the
        // purchases in half-second steps against the five-second rhythm.
        delay = delay < 4.5s ? delay + 0.5s : 0s;
        play.Wait(delay);
        SetCoins(Model(id).PriceLeft() + 1);
        StandAt(id, UNLOCK_ZONE);
        ASSERT_TRUE(play.WaitUntil([&] { return Constructions().DisplayedConstructionDict().contains(id); })) << id;
        play.Wait(0.1s);
        const auto* shop = Root(id).Get<ZOKA::Game::PlayRoom::BusinessConsPresenter>();
        ASSERT_TRUE(shop && shop->billboardPresenter) << id;
        EXPECT_FALSE(shop->billboardPresenter->fareText->GetText().empty()) << id << ": the fare shows at once";
    }
    // The text searched for is part of a class name, so any logged line that mentions a presenter
    // with that ending fails the test, whichever shop caused it.
    EXPECT_THAT(engine::ReadFile(log).value_or(""), testing::Not(testing::HasSubstr("BillboardPresenter")));
}

TEST_F(ConstructionTest, TheSaddleryOpensTheShopOnItsMountsAsTheAvatarStepsIn)
{
    const auto row = Model(SADDLERY).Catalogue();
    SetLevel(play, row.UnlockLevel);
    OpenPlots(play, row.UnlockedGroundIDs, true);
    const engine::Object& zone = *Root(SADDLERY).FindDescendant("StoreTrigger");
    using ZOKA::KRGame::PlayRoom::ConstructionItemPresenter;
    // The trigger lies somewhere below the building's root; climbing from it has to arrive at this
    // building's own presenter.
    EXPECT_EQ(zone.GetInParent<ConstructionItemPresenter>(), Root(SADDLERY).Get<ConstructionItemPresenter>());

    // Still to be paid for, it sells nothing.
    const engine::Vec3 door = zone.Position();
    PutAvatar(door.x, door.z);
    play.Wait(1s);
    // Asking whether the dialog is loaded comes first, so that GetIAPDialog() is not called while
    // there is none.
    EXPECT_FALSE(Dialogs().IAPDialogLoaded() && Dialogs().GetIAPDialog().IsShow());
    Build(play, {SADDLERY});
    // The avatar already stood on the trigger while the building was unpaid. It is put three units
    // south of the door and then steered north, so that it enters the zone anew.
    PutAvatar(door.x, door.z - 3);
    hands.Steer({0, 1}, 1.5s);
    ASSERT_TRUE(play.WaitUntil([] { return Dialogs().IAPDialogLoaded() && Dialogs().GetIAPDialog().IsShow(); }));
    EXPECT_TRUE(Dialogs().GetIAPDialog().dinoMountDialog->Self().IsActiveSelf());
}

/// It brings no visitor more: what it raises is the nests' estimate, which sizes rewards alongside the buildings'.
TEST_F(ConstructionTest, TheWharfBonusRaisesTheNestsShareOfRewardsAndSaysSo)
{
    FullPark(play);
    const std::int64_t before = Nests().CreateBasicCoinsPerMin();
    const double rewardsBefore = BuffManager::BasicIncome();
    const float arrivals = ConsFunctions().WharfManager().NPCTotalCountPerMin;
    // With an estimate of 0 the raise and the tolerance below would both be 0, and the comparison
    // would prove nothing.
    ASSERT_GT(before, 0);
    // The tap below goes to the first button of the first row, so the wharf bonus has to be the
    // first model.
    ASSERT_EQ(Hub().ManagementCenterManager().GetCurrentManagementModels().front()->CurrentAbilityType,
              Bonus::WharfCreate);
    StandAt(CENTRE, INTERACTION_ZONE);
    hands.Tap("Row0/Bonus0/BuyButton");
    const auto& bonus = Hub().ManagementCenterManager().CurrentBonus(Bonus::WharfCreate);
    ASSERT_EQ(bonus.Level, 1);
    // The bonus is a percentage of the nests' estimate alone. If that is 1000 and the bonus 10,
    // both the estimate and the whole income must rise by 100, give or take 10.
    const double raised = before * (bonus.Bonus / 100.0);
    EXPECT_NEAR(static_cast<double>(Nests().CreateBasicCoinsPerMin()), before + raised, before * 0.01);
    EXPECT_NEAR(BuffManager::BasicIncome(), rewardsBefore + raised, before * 0.01);
    EXPECT_EQ(ConsFunctions().WharfManager().NPCTotalCountPerMin, arrivals);

    const std::string said = hands.Read("Row0/Bonus0/Texts/Description");
    EXPECT_THAT(said, testing::HasSubstr("reward"));
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("visitor")));
}

/// How a language words what the checks below read. In a pattern, "#" stands for the figure.
struct Wording {
    /// As the system names it.
    const char* tag;
    /// The dictionary that the game then speaks.
    std::string_view dictionary;
    /// "N% faster": the time is divided by 1 + N / 100.
    std::vector<std::string> faster;
    /// "N% sooner": N per cent of the time is taken off.
    std::vector<std::string> sooner;
    /// The wait for riders, which a quick start shortens.
    std::vector<std::string> theWait;
    // One of these has to appear in the name of the wharf bonus.
    std::vector<std::string> rewards;
    // None of these may appear there. Some leave out the first letter so that a capital and a
    // small one both match: "isiteur" finds "Visiteur" and "visiteur".
    std::vector<std::string> visitors;
};

const std::vector<Wording>& Wordings()
{
    // The entries with "#" are regular expressions, hence the escaped plus signs; the others are
    // searched for as plain text. An empty list, as for Korean and Thai, means that no wording of
    // that kind is tried.
    static const std::vector<Wording> wordings{
        {"en-US", "en", {"#% faster"}, {"#% sooner", "#% earlier"}, {"wait"}, {"reward"}, {"visitor", "Visitor"}},
        {"de-DE", "de", {"#% schneller"}, {"#% früher"}, {"Wartezeit"}, {"Belohnung"}, {"esucher", "Gäste"}},
        {"es-ES", "es", {"#% más rápido"}, {"#% antes"}, {"espera"}, {"premio"}, {"isitante"}},
        {"fr-FR", "fr", {"#% plus vite"}, {"#% plus tôt"}, {"attente"}, {"récompense"}, {"isiteur"}},
        {"it-IT",
         "it",
         {"#% più veloce", "Velocità \\+#%"},
         {"#% prima"},
         {"attesa"},
         {"premi"},
         {"isitator", "spiti"}},
        {"ja-JP", "ja", {"#%速く", "速さ\\+#%", "速度\\+#%"}, {"#%早く"}, {"待ち時間"}, {"報酬"}, {"来場者", "お客"}},
        {"ko-KR", "ko", {"#% 빨리", "속도 \\+#%"}, {}, {"대기 시간"}, {"보상"}, {"방문객", "손님"}},
        {"pt-BR", "pt", {"#% mais rápido"}, {"#% mais cedo"}, {"espera"}, {"prêmio"}, {"isitante"}},
        {"ru-RU", "ru", {"#% быстрее"}, {"#% раньше"}, {"Ожидание"}, {"наград"}, {"Гост", "гост", "осетител"}},
        {"th-TH", "th", {"เร็วขึ้น #%"}, {}, {"เวลารอ"}, {"รางวัล"}, {"ผู้มาเยือน", "ผู้เข้าชม"}},
        {"vi-VN", "vi", {"nhanh hơn #%"}, {"sớm hơn #%"}, {"chờ"}, {"thưởng"}, {"Khách", "khách"}},
        {"zh-CN", "zh-Hans", {"速度提升#%", "加快#%"}, {"提早#%"}, {"等客时间"}, {"奖励"}, {"游客"}},
        {"zh-TW", "zh-Hant", {"速度提升#%", "加快#%"}, {"提早#%"}, {"等客時間"}, {"獎勵"}, {"遊客"}},
    };
    return wordings;
}

/// The figure that the first of `patterns` to match reads in `text`.
std::optional<float> FigureIn(const std::string& text, const std::vector<std::string>& patterns)
{
    for (std::string pattern : patterns) {
        // Each pattern must contain a "#", since replace throws when find comes back with nothing.
        // The group put in its place takes decimals as well, so "12.5% faster" reads as 12.5.
        // Patterns are copied in the loop because this line changes them.
        pattern.replace(pattern.find('#'), 1, R"((\d+(?:\.\d+)?))");
        if (std::smatch match; std::regex_search(text, match, std::regex(pattern)))
            return std::stof(match[1]);
    }
    return std::nullopt;
}

/// What a text claims of a time that an ability shortens from `base`.
std::optional<float> ClaimedTime(float base, const std::string& text, const Wording& wording)
{
    // The two wordings promise different times and must not be mixed up. From a base of 30
    // seconds, "25% faster" means 30 / 1.25 = 24, while "25% sooner" means 30 * 0.75 = 22.5.
    if (const auto faster = FigureIn(text, wording.faster))
        return base / (1 + *faster / 100);
    if (const auto sooner = FigureIn(text, wording.sooner))
        return base * (1 - *sooner / 100);
    return std::nullopt;
}

// Looks for plain pieces of text, with case as written. An empty list finds nothing.
bool SaysAnyOf(const std::string& text, const std::vector<std::string>& words)
{
    return std::ranges::any_of(words, [&](const std::string& word) { return text.find(word) != std::string::npos; });
}

TEST_F(ConstructionTest, EveryLanguageSaysWhatEachAbilitysFigureDoesAndWhatTheWharfBonusRaises)
{
    using ZOKA::Global::Localization::LocalizationManager;
    OpenWith({GATE, PIRATE_SHIP, "Constructions_3_matou1"});
    SetCoins(1e15);
    ConstructionItemModel& ship = Model(PIRATE_SHIP);
    // The levels are bought before the base times are read, so that afterwards the abilities alone
    // change the times.
    while (ship.NextLevelModel() && ship.TryUpgrade()) {
    }
    const auto& ride = ConsFunctions().PirateShipManager();
    // The functions read the live ride through references, so they serve only until the first
    // restart below.
    const std::map<Impact, std::function<float()>> times{
        {Impact::CashingTime, [&] { return ship.CashingTime(); }},
        {Impact::StayTime, [&] { return ship.StayTime(); }},
        {Impact::MaxRunningInterval, [&] { return ride.MinPreparingDeltaTime(); }},
    };
    std::map<Impact, float> bases;
    for (const auto& [impact, time] : times)
        bases[impact] = time();
    // Each time ability of the ride, and the time as it is once it is bought.
    std::vector<std::tuple<std::string, Impact, float>> shortened;
    for (const auto& [id, ability] : ship.MetaData.AbilityModelDict) {
        if (!times.contains(ability.ImpactType))
            continue;
        // The time is noted right after each purchase and is later compared with the original
        // base, not with the previous time. From 30 seconds, an ability of 25 and then one of 50
        // must give 24 and then 20.
        ASSERT_TRUE(ship.TryUnlockAbilityModel(id)) << id;
        shortened.emplace_back(id, ability.ImpactType, times.at(ability.ImpactType)());
    }
    // Keeps the loop over the languages from passing because there is hardly anything to check.
    ASSERT_GE(shortened.size(), 3);
    ASSERT_TRUE(std::ranges::any_of(
        shortened, [](const auto& entry) { return std::get<1>(entry) == Impact::MaxRunningInterval; }));
    const auto& centre = Hub().ManagementCenterManager();
    // Copied into a string because the manager it comes from does not outlive the restarts below.
    const std::string wharfBonus = centre.NextModelFor(centre.CurrentBonus(Bonus::WharfCreate)).value().DescriptionKey;

    for (const Wording& wording : Wordings()) {
        // The game picks its language as it starts, so the change needs a restart to show.
        play.system.facts.preferredLanguages = wording.tag;
        play.Restart();
        ASSERT_EQ(DescriptionOf(LocalizationManager::Instance().CurrentLang()), wording.dictionary);
        const ConstructionItemModel& again = Model(PIRATE_SHIP);
        for (const auto& [id, impact, time] : shortened) {
            const std::string said = again.MetaData.AbilityModelDict.at(id).GetDescription();
            const auto claimed = ClaimedTime(bases[impact], said, wording);
            ASSERT_TRUE(claimed) << wording.tag << " says nothing of how much faster: " << said;
            EXPECT_NEAR(time, *claimed, 0.01f) << wording.tag << ": " << said;
            if (impact == Impact::MaxRunningInterval)
                EXPECT_TRUE(SaysAnyOf(said, wording.theWait))
                    << wording.tag << " says not what passes faster: " << said;
        }

        // Every ability's figure, with a per cent sign where it is a share.
        int figures = 0;
        for (const auto& [buildingID, building] : Constructions().ConstructionItemModels()) {
            for (const auto& [id, ability] : building.MetaData.AbilityModelDict) {
                // A description without the placeholder shows no figure, so there is nothing to
                // compare.
                if (!SaysAnyOf(I18N::Text(ability.Description), {std::string(LocalizationManager::PLACE_HOLDER_KEY)}))
                    continue;
                const std::string said = ability.GetDescription();
                const std::string figure = engine::NumberText(ability.ImpactValue);
                const bool isShare = ability.ImpactValueType == Ability::AbilityImpactValueType::Precentage;
                // Checks both directions: a share of 25 has to read "25%", and a plain 25 must not
                // have the sign after it.
                EXPECT_EQ(SaysAnyOf(said, {figure + "%"}), isShare) << wording.tag << " " << id << ": " << said;
                EXPECT_TRUE(SaysAnyOf(said, {figure})) << wording.tag << " " << id << ": " << said;
                ++figures;
            }
        }
        // Fails if so many descriptions had no placeholder that the loop checked next to nothing.
        EXPECT_GT(figures, 100) << wording.tag;

        const std::string named = I18N::Text(wharfBonus);
        EXPECT_TRUE(SaysAnyOf(named, wording.rewards)) << wording.tag << ": " << named;
        EXPECT_FALSE(SaysAnyOf(named, wording.visitors)) << wording.tag << ": " << named;
    }
}

TEST_F(ConstructionTest, AQuickStartSendsARideOffBeforeItsHalfMinute)
{
    OpenWith({GATE, PIRATE_SHIP, "Constructions_3_matou1"});
    const auto& abilities = Model(PIRATE_SHIP).MetaData.AbilityModelDict;
    // Without an ability that shortens the wait, growing the ship would change nothing that this
    // test measures.
    ASSERT_TRUE(std::ranges::any_of(
        abilities, [](const auto& entry) { return entry.second.ImpactType == Impact::MaxRunningInterval; }));
    Grow(GATE);
    Grow(PIRATE_SHIP);
    play.Restart();
    const auto& ride = ConsFunctions().PirateShipManager();
    const float wait = ride.MinPreparingDeltaTime();
    EXPECT_LT(wait, 10);

    // A few riders, for many more seats.
    NPCManager::Instance().TryGenerateWharfNPC("Cat_B_Casual_C", WharfManager::WharfTag::Wharf1);
    // A visitor bound for a building whose own object is switched off counts as seated: riders are
    // hidden while they are aboard.
    const auto seated = [] {
        return std::ranges::any_of(NPCManager::Instance().ActiveNPCPresenters, [](const auto& entry) {
            const auto* purpose = entry.second->NpcModel->CurrentPurposeModel();
            return purpose && purpose->Purpose == NPCModel::Purpose::Construction && !entry.second->Self().IsActive();
        });
    };
    ASSERT_TRUE(play.WaitUntil(seated, 5min));
    const engine::Seconds sat = play.Played();
    using Status = BaseEntertainmentManager::EntertainmentStatus;
    ASSERT_TRUE(play.WaitUntil([&] { return ride.CurrentStatus() == Status::Playing; }, 40s));
    // Then one pause before the run, counted in whole ticks of a second.
    EXPECT_LT(play.Played() - sat, engine::Seconds(wait) + 4s);
    // Free seats prove that the ride left because its wait ran out and not because it was full.
    EXPECT_LT(ride.RiderCount(), Model(PIRATE_SHIP).NPCCapacity());
}

TEST_F(ConstructionTest, TheDialogSellsLevelsUpToANewModelAndAnAttendant)
{
    OpenWith({SHOP});
    SetCoins(1e9);
    StandAt(SHOP, INTERACTION_ZONE);
    // The price is read before the tap, since afterwards NextLevelModel() is the one beyond.
    const double price = Model(SHOP).NextLevelModel()->CostCount();
    hands.Tap("ConstructionDialog(Clone)/Level/BuyButton");
    EXPECT_EQ(Model(SHOP).Level(), 2);
    EXPECT_DOUBLE_EQ(Coins(), 1e9 - price);

    const int nextStage = Model(SHOP).NextAdvancedLevel();
    // Holding the button buys level after level, but a new building model ends it: the level stops
    // at that stage though the finger is still down and coins are left, and the dialog closes.
    hands.Hold("ConstructionDialog(Clone)/Level/BuyButton", 6s);
    EXPECT_EQ(Model(SHOP).Level(), nextStage);
    EXPECT_FALSE(Dialogs().GetConstructionDialog().IsShowing());
    // A single child means that the old model was taken away when the new one came.
    ASSERT_EQ(Root(SHOP).At("BuildingContainer").ChildCount(), 1);
    EXPECT_EQ(Root(SHOP).At("BuildingContainer").Child(0).Name(),
              "levelObj_" + Model(SHOP).CurrentLevelModel()->PrefabName);

    // The dialog has closed while the keeper is still in the zone. He is moved out for a moment,
    // because it is entering that opens it again.
    StandAt(SHOP, INTERACTION_ZONE, {0, 4});
    play.Wait(0.2s);
    StandAt(SHOP, INTERACTION_ZONE);
    hands.Tap(SHOP + "_1_1/BuyButton");
    EXPECT_TRUE(Model(SHOP).IsTellerUnlocked());
}

TEST_F(ConstructionTest, TheWharfsSheetTakesTheTapsBesideItAndLeavesTheKeeperFreeToWalkAway)
{
    auto& sheet = OpenTheWharfsSheet();
    ASSERT_TRUE(sheet.IsShowing());
    // Each button is paired with the dialog that it would open if the tap reached it.
    const std::pair<const char*, const char*> buttons[] = {{"SettingButton", "SettingDialog"},
                                                           {"ShopButton", "IAPDialog"},
                                                           {"MapButton", "MiniMap"},
                                                           {"MainTaskButton", "MainTaskDialog"}};
    for (const auto& [button, opens] : buttons) {
        const auto found = engine::ui::FindOnScreen(button);
        ASSERT_FALSE(found.empty()) << button;
        // Taps the point on the screen and not the button by name, so whatever lies on top there
        // receives it.
        hands.TapAt(*engine::ui::ScreenPositionOf(*found.front()));
        play.Wait(0.5s);
        EXPECT_TRUE(sheet.IsShowing()) << button;
        EXPECT_THAT(engine::ui::FindOnScreen(opens), IsEmpty()) << button;
    }

    const engine::Vec3 before = hands.AvatarPosition();
    // Away from the camera, on the side where the zone reaches no further than its mark.
    hands.Steer({0, 1}, 1s);
    EXPECT_GT(playtest::LevelDistance(hands.AvatarPosition(), before), 2);
    EXPECT_FALSE(sheet.IsShowing());
}

TEST_F(ConstructionTest, ADragThatBeginsOnTheWharfsSheetStaysWithTheCardAndOneBesideItWalksTheKeeperAway)
{
    auto& sheet = OpenTheWharfsSheet();
    ASSERT_TRUE(sheet.IsShowing());
    // The header, the ribbon over it and the list below.
    ASSERT_GE(Hands::SpotsOnCard(*sheet.bgImageRect).size(), 20);
    // Taken before the drags on the card, none of which may move the keeper, so the distance below
    // is owed to the steering that follows.
    const engine::Vec3 stood = hands.AvatarPosition();
    EXPECT_THAT(hands.DragsOnCardThatSteer(*sheet.bgImageRect), IsEmpty());
    EXPECT_TRUE(sheet.IsShowing());

    hands.Steer({0, -1}, 1s);
    EXPECT_GT(playtest::LevelDistance(hands.AvatarPosition(), stood), 2);
    EXPECT_FALSE(sheet.IsShowing());
}

TEST_F(ConstructionTest, AZoneDialogWaitsUntilTheLevelUpDialogIsClosed)
{
    const std::string wharf = Keys::WHARF_1_CONS_ID;
    // A dialog can count as showing while its canvas is switched off, so what the player sees
    // needs both.
    const auto isSeen = [](BaseDialog& dialog) { return dialog.IsShowing() && dialog.canvas->IsActive(); };
    const auto levelUpIsSeen = [&] { return isSeen(Dialogs().GetLevelUpDialog()); };
    const auto zoneDialogIsSeen = [&] {
        // Asks first whether the dialog exists, so that merely watching for it does not fetch one
        // too early.
        return Dialogs().ConstructionDialogLoaded() && isSeen(Dialogs().GetConstructionDialog());
    };
    // Reached while the level-up dialog is up, with the zone's dialog still to be made; or bought standing in the
    // zone, where the level-up comes along with the zone.
    for (const bool buying : {false, true}) {
        if (buying) {
            SetLevel(play, 7);
            const auto row = Model(wharf).Catalogue();
            OpenPlots(play, row.UnlockedGroundIDs, true);
            Build(play, row.PREConstructionIDs);
            auto& levels = Hub().levelManager();
            // Leaves the level one point short: with 40 of 100 points, 59 are added. The
            // experience from the purchase then completes it, and the level-up arrives together
            // with the opening of the zone.
            levels.IncreaseExp(levels.CurrentLvMaxExp() - levels.Exp() - 1);
            SetCoins(Model(wharf).PriceLeft());
            StandAt(wharf, UNLOCK_ZONE);
        } else {
            OpenWith({GATE});
            // Beside the zone, away from the lost items that lie before the gate and from the next plot's board.
            StandAt(GATE, INTERACTION_ZONE, {-3, 0});
            play.Wait(1s);
            GainLevel();
            ASSERT_TRUE(play.WaitUntil(levelUpIsSeen));
            StandAt(GATE, INTERACTION_ZONE);
        }
        const auto bothAreSeen = [&] { return levelUpIsSeen() && zoneDialogIsSeen(); };
        // Here running out of time is the success: for eight seconds there must be no moment at
        // which both dialogs are seen.
        EXPECT_FALSE(play.WaitUntil(bothAreSeen, 8s)) << (buying ? "bought" : "reached");
        ASSERT_TRUE(levelUpIsSeen());
        hands.Tap("LevelUpDialog/CloseButton");
        // A request for a rating may follow the level-up dialog. It has to be closed too, or the
        // zone's dialog would go on waiting.
        if (Dialogs().ScoringDialogLoaded() && Dialogs().GetScoringDialog().IsShowing())
            hands.Tap("ScoringDialog/CloseButton");
        EXPECT_TRUE(play.WaitUntil(zoneDialogIsSeen)) << (buying ? "bought" : "reached");
    }
}

TEST_F(ConstructionTest, ComingStraightBackKeepsWhatWasClosingOpen)
{
    OpenWith({SHOP, CENTRE});
    auto& board = *Root(CENTRE).GetInChildren<RevenueBillBord>();
    const std::array<BaseDialog*, 2> dialogs{&Dialogs().GetConstructionDialog().Initialize(&Model(SHOP)),
                                             &Dialogs().GetManagementCenterDialog()};
    // Generic because the billboard is not a BaseDialog; the two only share the members used here.
    const auto flicker = [&](auto& window) {
        window.Show();
        play.Wait(0.5s);
        // One frame later the window is still fading out when it is shown again. The wait of a
        // second leaves time for a leftover end of that fade to hide it, which must not happen.
        window.Dismiss();
        play.Frame();
        window.Show();
        play.Wait(1s);
        EXPECT_TRUE(window.canvas->IsActiveSelf());
        EXPECT_FLOAT_EQ(window.canvasGroup->Alpha(), 1);
    };
    flicker(board);
    for (BaseDialog* dialog : dialogs)
        flicker(*dialog);
}

TEST_F(ConstructionTest, StoresFillToTheirCapsAndAddUpToTheirArea)
{
    OpenWith({GATE, SHOP, Keys::WHARF_1_CONS_ID});
    // Far more coins than the store holds, so it has to stop at its cap. The 3 are diamonds, which
    // come back when the goods are gathered.
    ConsFunctions().IncreaseSingleGoods(Model(SHOP), 1e12, 3);
    ConsFunctions().IncreaseSingleGoods(Model(Keys::WHARF_1_CONS_ID), 10, 0);
    EXPECT_EQ(ConsFunctions().GoodsStoredModel(SHOP)->coin, Model(SHOP).MaxGain());

    play.Restart();
    double stored = 0;
    for (const std::string& id : {GATE, SHOP, std::string(Keys::WHARF_1_CONS_ID)})
        stored += ConsFunctions().GoodsStoredModel(id)->coin;
    // The total kept for the first area has to be rebuilt from the single stores after a restart.
    EXPECT_DOUBLE_EQ(ConsFunctions().CurrentTotalCoinCountDictionary().at("1"), stored);

    // Both purses are emptied, so that what they hold afterwards is exactly what was gathered.
    SetCoins(0);
    SetDiamonds(0);
    ConsFunctions().GainAllGoods(GroundPartType::Part1);
    EXPECT_DOUBLE_EQ(Coins(), stored);
    EXPECT_EQ(Hub().diamondManager().Diamond(), 3);
    EXPECT_EQ(ConsFunctions().CurrentTotalCoinCountDictionary().at("1"), 0);
}

TEST_F(ConstructionTest, AnAbsenceEarnsATenthEvenIfAVisitorPaysFirst)
{
    OpenWith({GATE, SHOP});
    play.Wait(4s);
    const auto stored = [] {
        return ConsFunctions().GoodsStoredModel(GATE)->coin + ConsFunctions().GoodsStoredModel(SHOP)->coin;
    };
    const double perMinute = ConsFunctions().CreateCoinsPerMinWithAllowance(false);
    ASSERT_GT(perMinute, 0);

    play.SpendInBackground(60min);
    // This visitor pays before the game has had time to credit the absence. The payment must not
    // use up or replace what the hour away has earned.
    ConsFunctions().OnNPCPayForConsID(GATE, *NPCManager::Instance().GenerateRandomNpcModel(), true);
    play.Wait(3.1s);
    // A tenth of 60 minutes is 6 minutes' worth: at 100 coins a minute 600 are expected, give or
    // take 5.
    EXPECT_NEAR(stored(), perMinute * 6, perMinute * 0.05);
}

TEST_F(ConstructionTest, AManagementBonusIsBoughtWithDiamondsAndKept)
{
    OpenWith({CENTRE});
    // Both models are copied, because they are compared again after the restart.
    const ManagementCenterModel first = *Hub().ManagementCenterManager().GetCurrentManagementModels().front();
    const ManagementCenterModel next = *Hub().ManagementCenterManager().NextModelFor(first);
    // Pays for exactly one purchase. The second tap below finds no diamonds left and must neither
    // take the purse below 0 nor raise the bonus another step.
    SetDiamonds(static_cast<double>(next.UnlockPrice));
    StandAt(CENTRE, INTERACTION_ZONE);
    hands.Tap("Row0/Bonus0/BuyButton");
    hands.Tap("Row0/Bonus0/BuyButton");
    EXPECT_EQ(Hub().diamondManager().Diamond(), 0);

    play.Restart();
    EXPECT_EQ(Hub().ManagementCenterManager().CurrentBonus(first.CurrentAbilityType).Bonus, next.Bonus);
}

TEST_F(ConstructionTest, AllThreeRidesFillRunAndLetTheirRidersOut)
{
    FullPark(play);
    const std::array<const BaseEntertainmentManager*, 3> rides{&ConsFunctions().PirateShipManager(),
                                                               &ConsFunctions().FerrisWheelManager(),
                                                               &ConsFunctions().WaterSlidesManager()};
    std::set<std::string> ran;
    std::set<std::string> letOut;
    // Runs again and again while the test waits, and the two sets keep what was seen, so the rides
    // may finish at different times. A visitor counts as let out when visible within one unit of
    // the exit of a ride that has already had riders.
    const auto watch = [&] {
        for (const auto* ride : rides) {
            if (ride->RiderCount() > 0)
                ran.insert(ride->GetRide().ID);
            for (const auto& [id, visitor] : NPCManager::Instance().ActiveNPCPresenters) {
                if (visitor && ran.contains(ride->GetRide().ID) && visitor->Self().IsActive() &&
                    glm::distance(visitor->Self().Position(), ride->GetRide().ExitPosition) < 1)
                    letOut.insert(ride->GetRide().ID);
            }
        }
        return letOut.size() == rides.size();
    };
    EXPECT_TRUE(play.WaitUntil(watch, 5min)) << ran.size() << " ran, " << letOut.size() << " let out";
}

TEST_F(ConstructionTest, TheMusicIsTurnedDownNearARide)
{
    FullPark(play);
    const std::string& id = ConsFunctions().FerrisWheelManager().GetRide().ID;
    auto* wheel = Constructions().ObjManager().BaseEntertainmentPresenterForConstructionID(id);
    ASSERT_TRUE(wheel && wheel->entertainmentAudioSource);
    const engine::Vec3 sound = wheel->entertainmentAudioSource->Self().Position();
    // A place serves if it belongs to the wheel's area and a ray from 100 units above it, cast
    // straight down, meets ground.
    const auto isInTheWheelsArea = [&](engine::Vec3 place) {
        return GameHelper::PartTypeForPosition(place) == wheel->CurrentGroundPartType() &&
               std::ranges::any_of(engine::RaycastAll(place + engine::UP * 100.0f, -engine::UP, 200),
                                   [](const auto& hit) { return hit.collider->HasTag(Tags::GroundTag); });
    };
    // The avatar has to be able to stand at each of the three distances along one straight line
    // from the sound.
    const auto away = [&](engine::Vec3 direction) {
        return std::ranges::all_of(std::array{15.0f, 30.0f, 45.0f},
                                   [&](float distance) { return isInTheWheelsArea(sound + direction * distance); });
    };
    const std::array<engine::Vec3, 4> directions{{{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}}};
    const auto direction = std::ranges::find_if(directions, away);
    ASSERT_NE(direction, directions.end());

    const engine::AudioSource& music = SoundPresenter::Instance().MainBGMAudioSource();
    // Between 15 and 45 units the music rises evenly with the distance: (30 - 15) / 30 = 0.5.
    // Going from 30 to 15 and then to 45 checks that it is turned down and also comes back.
    for (const auto& [distance, volume] : {std::pair{30.f, 0.5f}, {15.f, 0.f}, {45.f, 1.f}}) {
        const engine::Vec3 place = sound + *direction * distance;
        PutAvatar(place.x, place.z);
        play.Wait(0.4s);
        EXPECT_NEAR(music.volume, volume, 0.01) << distance;
    }
}

} // namespace
