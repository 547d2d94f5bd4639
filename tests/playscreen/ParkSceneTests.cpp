/*
 * Fills a park through the test shortcuts and checks that the scene agrees with the managers that
 * hold the park's data. Ground and buildings are compared by child count as well as one by one, so
 * a duplicate fails just as a lost object does. The tests put the scene under repeated requests, a
 * relaunch or a burst of upgrades, and let play time pass before reading results that take time to
 * settle.
 */
#include "core/events/NotificationCenter.h"
#include "core/hub/GameCenter.h"
#include "dinos/nests/NestPresenter.h"
#include "park/constructions/ConstructionItemPresenter.h"
#include "park/constructions/ConstructionManager.h"
#include "park/ground/GroundManager.h"
#include "playscreen/scene/ParkScenePresenter.h"
#include "playtest/Shortcuts.h"
#include "support/GameTest.h"
#include "visitors/director/NPCManager.h"

namespace {

using namespace KRGame;
using testing::ElementsAre;
using ZOKA::KRGame::PlayRoom::ConstructionItemPresenter;
using Moment = ParkScenePresenter::GenGroundMoment;

class ParkScene : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        playtest::FullPark(play);
        scene = engine::FindComponent<ParkScenePresenter>();
    }

    // Collects, in child order, the names in the building's container that contain the level
    // prefix. A model left over from an earlier level therefore shows up as a second name.
    std::vector<std::string> LevelModelsOf(const std::string& id) const
    {
        std::vector<std::string> names;
        const engine::Object& root = scene->constructions->At(id);
        for (const engine::Object* child :
             root.At(ConstructionItemPresenter::Keys::CONSTRUCTION_CONTAINER).Children()) {
            if (child->Name().find(ParkScenePresenter::CONS_LEVEL_PREFIX) != std::string::npos)
                names.push_back(child->Name());
        }
        return names;
    }

    engine::Ref<ParkScenePresenter> scene;
};

TEST_F(ParkScene, ASavedParkStandsWholeAndOnceAndOpensWithVisitors)
{
    // Asks for the plots again after the park is set up. The request must succeed, and the count
    // below catches a plot that was added twice.
    for (const auto& [id, plot] : Hub().groundManager().GroundItemModels())
        EXPECT_TRUE(scene->TryShowGroundItem(&plot, Moment::Gaming, true)) << id;
    EXPECT_EQ(scene->grounds->ChildCount(), Hub().groundManager().TotalGroundCount());

    int standing = 0;
    for (auto& [id, model] : Constructions().ConstructionItemModels()) {
        const engine::Object* root = scene->constructions->Find(id);
        if (!Constructions().IsDisplaying(id)) {
            EXPECT_FALSE(root) << id;
            continue;
        }
        ++standing;
        EXPECT_TRUE(root && root->Get<ConstructionItemPresenter>()) << id;
        // Shown once more after its root was checked, so that a second copy would push the child
        // count above standing.
        scene->TryShowConstructionItem(&model, Moment::Gaming, true);
    }
    EXPECT_EQ(scene->constructions->ChildCount(), standing);

    play.Wait(2s);
    EXPECT_GT(NPCManager::Instance().ActiveNPCPresenters.size(), 20);
}

TEST_F(ParkScene, TheNestsHearOnceThatTheirPlotsArePlaced)
{
    const auto nests = [] { return engine::SceneTree().GetAllInChildren<NestPresenter>().size(); };
    play.Kill();
    play.Launch();
    std::vector<std::size_t> nestsThatHeard;
    // Stores how many nests exist at the moment of the event. With three nests the list must be
    // exactly {3}: a second event would add an entry, and an early one would hold a smaller
    // number.
    Bus().AddObserver(scope, EventName::WithNestGroundLoaded, [&] { nestsThatHeard.push_back(nests()); });
    play.Wait(5s);
    ASSERT_GT(nests(), 1);
    EXPECT_THAT(nestsThatHeard, ElementsAre(nests()));
}

TEST_F(ParkScene, EveryBuildingEndsWithOnlyTheModelOfItsLastLevel)
{
    std::map<std::string, std::string> lastModels;
    for (auto& [id, model] : Constructions().ConstructionItemModels()) {
        if (!Constructions().IsDisplaying(id))
            continue;
        for (const auto& [number, level] : model.MetaData.LevelModels) {
            // A level without a prefab brings no model of its own, so the name expected stays that
            // of the last level that has one.
            if (level.PrefabName.empty())
                continue;
            // The upgrades are requested with no frame between them, so models of several levels
            // can be pending together until the wait below.
            scene->UpgradeConstruction(model, &level, nullptr);
            lastModels[id] = std::string(ParkScenePresenter::CONS_LEVEL_PREFIX) + level.PrefabName;
        }
    }
    play.Wait(5s);
    ASSERT_FALSE(lastModels.empty());
    for (const auto& [id, name] : lastModels)
        EXPECT_THAT(LevelModelsOf(id), ElementsAre(name)) << id;
}

} // namespace
