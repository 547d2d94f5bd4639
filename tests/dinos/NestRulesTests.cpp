/*
 * Checks the rules for mood, levels, saving, housing and income directly on the models and
 * managers, with no finger involved. Most tests start from Resident, which opens the first nest
 * and settles a new dinosaur there, then set stored numbers by hand and compare what the managers
 * work out. Passing time is imitated by moving a timestamp back, and saving is tested by
 * restarting the game. The last two tests cover only the curve arithmetic of the pterosaur's
 * flight and need no running game.
 */
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "dinos/actor/PterosaurPresenter.h"
#include "dinos/nests/NestManager.h"
#include "dinos/roster/DinoManager.h"
#include "economy/level/LevelManager.h"
#include "progression/navigation/ArrowNavigationHelper.h"
#include "support/GameTest.h"
#include "visitors/actor/NPCModel.h"

namespace {

using namespace KRGame;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

DinoManager& Roster()
{
    return Hub().DinoManager();
}

NestModel& FirstNest()
{
    return *Nests().NestModelForID("nest_1");
}

DinoPtr Own(const std::string& species = "dino_1")
{
    const auto dino = Roster().GenDinoModel(species);
    Roster().UnlockDino(dino);
    return dino;
}

/// Opens the first nest, in the books only, and moves a new dinosaur in.
DinoPtr Resident()
{
    // Set again at each call, so the nest always has two finished plots when the dinosaur is
    // settled.
    FirstNest().CurrentStorageModel.NestGroundCompleteCount = 2;
    const auto dino = Own();
    Nests().SettleDinoToNest(dino, "nest_1");
    return dino;
}

using RosterTest = GameTest;
using NestRulesTest = GameTest;

TEST_F(RosterTest, MoodFallsByWholePointsAndRestsAtNinety)
{
    const auto dino = Resident();
    // Mood before, milliseconds passed, mood after. Half a minute costs one point and a minute and
    // a half costs two. Fifteen minutes stop at 90, a mood of 40 is lifted to 90, and a timestamp
    // five seconds in the future changes nothing.
    for (const auto [before, elapsedMs, after] : {std::array{100, 30000, 99},
                                                  {100, 90000, 98},
                                                  {100, 900000, 90},
                                                  {150, 30000, 149},
                                                  {40, 1000, 90},
                                                  {100, -5000, 100}}) {
        dino->emotion = before;
        dino->emotionLatelyUpdateTs = engine::UnixMs() - elapsedMs;
        DinoManager::RefreshDinoModelEmotion(*dino);
        EXPECT_EQ(dino->emotion, after) << before << " after " << elapsedMs;
    }
}

TEST_F(RosterTest, UpgradingCheersUpAndEndsAtLevelTen)
{
    const auto dino = Own();
    dino->emotion = 80;
    EXPECT_EQ(dino->PreviousLevelModel(), nullptr);
    // TryUpgrade returns false once the top level is reached, which ends the loop.
    while (dino->TryUpgrade()) {
    }
    EXPECT_EQ(dino->Level, 10);
    EXPECT_EQ(dino->PreviousLevelModel()->Level, 9);
    EXPECT_EQ(dino->emotion, 100);
}

TEST_F(RosterTest, SurvivesARestartWithAnUnclaimedPrize)
{
    Resident()->TryUpgrade();
    // A dinosaur already in the roster is refused, so it cannot be listed twice.
    EXPECT_FALSE(Roster().UnlockDino(Roster().UnlockedDinoModels().front()));
    // Promised but never claimed; after the restart it must be an ordinary member of the roster.
    Roster().PromiseDino("dino_2");
    play.Restart();

    const auto& dinos = Roster().UnlockedDinoModels();
    ASSERT_EQ(dinos.size(), 2u);
    EXPECT_EQ(dinos[0]->Level, 2);
    EXPECT_EQ(dinos[0]->nestedID, "nest_1");
    EXPECT_EQ(dinos[1]->metaID, "dino_2");
    EXPECT_EQ(Roster().UnlockedDinoTypeCount.Value(), 2);
}

TEST_F(RosterTest, DropsUnknownSpeciesAndStartsOverDamagedNests)
{
    // Of three entries only the last is usable. The unknown species and the null are dropped,
    // level 12 is brought down to 10, and a null nest means homeless.
    GameHelper::SetPlayerPrefForString(
        DinoManager::Keys::DinoSavedKey,
        R"([{"meta_id":"gone"},null,{"meta_id":"dino_1","level":12,"nested_nest_id":null}])");
    GameHelper::SetPlayerPrefForString(NestManager::Keys::NEST_SAVED_KEY, "{broken");
    play.Frame();
    play.Kill();
    play.Start();

    ASSERT_EQ(Roster().UnlockedDinoModels().size(), 1u);
    EXPECT_EQ(Roster().UnlockedDinoModels()[0]->Level, 10);
    EXPECT_THAT(Nests().UnlockedNestModels(), IsEmpty());
}

TEST_F(NestRulesTest, ASharedNestTakesTheFirstGroupToSettleAndRefusesAnother)
{
    for (const char* id : {"nest_1", "nest_2", "nest_3"})
        Nests().NestModelForID(id)->CurrentStorageModel.NestGroundCompleteCount = 1;
    ASSERT_TRUE(FirstNest().metadataModel.dedicated);
    ASSERT_FALSE(Nests().NestModelForID("nest_2")->metadataModel.dedicated);
    const auto triceratops = Own("dino_1");
    const auto raptor = Own("dino_3");
    const auto stegosaurus = Own("dino_2");
    const auto rareStegosaurus = Own("dino_102");
    const auto candidates = [](const char* nest) { return Nests().UnNestedDinoModelsWithNestID(nest); };
    EXPECT_THAT(candidates("nest_1"), ElementsAre(triceratops));
    // While empty, a shared nest accepts several groups, but not the dino_1 that has a dedicated
    // nest.
    EXPECT_THAT(candidates("nest_2"), UnorderedElementsAre(raptor, stegosaurus, rareStegosaurus));

    EXPECT_TRUE(Nests().SettleDinoToNest(stegosaurus, "nest_2"));
    // The first to settle fixes the group: dino_2 makes it 2, and dino_102 belongs to the same
    // group. The raptor is then left for the third nest.
    EXPECT_EQ(Nests().NestModelForID("nest_2")->CurrentStorageModel.SettledDinoType, 2);
    EXPECT_THAT(candidates("nest_2"), ElementsAre(rareStegosaurus));
    EXPECT_THAT(candidates("nest_3"), ElementsAre(raptor));
    EXPECT_FALSE(Nests().SettleDinoToNest(stegosaurus, "nest_3"));
    EXPECT_EQ(ArrowNavigationHelper::NestFor(*rareStegosaurus), "nest_2");
    EXPECT_EQ(ArrowNavigationHelper::NestFor(*raptor), "nest_3");

    EXPECT_TRUE(Nests().SettleDinoToNest(raptor, "nest_3"));
    Own("dino_4");
    // Both shared nests are now held by other groups and the first is dedicated, so the answer is
    // an empty name.
    EXPECT_EQ(ArrowNavigationHelper::NestFor(*Roster().UnlockedDinoModels().back()), "") << "no nest suits it";
    Nests().TakeOutDinoFromNest(stegosaurus);
    // The last one out frees the nest for other groups again. The raptor is no candidate, because
    // it is housed elsewhere.
    EXPECT_EQ(Nests().NestModelForID("nest_2")->CurrentStorageModel.SettledDinoType, 0);
    EXPECT_THAT(candidates("nest_2"),
                UnorderedElementsAre(stegosaurus, rareStegosaurus, Roster().UnlockedDinoModels().back()));
}

TEST_F(NestRulesTest, AnOverfullNestLosesItsLatestAtStart)
{
    // The <= settles one dinosaur more than the nest has places. On loading, the latest loses its
    // nest but stays in the roster.
    for (int i = 0; i <= Nests().DinoPlaceCurrentCount("nest_1"); ++i)
        Resident();
    play.Restart();
    EXPECT_THAT(Roster().FetchAllUnlockedNotHaveNestModels(), ElementsAre(Roster().UnlockedDinoModels().back()));
}

TEST_F(NestRulesTest, DecorationSetsStarsPriceAndCapacity)
{
    const auto dino = Resident();
    dino->emotion = 90;
    const double worth = dino->BasicVisitPrice();
    auto& nest = FirstNest();
    nest.metadataModel.groundCount = 3;
    // Plots, decoration, percent, stars and stores. Finished plots give up to 50 percent, cut to a
    // whole number, and decoration is added on top: one plot of three gives 16, and three plots
    // with 99 give 149.
    for (const auto [plots, weights, percent, stars, stores] :
         {std::array{1, 0, 16, 1, 1}, {3, 0, 50, 2, 1}, {3, 99, 149, 5, 1}, {3, 240, 290, 10, 3}}) {
        nest.CurrentStorageModel.NestGroundCompleteCount = plots;
        nest.CurrentStorageModel.ConstructDecorateValue = weights;
        EXPECT_EQ(Nests().StarValueForNestID("nest_1"), stars);
        EXPECT_DOUBLE_EQ(Nests().NestVisitPrice("nest_1"),
                         worth * 0.9 * percent / 100 * Hub().levelManager().CurrentRatio());
        EXPECT_DOUBLE_EQ(Nests().CoinCapacityForNestModel(nest),
                         nest.metadataModel.unitCapacity * stores * worth * percent / 100);
    }
}

TEST_F(NestRulesTest, SeniorsLeaveDiamondsRoundedToEven)
{
    Resident();
    NPCMetaData kind;
    const NPCModel senior(kind, NPCModel::Level::Important);
    for (const auto [range, total] : {std::array{25, 2}, {35, 6}}) {
        // Equal bounds leave nothing to chance. A range of 25 pays 2 and one of 35 pays 4, so
        // halves go to the even number, and the store adds up to 6.
        kind.MinDiamond = kind.MaxDiamond = range;
        Nests().OnNPCPayForNestID("nest_1", senior);
        EXPECT_EQ(FirstNest().CurrentStorageModel.StoredDiamond, total);
    }
}

TEST_F(NestRulesTest, TheAreaTotalIsRightAfterAQuickRestart)
{
    Resident();
    const double capacity = Nests().CoinCapacityForNestModel(FirstNest());
    Nests().IncreaseGoodsForNestID("nest_1", 1'000'000'000, 3);
    play.Restart();
    // Far more coins were added than fit, so the total must equal the capacity, also when it is
    // rebuilt after loading.
    EXPECT_EQ(Nests().CurrentTotalCoinCountDictionary().ValueOr("1"), capacity);
    Nests().GainAllGoods(GroundPartType::Part1);
    EXPECT_EQ(Nests().CurrentTotalCoinCountDictionary().ValueOr("1"), 0);
    EXPECT_EQ(Nests().CurrentTotalDiamondCountDictionary().ValueOr("1"), 0);
}

TEST(PterosaurPathTest, MeasuresACurveByItsSegments)
{
    // The control points are unevenly spaced but lie on one line and only move forward, so the
    // length is simply the distance between the ends.
    const PterosaurPresenter::Curve straight{{{0, 0, 0}, {10, 0, 0}, {100, 0, 0}, {123, 0, 0}}};
    EXPECT_NEAR(PterosaurPresenter::BezierLength(10, straight), 123, 1e-3);
    // One point makes no segment, hence a length of zero.
    EXPECT_EQ(PterosaurPresenter::BezierLength(1, straight), 0);
}

TEST(PterosaurPathTest, HeadsAlongTheCurve)
{
    const PterosaurPresenter::Curve bend{{{0, 0, 0}, {0, 0, 30}, {40, 0, 30}, {40, 0, 0}}};
    const auto heading = [&](float t) { return PterosaurPresenter::BezierTangent(t, bend); };
    for (const auto& [t, expected] : {std::pair{0.0f, engine::Vec3(0, 0, 1)}, {0.5f, {1, 0, 0}}, {1.0f, {0, 0, -1}}}) {
        EXPECT_NEAR(heading(t).x, expected.x, 1e-5f) << t;
        EXPECT_NEAR(heading(t).z, expected.z, 1e-5f) << t;
    }
    // The direction of travel, whatever the spacing of the points.
    const engine::Vec3 step =
        PterosaurPresenter::BezierPoint(0.3f, bend) - PterosaurPresenter::BezierPoint(0.29f, bend);
    EXPECT_GT(glm::dot(engine::Normalized(step), heading(0.295f)), 0.9999f);
}

} // namespace
