/*
 * Plays the game through its nests and checks what a player would find there: dinosaurs moving in
 * pens, deliveries by drone, dialogs, billboards, earnings, feeding and visitors. The helpers at
 * the top turn a nest's ID into its presenter, trigger position, actors or pen, searching the
 * scene at each call, so they also serve after a restart. NestSceneTest starts its tests from a
 * full park, and FacingTest narrows that to two dinosaurs beside the avatar. Inside a test, `play`
 * lets game time pass, `hands` touches the screen, and the managers are asked for the result. The
 * waits are part of what is tested, since many checks fall between two stages of an animation or a
 * payment.
 */
#include "core/Tags.h"
#include "core/catalogues/SpriteManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/helpers/GameHelper.h"
#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "core/localization/I18N.h"
#include "core/storage/SavedState.h"
#include "dinos/actor/DinoInteractionDialog.h"
#include "dinos/nests/DinoNestedDialog.h"
#include "dinos/nests/DronePresenter.h"
#include "dinos/nests/NestManager.h"
#include "dinos/nests/NestPresenter.h"
#include "dinos/nests/NestTriggerPresenter.h"
#include "dinos/roster/DinoManager.h"
#include "economy/billboards/RevenueBillBord.h"
#include "economy/boosts/VipBuffManager.h"
#include "economy/wallets/CoinManager.h"
#include "economy/wallets/DiamondManager.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Bounds.h"
#include "engine/ui/Touching.h"
#include "park/ground/PlotLayout.h"
#include "park/management/ManagementCenterManager.h"
#include "playscreen/camera/CameraManager.h"
#include "playscreen/player/AvatarRoute.h"
#include "playscreen/player/CharacterManager.h"
#include "playtest/Shortcuts.h"
#include "progression/daily/DailyTaskManager.h"
#include "progression/missions/MainMissionsManager.h"
#include "support/Counters.h"
#include "support/GameTest.h"
#include "visitors/actor/NPCPhonePresenter.h"
#include "visitors/actor/NPCPresenter.h"
#include "visitors/dialogs/NewNPCDialog.h"
#include "visitors/director/NPCManager.h"
#include "visitors/lines/NPCSightseeingSpots.h"
#include "visitors/lines/NPCTourManager.h"

#include <nlohmann/json.hpp>

namespace {

using namespace KRGame;
using engine::Vec3;

// The ID must belong to a nest in the scene, because the search result is dereferenced without
// comparing it with the end. The first star opens the iterator and the second the pointer it
// holds, so the reference is to the scene's own presenter and not to the local list.
NestPresenter& PresenterOf(const std::string& nestID)
{
    const auto nests = engine::SceneTree().GetAllInChildren<NestPresenter>();
    return **std::ranges::find(nests, nestID, &NestPresenter::nestID);
}

// World position of the nest's trigger. Putting the avatar on its x and z is how the tests below
// enter a nest.
Vec3 InnerZoneOf(const std::string& nestID)
{
    return PresenterOf(nestID).Self().At("NestTrigger").Position();
}

// Filters all dinosaur actors by the nest their model names, keeping their order, so index 0 and 1
// can be used for particular actors. The result is empty when nobody lives there. It is a
// snapshot: actors that spawn or go later are not reflected in it.
std::vector<DinoPresenter*> ActorsOf(const std::string& nestID)
{
    auto actors = DinoPresenter::All();
    std::erase_if(actors, [&](const auto* actor) { return actor->model->nestedID != nestID; });
    return actors;
}

/// The ground inside a nest's fences, which for swimmers is the pool.
engine::Bounds PenOf(const NestModel& nest)
{
    // The plots are looked up by ID under the object three levels above the presenter, so this
    // depends on how deep the nest sits in the scene.
    const auto& first = PresenterOf(nest.nestID).Self();
    const auto* plots = first.Ancestor(3);
    engine::Bounds pen;
    for (const auto& id : nest.metadataModel.GroundIDs()) {
        const auto& layout = *PlotLayout::Of(id)->pen;
        // A plot with solids is measured by them and its fences are ignored; one without is
        // measured by its fences. The boxes are in the plot's own space, so two opposite corners
        // go through its transform: a box centred on (5, 0, 0) with size (2, 1, 4) gives (4, -0.5,
        // -2) and (6, 0.5, 2) before that. A nest over several plots gets one box around them all.
        for (const auto& box : layout.solids.empty() ? layout.fences : layout.solids) {
            pen.Include(plots->At(id).TransformPoint(box.center - box.size / 2.0f));
            pen.Include(plots->At(id).TransformPoint(box.center + box.size / 2.0f));
        }
    }
    return pen;
}

// Shared start for the tests of a park that is already built, with the two steps that many of them
// begin with: opening a nest's dialog and clearing a nest.
class NestSceneTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        playtest::FullPark(play);
        play.Wait(2s);
    }

    // Opens the dialog as a player does, by standing in the trigger, and returns once it is
    // loaded, which may be before it shows. A failed ASSERT leaves only this helper, so the
    // calling test carries on after it.
    void OpenNestsDialog(const std::string& nestID = "nest_1")
    {
        playtest::PutAvatar(InnerZoneOf(nestID).x, InnerZoneOf(nestID).z);
        ASSERT_TRUE(play.WaitUntil([] { return Dialogs().DinoNestedDialogLoaded(); }));
    }

    // Takes each dinosaur out of the nest before removing it from the roster, so afterwards the
    // nest holds none and the removed ones are not waiting as homeless either. Tests that count
    // actors or rely on row numbers call this first.
    static void EmptyNest(const std::string& nestID = "nest_1")
    {
        for (const auto& dino : Nests().NestedDinoModelsWithNestID(nestID)) {
            Nests().TakeOutDinoFromNest(dino);
            Hub().DinoManager().RemoveDino(dino);
        }
    }
};

/// Sends the actor to the spot of its pen farthest from where it stands, as when it draws a walk.
void WalkToTheFarEnd(DinoPresenter& actor)
{
    using Category = DinoMetadataModel::Category;
    using enum DinoPresenter::DinoStatus;
    const Vec3 here = actor.Self().Position();
    // Starting from its own place means that an actor with no usable spot is sent to where it
    // already stands. Null entries among the spots are skipped.
    Vec3 farthest = here;
    for (const auto& spot : actor.movePositions) {
        if (spot && glm::distance(here, spot->Position()) > glm::distance(here, farthest))
            farthest = spot->Position();
    }
    const auto category = actor.model->metadata->category;
    // The status follows the species: fliers fly, aquatic ones swim and all others walk. It is set
    // before the destination, so the actor is already in its moving state when the agent gets its
    // goal.
    actor.DinoChangeStatus(category == Category::fly ? Fly : (category == Category::aquatic ? Swim : Walk));
    actor.SetAgentDestination(farthest);
}

// Watches each unlocked nest for 30 seconds of game time, 120 steps of a quarter second. The first
// actor is kept moving by the test, so distance walked can be demanded of it; the others only add
// to the area that was roamed.
TEST_F(NestSceneTest, DinosaursWanderInsideTheirOwnPens)
{
    ASSERT_EQ(Nests().UnlockedNestModels().size(), 24u);
    // Where he stands below a pen he may be drawn over a dig site's ring, whose game would take the camera.
    engine::FindWithTag(Tags::Player)->Require<engine::RigidBody>().entersTriggers = false;
    for (const NestModel* nest : Nests().UnlockedNestModels()) {
        SCOPED_TRACE(nest->nestID);
        const engine::Bounds pen = PenOf(*nest);
        const auto actors = ActorsOf(nest->nestID);
        ASSERT_FALSE(actors.empty());
        // They move only while they are seen, and stop for an avatar that faces them: the camera takes in the whole
        // pen, as it does for the nest's dialog, wherever they stand in it.
        playtest::PutAvatar(pen.Centre().x, pen.min.z - 1);
        // He stands one unit outside the pen's edge of lowest z, and a short push toward negative
        // z turns his back on the dinosaurs.
        hands.Steer({0, -1}, 0.4s);
        Hub().CameraManager().MoveMainCameraToConsOrNest(nest->nestID, 0s);
        // The first keeps going from end to end of the pen, and the others go where their chances take them.
        engine::Bounds roamed;
        float walked = 0;
        for (int i = 0; i < 120; ++i) {
            // A new trip begins when the agent has no destination or is within 0.1 of it. Because
            // the far end is measured from where the actor stands now, it crosses the pen again
            // and again.
            if (const engine::NavAgent& agent = *actors[0]->richAI;
                !agent.HasDestination() || agent.RemainingDistance() < 0.1f)
                WalkToTheFarEnd(*actors[0]);
            const Vec3 before = actors[0]->Self().Position();
            play.Wait(0.25s);
            // Adds up straight lines between positions a quarter second apart. Comparing only the
            // start with the end would give almost nothing for an actor that has come back.
            walked += glm::distance(before, actors[0]->Self().Position());
            for (const auto* actor : actors)
                roamed.Include(actor->Self().Position());
        }
        EXPECT_GT(walked, 10);
        // `roamed` holds the positions of all actors of the nest, so their heights together may
        // differ by less than half a unit, for fliers and swimmers as for walkers.
        EXPECT_LT(roamed.Size().y, 0.5f);
        // Axes 0 and 2 are x and z. The comparison is strict: a position exactly on the pen's
        // border already fails.
        for (const int axis : {0, 2}) {
            EXPECT_GT(roamed.min[axis], pen.min[axis]);
            EXPECT_LT(roamed.max[axis], pen.max[axis]);
        }
    }
}

// Samples the destinations of nest mates for 30 seconds and keeps the smallest distance found in
// the whole park, together with the nest it was found in, so a failure names the place.
TEST_F(NestSceneTest, NestMatesStandAndHeadApart)
{
    // Height is left out, so points at (0, 5, 0) and (3, 0, 4) count as 5 apart.
    const auto flatDistance = [](Vec3 a, Vec3 b) { return glm::length(engine::Vec2(a.x - b.x, a.z - b.z)); };
    float closest = 1000;
    std::string where;
    for (int i = 0; i < 120; ++i) {
        play.Wait(0.25s);
        for (const NestModel* nest : Nests().UnlockedNestModels()) {
            const auto actors = ActorsOf(nest->nestID);
            for (std::size_t a = 0; a < actors.size(); ++a) {
                // Starting at a + 1 compares each pair once and no actor with itself: three actors
                // give the pairs 0-1, 0-2 and 1-2.
                for (std::size_t b = a + 1; b < actors.size(); ++b) {
                    const engine::NavAgent& one = *actors[a]->richAI;
                    const engine::NavAgent& other = *actors[b]->richAI;
                    // Only two actors that are both under way are compared, since a resting one
                    // has no destination to measure from.
                    if (!one.HasDestination() || !other.HasDestination())
                        continue;
                    if (const float apart = flatDistance(one.Destination(), other.Destination()); apart < closest) {
                        closest = apart;
                        where = nest->nestID;
                    }
                }
            }
        }
    }
    EXPECT_GE(closest, 7.9f) << where;
}

// Looks at one delivery twice. One second after the tap the actor exists but its body is hidden,
// the drone is busy and touch is held back; nine seconds later all of that is reversed.
TEST_F(NestSceneTest, TheDroneDeliversAndHandsControlBack)
{
    EmptyNest();
    // Unlocking without settling leaves the dinosaur homeless, which is what gives the first row a
    // settle button.
    Hub().DinoManager().UnlockDino(Hub().DinoManager().GenDinoModel("dino_1"));
    OpenNestsDialog();
    hands.Tap("Row0/SettleButton");
    play.Wait(1s);
    ASSERT_EQ(ActorsOf("nest_1").size(), 1u);
    EXPECT_TRUE(DronePresenter::IsSettling());
    EXPECT_FALSE(ActorsOf("nest_1")[0]->dinoParent->IsActive());
    // The count rests at 0 and one hold takes it to -1. Checking for exactly 0 at the end also
    // catches a hold that is released twice.
    EXPECT_EQ(Hub().CharacterManager().EnableTouchCount(), -1);

    play.Wait(9s);
    EXPECT_FALSE(DronePresenter::IsSettling());
    EXPECT_TRUE(ActorsOf("nest_1")[0]->dinoParent->IsActive());
    EXPECT_EQ(Hub().CharacterManager().EnableTouchCount(), 0);
}

using FirstNestTest = GameTest;

TEST_F(FirstNestTest, TheVisitorThatADinosaurBringsIsAnnouncedOnceItsDeliveryHasBeenWatched)
{
    playtest::OpenPlots(play, {"Ground_1_0", "Ground_2_0", "Ground_2_1"}, true);
    play.Wait(3s);
    playtest::AddDino("dino_1");
    const Vec3 zone = InnerZoneOf("nest_1");
    // He is first put 12 units short of the zone and left there a second, so that the next
    // placement is an entry from outside.
    playtest::PutAvatar(zone.x, zone.z - 12);
    play.Wait(1s);
    playtest::PutAvatar(zone.x, zone.z);
    ASSERT_TRUE(play.WaitUntil([] { return Dialogs().DinoNestedDialogLoaded(); }));
    hands.Tap("Row0/SettleButton");
    // The loaded check stands first and short-circuits, so the dialog is fetched only when there
    // is one.
    const auto announced = [] { return Dialogs().NewNPCDialogLoaded() && Dialogs().GetNewNPCDialog().IsShowing(); };

    play.Wait(1s);
    EXPECT_TRUE(DronePresenter::IsSettling());
    EXPECT_FALSE(announced()) << "it covered the drone";
    play.Wait(5.5s);
    EXPECT_FALSE(DronePresenter::IsSettling());
    EXPECT_FALSE(announced()) << "it covered the dinosaur as it came out of its box";
    EXPECT_TRUE(play.WaitUntil(announced, 2s));
    // Exactly one kind of visitor has become available, so the announcement stands for a real
    // unlock and nothing else was unlocked beside it.
    EXPECT_THAT(NPCManager::Instance().UnlockEnableNpcMetaData(), testing::SizeIs(1));
}

TEST_F(NestSceneTest, QuittingDuringADeliveryLeavesTheDinosaurAtHome)
{
    EmptyNest();
    // Counted after the nest was emptied and before the new dinosaur is unlocked, hence the added
    // one. A dinosaur lost or doubled by the restart would both change the number.
    const auto owned = Hub().DinoManager().UnlockedDinoModels().size() + 1;
    Hub().DinoManager().UnlockDino(Hub().DinoManager().GenDinoModel("dino_1"));
    OpenNestsDialog();
    hands.Tap("Row0/SettleButton");
    play.Wait(1s);
    // The order matters: the game writes its state, the preferences are committed, and only then
    // is the game killed. What the restart reads is therefore the state one second into the
    // delivery.
    Hub().TrySave(true);
    engine::Prefs().Commit();
    play.Kill();
    play.Start();
    play.Wait(2s);

    EXPECT_EQ(Hub().DinoManager().UnlockedDinoModels().size(), owned);
    // After the restart the delivery is not resumed: the dinosaur is in its nest and visible, no
    // drone is flying, and the touch count starts from its resting value.
    ASSERT_EQ(ActorsOf("nest_1").size(), 1u);
    EXPECT_TRUE(ActorsOf("nest_1")[0]->dinoParent->IsActive());
    EXPECT_FALSE(DronePresenter::IsSettling());
    EXPECT_EQ(Hub().CharacterManager().EnableTouchCount(), 0);
}

TEST_F(NestSceneTest, ADragThatBeginsOnThePensSheetStaysWithItAndOneBesideItWalksTheKeeperAway)
{
    OpenNestsDialog();
    auto& sheet = *Dialogs().GetDinoNestedDialog();
    // Loaded and showing are two states. The sheet must be showing and have had half a second more
    // before its rectangle is used for drags.
    ASSERT_TRUE(play.WaitUntil([&] { return sheet.IsShowing(); }, 2s));
    play.Wait(0.5s);
    const Vec3 stood = hands.AvatarPosition();
    // The first half expects that no drag begun on the sheet's background moves the avatar; the
    // second shows that steering beside it still does, which keeps the empty result from meaning
    // that steering is dead altogether.
    EXPECT_THAT(hands.DragsOnCardThatSteer(*sheet.bgImageRect), testing::IsEmpty());
    hands.Steer({0, -1}, 1s);
    EXPECT_GT(LevelDistance(hands.AvatarPosition(), stood), 2);
}

// Two dinosaurs of level 1 and one of level 3 share the nest. Row 0 holds the level 3 one, as its
// removal shows. The two equals left in rows 1 and 2 can merge and so offer an upgrade. Taking out
// row 1 leaves one actor and the homeless levels 3 and 1.
TEST_F(NestSceneTest, EverySettledRowOffersTakingOutAndThoseThatCanMergeOfferThatToo)
{
    EmptyNest();
    for (const int level : {1, 1, 3}) {
        const auto dino = Hub().DinoManager().GenDinoModel("dino_1");
        dino->Level = level;
        Hub().DinoManager().UnlockDino(dino);
        Nests().SettleDinoToNest(dino, "nest_1");
    }
    // Gives the three deliveries time to end before the dialog is opened.
    play.Wait(10s);
    OpenNestsDialog();
    hands.Tap("Row0/TakeOutButton");
    play.Wait(0.5s);

    EXPECT_EQ(ActorsOf("nest_1").size(), 2u);
    // at(0) throws if nobody is homeless, so an ignored tap fails the test here as well.
    EXPECT_EQ(Nests().UnNestedDinoModelsWithNestID("nest_1").at(0)->Level, 3);
    // The rows were filled again, each from a cell that served another dinosaur before.
    EXPECT_FALSE(hands.Reachable("Row0/TakeOutButton"));
    for (const auto* row : {"Row1", "Row2"})
        EXPECT_TRUE(hands.Reachable(fmt::format("{}/UpgradeButton", row))) << row;
    hands.Tap("Row1/TakeOutButton");
    play.Wait(0.5s);
    EXPECT_EQ(ActorsOf("nest_1").size(), 1u);
    std::vector<int> homeless;
    for (const auto& dino : Nests().UnNestedDinoModelsWithNestID("nest_1"))
        homeless.push_back(dino->Level);
    EXPECT_THAT(homeless, testing::UnorderedElementsAre(3, 1));
}

TEST_F(NestSceneTest, ASharedNestIsNamedForItsAreaUntilAGroupMovesIn)
{
    const std::string shared = "nest_2";
    EmptyNest(shared);
    auto& trigger = *PresenterOf(shared).Self().GetInChildren<NestTriggerPresenter>();
    const auto& board = *trigger.billBoard;
    // Every call pays another 500 coins into the nest before refreshing, so that the board has
    // something to show. Reading the title this way is therefore not free of side effects.
    const auto billboardTitle = [&] {
        Nests().IncreaseGoodsForNestID(shared, 500, 0);
        trigger.RefreshBillboard();
        return board.title->GetText();
    };
    // The reference stays on the nest's live model, so the same variable can be asked again for
    // icon and title after the group has moved in.
    const NestModel& nest = *Nests().NestModelForID(shared);
    EXPECT_EQ(NestManager::IconOf(nest), SpriteManager::Instance().GetConstructionIcon("nest"));
    EXPECT_EQ(billboardTitle(), I18N::Text("jungle_pen_1"));
    // Two stegosaurs could merge, but an empty shared nest offers no merging until a group lives there.
    for (int i = 0; i < 2; ++i)
        Hub().DinoManager().UnlockDino(Hub().DinoManager().GenDinoModel("dino_2"));
    play.Wait(1.5s);
    // The bubble above the nest shows for homeless dinosaurs that could move in, with the icon of
    // their species, while the title is still that of the area.
    EXPECT_TRUE(trigger.dinoBubble->IsActive());
    EXPECT_EQ(trigger.dinoIcon->GetSprite(), SpriteManager::Instance().DinoIcons().ValueOr("Stegosaurus"));
    OpenNestsDialog(shared);
    EXPECT_EQ(Dialogs().GetDinoNestedDialog()->title->GetText(), I18N::Text("jungle_pen_1"));
    EXPECT_TRUE(hands.Reachable("Row0/SettleButton"));
    EXPECT_FALSE(hands.Reachable("DinoNestedDialog/MergeButton"));

    // With only dino_102 living there the title is that of the rare kind. As soon as a plain
    // dino_2 settles beside it the title loses the word, while the icon stays the same throughout.
    playtest::AddDino("dino_102", shared);
    EXPECT_EQ(Nests().TitleOf(nest), "Rare Stegosaurus Nest");
    Nests().SettleDinoToNest(Nests().UnNestedDinoModelsWithNestID(shared).front(), shared);
    EXPECT_EQ(billboardTitle(), "Stegosaurus Nest");
    EXPECT_EQ(NestManager::IconOf(nest), SpriteManager::Instance().GetConstructionIcon("nest"));
}

/// A mission names a nest by the table's name, which a shared pen gives up for its group's once one lives there.
TEST_F(NestSceneTest, EveryPenThatAMissionNamesShowsThatNameOnTheMapAndInItsDialog)
{
    using Mission = MainMissionsManager::MainMissionSingleModel;
    std::vector<const NestModel*> named;
    for (const auto& [id, mission] : MainMissionsManager::GetMetaData()) {
        // Only these two kinds of condition are taken, because their target is a nest's ID that
        // can be looked up here. A nest named by several missions is collected, and later checked,
        // once for each.
        if (mission.ConditionType == Mission::MissionConditionType::NestServeNpcCount ||
            mission.ConditionType == Mission::MissionConditionType::NestUnlocked) {
            named.push_back(Nests().NestModelForID(mission.TargetID));
            ASSERT_NE(mission.Description().find(I18N::Text(named.back()->metadataModel.name)), std::string::npos);
        }
    }
    // Guards against a test that proves nothing: at least one of the collected pens must currently
    // have a title that differs from its name in the table.
    ASSERT_TRUE(std::ranges::any_of(named, [](const NestModel* nest) {
        return Nests().TitleOf(*nest) != I18N::Text(nest->metadataModel.name);
    })) << "no mission names a pen that a group has made its own";

    // On the map, over the middle of its plots.
    hands.Tap("MapButton");
    const auto& map = *engine::ui::FindOnScreen("MiniMap").front();
    for (const NestModel* nest : named) {
        SCOPED_TRACE(nest->nestID);
        const engine::Object* label = map.FindDescendant(nest->nestID);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->Get<engine::ui::Text>()->GetText(), I18N::Text(nest->metadataModel.name));
        engine::Bounds plots;
        for (const std::string& plot : nest->metadataModel.GroundIDs()) {
            // A plot without a tile on the map is skipped, so the area is built from the tiles
            // that exist.
            if (const engine::Object* tile = map.FindDescendant(plot))
                plots.Include(tile->Position());
        }
        const engine::Vec3 at = label->Position();
        // Compared axis by axis with half a unit of play on both sides: for tiles from 10 to 30
        // the label may lie from 9.5 to 30.5.
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(at, plots.min - 0.5f)) &&
                    glm::all(glm::lessThanEqual(at, plots.max + 0.5f)));
    }
    hands.Tap("MiniMap/CloseButton");

    // True when an active text anywhere in the dialog contains the name. A part of a longer text
    // is enough, so the name may appear beside the group's title.
    const auto shows = [](const std::string& text) {
        const auto labels = Dialogs().GetDinoNestedDialog()->Self().GetAllInChildren<engine::ui::Text>();
        return std::ranges::any_of(labels, [&](const auto* label) {
            return label->Self().IsActive() && label->GetText().find(text) != std::string::npos;
        });
    };
    // Noted before the first dialog opens. Returning here in each round makes the previous dialog
    // unload, so the wait that follows cannot be satisfied by the old nest's dialog.
    const engine::Vec3 away = Hub().CharacterManager().CurrentCharacterObjTransform().Position();
    for (const NestModel* nest : named) {
        SCOPED_TRACE(nest->nestID);
        playtest::PutAvatar(away.x, away.z);
        ASSERT_TRUE(play.WaitUntil([] { return !Dialogs().DinoNestedDialogLoaded(); }));
        OpenNestsDialog(nest->nestID);
        play.Wait(0.5s);
        EXPECT_TRUE(shows(I18N::Text(nest->metadataModel.name)));
    }
}

/// Before nests were shared, every group lived in the nest of its number, and each dinosaur's saved copy of its species
/// named that nest.
TEST_F(NestSceneTest, AParkSavedWhenEveryGroupHadItsOwnNestLoadsWithNothingLost)
{
    // Clears the whole roster, which makes the counts after the restart exact: two dinosaurs for
    // each nest and one without a home.
    for (const auto& dino : DinoList(Hub().DinoManager().UnlockedDinoModels())) {
        Nests().TakeOutDinoFromNest(dino);
        Hub().DinoManager().RemoveDino(dino);
    }
    std::map<std::string, int> groups;
    for (NestModel* nest : Nests().UnlockedNestModels()) {
        // The number is what follows the underscore: "nest_12" gives 12. That group settles in the
        // nest, as dino_12 and, for the rare one, dino_112.
        const int group = std::stoi(nest->nestID.substr(nest->nestID.find('_') + 1));
        groups[nest->nestID] = group;
        for (const bool rare : {false, true})
            playtest::AddDino(fmt::format("dino_{}", rare ? group + 100 : group), nest->nestID);
        // Each nest gets a different amount, its own number, so a store that is lost after loading
        // shows up as too small.
        nest->CurrentStorageModel.StoredCoin = group;
    }
    playtest::AddDino("dino_2");
    play.Wait(1s);
    Hub().TrySave(true);
    auto roster = nlohmann::json::parse(GameHelper::GetPlayerPrefForString(DinoManager::Keys::DinoSavedKey));
    // The game has just saved in its present form. Here the saved text is rewritten into the old
    // one: each dinosaur's species then names the nest with the number of its type.
    for (auto& dino : roster)
        dino["metadata"]["nest_id"] = fmt::format("nest_{}", dino["metadata"]["type"].get<int>());
    // The rewritten roster must go in after TrySave, which would otherwise write over it, and must
    // be committed before the game is killed.
    GameHelper::SetPlayerPrefForString(DinoManager::Keys::DinoSavedKey, roster.dump());
    engine::Prefs().Commit();
    play.Kill();
    play.Start();
    play.Wait(2s);

    // Two for each nest and the one homeless dino_2: with 24 nests that makes 49.
    EXPECT_EQ(Hub().DinoManager().UnlockedDinoModels().size(), 2 * groups.size() + 1);
    for (const auto& [id, group] : groups) {
        SCOPED_TRACE(id);
        const NestModel& nest = *Nests().NestModelForID(id);
        EXPECT_EQ(nest.CurrentStorageModel.SettledDinoType, group);
        // Nests may earn during the seconds of play after the restart, so the store may have grown
        // but not shrunk.
        EXPECT_GE(nest.CurrentStorageModel.StoredCoin, group);
        EXPECT_EQ(Nests().NestedDinoModelsWithNestID(id).size(), 2u);
        EXPECT_EQ(ActorsOf(id).size(), 2u);
        // The homeless stegosaur may still join its own kind, and no other.
        EXPECT_EQ(Nests().UnNestedDinoModelsWithNestID(id).size(), id == "nest_2" ? 1u : 0u);
    }
}

// Runs the same entry twice. Both times the goods are paid out within 0.2 seconds and before any
// dialog; then the avatar stays in the first round and walks off in the second.
TEST_F(NestSceneTest, WalkingInCollectsAtOnceAndOpensTheDialogOnlyForOneWhoStays)
{
    const Vec3 zone = InnerZoneOf("nest_1");
    // A reference to the live store, so each later use reads the amount of that moment.
    const double& stored = Nests().NestModelForID("nest_1")->CurrentStorageModel.StoredCoin;
    for (const bool stays : {true, false}) {
        SCOPED_TRACE(stays);
        playtest::PutAvatar(zone.x, zone.z - 12);
        play.Wait(1s);
        Nests().IncreaseGoodsForNestID("nest_1", 500, 2);
        // The expected wallets are worked out before entering. The coins include whatever the nest
        // had earned besides the 500 just added, while for diamonds only the 2 added here are
        // expected.
        const double coins = Hub().coinManage().CurrentCoin() + stored;
        const double diamonds = Hub().diamondManager().Diamond() + 2;
        playtest::PutAvatar(zone.x, zone.z);
        play.Wait(0.2s);
        EXPECT_EQ(stored, 0);
        EXPECT_DOUBLE_EQ(Hub().coinManage().CurrentCoin(), coins);
        EXPECT_DOUBLE_EQ(Hub().diamondManager().Diamond(), diamonds);
        EXPECT_FALSE(Dialogs().DinoNestedDialogLoaded());
        if (!stays)
            playtest::PutAvatar(zone.x, zone.z - 12);
        // The wait gives true when the dialog loads and false when five seconds go by without it,
        // so comparing with `stays` covers both rounds.
        EXPECT_EQ(play.WaitUntil([] { return Dialogs().DinoNestedDialogLoaded(); }, 5s), stays);
    }
}

TEST_F(NestSceneTest, ACollectedBillboardGoesWhenDrainedAndComesBackWithTheNextPayment)
{
    const Vec3 zone = InnerZoneOf("nest_1");
    NestPresenter& nest = PresenterOf("nest_1");
    // Inactive objects are included because the board may be hidden at the time it is looked up.
    const auto& board = *nest.Self().GetInChildren<RevenueBillBord>(engine::Inactive::Include);
    // Two things must hold for the board to be seen: it regards itself as showing, and its object
    // is active.
    const auto seen = [&] { return board.IsShowing() && board.Self().IsActive(); };
    playtest::PutAvatar(zone.x, zone.z - 12);
    play.Wait(1s);
    Nests().IncreaseGoodsForNestID("nest_1", 500, 0);
    playtest::PutAvatar(zone.x, zone.z);
    // At 0.3 seconds after entering the board is still there to show the coins leaving. Another
    // 1.5 seconds later it has to be gone.
    play.Wait(0.3s);
    EXPECT_TRUE(seen());

    play.Wait(1.5s);
    EXPECT_FALSE(seen()) << "an emptied board showed 0";
    // No time passes between this payment and the check, so the board must return within the call
    // itself. The avatar is still standing in the zone.
    Nests().IncreaseGoodsForNestID("nest_1", 300, 0);
    EXPECT_TRUE(seen());
}

// Separates two things that happen at different times: the wallet gets the whole payment at once,
// and the counters on screen follow as the coins and then the diamonds arrive.
TEST_F(NestSceneTest, TheBoardShowsWhatComesInAndTheCountersRiseAsTheCoinsAndThenTheDiamondsLand)
{
    const Vec3 zone = InnerZoneOf("nest_1");
    const auto& board = *PresenterOf("nest_1").Self().GetInChildren<RevenueBillBord>(engine::Inactive::Include);
    const double& stored = Nests().NestModelForID("nest_1")->CurrentStorageModel.StoredCoin;
    const auto coins = [] { return Hub().coinManage().CurrentCoin(); };
    // In the pen, beyond the ring: its reach runs far toward the camera, and little the other way.
    playtest::PutAvatar(zone.x, zone.z + 3);
    ASSERT_TRUE(play.WaitUntil([&] { return board.IsShowing(); }, 2s));
    // As the tutorial's gift comes in while the keeper stands by.
    Nests().IncreaseGoodsForNestID("nest_1", 1000, 0);
    // A single frame is all the board gets to show the new amount.
    play.Frame();
    EXPECT_EQ(board.coinCapacityText->GetText(), KrHelper::DisplayCoin(stored));

    // Few enough for every coin to show on the counter, with what senior visitors pay.
    playtest::SetCoins(500);
    playtest::SetDiamonds(0);
    Nests().IncreaseGoodsForNestID("nest_1", 0, 12);
    const double before = coins();
    // The text is read before he enters, to be compared later with the first one seen after the
    // payment.
    const std::string shownBefore = playtest::Hands::Read("CoinPanel");
    playtest::PutAvatar(zone.x, zone.z);
    // Waiting for the wallet to rise marks the moment of the payment. Watching the counters must
    // start right here, or their first steps would be missed.
    ASSERT_TRUE(play.WaitUntil([&] { return coins() > before; }, 1s));
    const double after = coins();
    const double diamonds = Hub().diamondManager().Diamond();
    // At least 12, since other diamonds may have come with those added above.
    EXPECT_GE(diamonds, 12);
    // From the moment of the payment on.
    const Counters seen = Counters::Watch(play, 5s);
    EXPECT_EQ(seen.coins.First(), shownBefore);
    // The coins pop out, bounce and wait for a second before the first flies in.
    EXPECT_GT(seen.coins.FirstChange(), 0.9s) << "the counter rose before the coins came";
    // Nothing more reaches the wallet while the coins fly; they only move the counter.
    EXPECT_EQ(coins(), after);
    EXPECT_GT(seen.coins.Changes(), 3u) << "the counter rises coin by coin";
    EXPECT_EQ(seen.coins.Last(), KrHelper::DisplayCoin(after));
    // The diamonds fly once the coins have landed.
    EXPECT_EQ(seen.diamonds.First(), "0") << "the counter showed diamonds still on their way";
    // The first change of the diamond counter may coincide with the last one of the coins but not
    // come before it.
    EXPECT_GE(seen.diamonds.FirstChange(), seen.coins.LastChange());
    EXPECT_GT(seen.diamonds.Changes(), 2u) << "the counter rises diamond by diamond";
    EXPECT_EQ(seen.diamonds.Last(), KrHelper::DisplayCoin(diamonds));
}

// Checks one feeding by numbers: a mood of 150 rises by 60 to 210, the tip above the dinosaur
// reads the same 60, and four free feedings are left.
TEST_F(NestSceneTest, TheDaysFirstFeedRefillsTheStock)
{
    auto& actor = *ActorsOf("nest_1").at(0);
    actor.model->emotion = 150;
    EXPECT_TRUE(actor.FeedDino({}));
    play.Wait(0.3s);
    EXPECT_EQ(actor.model->emotion, 210);
    EXPECT_EQ(actor.countTipText->GetText(), "+60");
    EXPECT_EQ(DinoInteractionDialog::FeedDinoFreeTimes(), 4);
}

TEST_F(NestSceneTest, WalkingUpToADinosaurOffersToFeedIt)
{
    auto& actor = *ActorsOf("nest_1").at(0);
    // Removes the second dinosaur, so that the avatar cannot meet it on the way and be offered
    // something else.
    ActorsOf("nest_1").at(1)->Destroy();
    // The dinosaur must stand still, since the walk aims at the place noted on the next line.
    actor.StopMove(true);
    const Vec3 place = actor.Self().Position();
    // Seven units short of it, so the button has to appear through walking and not through the
    // placement.
    playtest::PutAvatar(place.x, place.z - 7);
    hands.TryWalkTo(place, 2.5f, [] { return playtest::Hands::Reachable("FeedingButton"); });
    hands.Tap("FeedingButton");
    play.Wait(0.5s);
    EXPECT_GT(actor.model->emotion, 150);
    EXPECT_FALSE(Dialogs().GetDinoInteractionDialog().IsShowing());
}

/// Two still dinosaurs of the first nest, one ahead of the avatar and one to its right, and nothing else there.
class FacingTest : public NestSceneTest {
protected:
    void SetUp() override
    {
        NestSceneTest::SetUp();
        auto actors = ActorsOf("nest_1");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the two pointers below
        // are set whenever a test uses them.
        ASSERT_GE(actors.size(), 2);
        for (std::size_t other = 2; other < actors.size(); ++other)
            actors[other]->Destroy();
        ahead = actors[0];
        right = actors[1];
        // Taken before anything moves. The avatar gets this place, and both dinosaurs are then set
        // two units from it: one along z, which is heading 0, and one along x, which is heading
        // 90.
        const Vec3 place = ahead->Self().Position();
        playtest::PutAvatar(place.x, place.z);
        for (DinoPresenter* actor : {ahead, right}) {
            actor->model->emotion = 90;
            actor->StopMove(true);
        }
        ahead->Self().SetPosition(place + Vec3(0, 0, 2));
        right->Self().SetPosition(place + Vec3(2, 0, 0));
    }

    /// Degrees about the vertical, from facing `ahead`; one look of the avatar follows.
    void Face(float heading)
    {
        // Turns him at once without steering, so his position and with it the distances stay as
        // SetUp left them.
        Hub().CharacterManager().CurrentCharacterTransform().SetEulerAngles({0, heading, 0});
        play.Wait(0.6s);
    }

    // Progress of the daily task for looking after dinosaurs. The tests compare it with an earlier
    // reading and do not assume that it starts at 0.
    static std::int64_t CareCount()
    {
        using Type = DailyTask::TaskType;
        return Hub().DailyTaskManager()->DailyTaskModel()->SingleTaskDict.at(Type::DinoInteraction).CurrentCount;
    }

    DinoPresenter* ahead = nullptr;
    DinoPresenter* right = nullptr;
};

// Turns from 0 to 90 without a pause in between where nobody is faced. Had the first dinosaur not
// been released on that turn, it would still stand when he looks away at 180.
TEST_F(FacingTest, LookingStraightFromOneDinosaurToAnotherLeavesTheFirst)
{
    Face(0);
    ASSERT_TRUE(Dialogs().GetDinoInteractionDialog().IsShowing());
    EXPECT_TRUE(ahead->richAI->isStopped);

    Face(90);
    EXPECT_TRUE(right->richAI->isStopped);
    EXPECT_TRUE(Dialogs().GetDinoInteractionDialog().IsShowing());
    Face(180);
    EXPECT_FALSE(ahead->richAI->isStopped);
    EXPECT_FALSE(Dialogs().GetDinoInteractionDialog().IsShowing());

    // The first was left, so it stops for the avatar again.
    Face(0);
    EXPECT_TRUE(ahead->richAI->isStopped);
}

// Five attempts at care, of which two count. From a start of c the expected readings are c after a
// video closed early, c + 1 after a full one, c + 1 while a stroke game runs and after it is
// closed, and c + 2 after one that is finished.
TEST_F(FacingTest, CareCountsForTheDailyTaskOnlyOnceItHasHappened)
{
    ASSERT_TRUE(Hub().DailyTaskManager() && Hub().DailyTaskManager()->DailyTaskModel());
    std::int64_t expected = CareCount();
    auto& dialog = Dialogs().GetDinoInteractionDialog();
    // Looking away and back brings the offer up anew, after which the button's handler is called
    // directly. Each attempt thus begins from the same state whatever the previous one left open.
    const auto offerAgain = [&](engine::ui::Button& button) {
        Face(180);
        Face(0);
        button.onClick();
    };
    const auto videoShows = [] { return playtest::Hands::Reachable("RewardedVideoCard/CloseButton") != nullptr; };
    // With the free feedings set to 0, the feeding button leads to the video that the next steps
    // wait for.
    DinoInteractionDialog::SetFeedDinoFreeTimes(0);
    VipBuffManager::TodayFedDinoWithoutAD();

    offerAgain(*dialog.feedingButton);
    ASSERT_TRUE(play.WaitUntil(videoShows));
    hands.Tap("RewardedVideoCard/CloseButton");
    play.Wait(1s);
    EXPECT_EQ(CareCount(), expected) << "a video closed early";
    offerAgain(*dialog.feedingButton);
    ASSERT_TRUE(play.WaitUntil(videoShows));
    // The video is left to run out by itself, for at most a minute. The other path above ends it
    // with its close button.
    EXPECT_TRUE(play.WaitUntil([&] { return !videoShows(); }, 60s));
    play.Wait(0.5s);
    // The increment is part of the comparison: one more is expected, and that becomes the baseline
    // for the checks that follow.
    EXPECT_EQ(CareCount(), ++expected) << "a video watched to its end";

    offerAgain(*dialog.strokeButton);
    play.Wait(1.1s);
    EXPECT_EQ(CareCount(), expected) << "a stroke game that has only begun";
    hands.Tap("StrokeDinoGame/CloseButton");
    play.Wait(1s);
    EXPECT_EQ(CareCount(), expected) << "a stroke game closed early";
    offerAgain(*dialog.strokeButton);
    play.Wait(1.1s);
    // Ten pats in the middle of the screen, 0.3 seconds apart, which takes three seconds in all.
    for (int pat = 0; pat < 10; ++pat) {
        play.Wait(0.3s);
        hands.TapAt(engine::ScreenSize() / 2.0f);
    }
    play.Wait(1s);
    EXPECT_FALSE(DinoPresenter::isStrokingDino());
    EXPECT_EQ(CareCount(), ++expected) << "a stroke game played to its end";
}

TEST_F(NestSceneTest, AVisitorRaisesItsPhoneForThePhotoAndLowersItAfter)
{
    const auto& visitors = NPCManager::Instance().ActiveNPCPresenters;
    engine::Object* phone = nullptr;
    ASSERT_TRUE(play.WaitUntil(
        [&] {
            for (const auto& [id, visitor] : visitors) {
                // An entry may have no visitor, and a visitor may have no phone, so both are
                // checked before the phone is asked whether it is active.
                if (visitor && visitor->npcPhonePresenter && visitor->npcPhonePresenter->Self().IsActive())
                    phone = &visitor->npcPhonePresenter->Self();
            }
            return phone != nullptr;
        },
        120s));
    // The wait ended when the phone became active, so this catches it at the start of its growth;
    // 0.2 seconds later it has its full size.
    EXPECT_LT(phone->LocalScale().x, 1) << "it grows into the hand";
    play.Wait(0.2s);
    EXPECT_EQ(phone->LocalScale(), engine::ONE);
    // The way back is watched in the same manner: first smaller but still active, then inactive
    // after another 0.2 seconds.
    ASSERT_TRUE(play.WaitUntil([&] { return phone->LocalScale().x < 1; }, 2s));
    EXPECT_TRUE(phone->IsActive()) << "it shrinks before it goes";
    play.Wait(0.2s);
    EXPECT_FALSE(phone->IsActive());
}

TEST_F(NestSceneTest, VisitorsAndTimeAwayFillTheStore)
{
    // The goods are collected first, so that an amount above 0 afterwards comes from new earnings.
    Nests().GainAllGoods(GroundPartType::Part1);
    const double& stored = Nests().NestModelForID("nest_1")->CurrentStorageModel.StoredCoin;
    ASSERT_TRUE(play.WaitUntil([&] { return stored > 0; }, 180s));

    const double before = stored;
    play.SpendInBackground(1h);
    play.Wait(3.1s);
    // Measured against the store before the pause: one hour away must bring more than ten visits'
    // worth.
    EXPECT_GT(stored, before + 10 * Nests().NestVisitPrice("nest_1"));
}

// Works out what one millisecond away earns in two rounds of different make-up and then uses that
// rate to check the later bookings. The steps build on one another through `booked`, the time of
// the last booking that the test knows of, so they cannot be reordered.
TEST_F(NestSceneTest, TimeAwayIsBookedFromTheLastBookingAndOnlyAfterAPause)
{
    // Here visitors only look, so that the store fills from time alone; and moods rest where they are.
    NPCTourManager::Instance().FindSightseeingSpots("nest_1")->NPCBehavior = [](NPCPresenter&) {};
    for (const auto& dino : Nests().NestedDinoModelsWithNestID("nest_1"))
        dino->emotion = 90;
    // Those who were watching already have paid and left by then.
    play.Wait(10s);
    double& stored = Nests().NestModelForID("nest_1")->CurrentStorageModel.StoredCoin;
    // Forces a save, because the time is read back from storage and not from the manager. It is a
    // number of milliseconds.
    const auto lastBooking = [] {
        Hub().TrySave(true);
        return SavedState::Load<std::int64_t>(NestManager::Keys::REFRESH_GOODS_TS_KEY, SavedState::Plain).value();
    };
    const auto awayThenCheck = [&](engine::Seconds away) {
        play.SpendInBackground(away);
        play.Wait(3.1s);
    };
    // The first pause only sets a known starting time; what it earned is thrown away when the
    // store is set to 0 below.
    awayThenCheck(40s);
    std::int64_t booked = lastBooking();

    // Play time before a pause counts as time away; what a millisecond earns stays the same.
    std::vector<double> perMs;
    // The first round has 5 minutes of play and 20 seconds away, the second 5 minutes away and no
    // play before it, so the gaps are at least 320,000 and 300,000 milliseconds.
    for (const auto& [played, away] : {std::pair{5min, 20s}, {0min, 5min}}) {
        stored = 0;
        play.Wait(played);
        awayThenCheck(away);
        // exchange gives back the old time and stores the new one. No game time passes between the
        // two calls, so both read the same booking: from 1,000 to 321,000 the gap is 320,000, and
        // `booked` becomes 321,000.
        const std::int64_t gap = lastBooking() - std::exchange(booked, lastBooking());
        EXPECT_GE(gap, std::chrono::milliseconds(played + away).count());
        perMs.push_back(stored / static_cast<double>(gap));
    }
    // The gates here serve more than six a minute, and the flow is capped there.
    const double offlineShare = Hub().ManagementCenterManager().OfflineGainRate();
    const double meanRate = NPCManager::Instance().NpcBasicAvgRate();
    // Six visits a minute earn a tenth of the price each second: at a price of 50 that is 5 coins
    // a second, or 0.005 a millisecond, before the two rates are applied.
    EXPECT_DOUBLE_EQ(perMs[0], offlineShare * (Nests().NestVisitPrice("nest_1") * 6 / 60 * meanRate) / 1000);
    EXPECT_NEAR(perMs[1] / perMs[0], 1, 1e-9);
    // A full store would have cut the earnings off and falsified the rate, so the last round must
    // have stayed below the capacity.
    EXPECT_LT(stored, Nests().CoinCapacityForNestModel(*Nests().NestModelForID("nest_1")));

    // A short pause books nothing and spends the booking; the next pause books all since the last booking.
    stored = 0;
    awayThenCheck(10s);
    play.Wait(1min);
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(lastBooking(), booked);
    awayThenCheck(1s);
    // The pause just made was a single second, yet the gap covers at least 71: 10 away, 60 played
    // and 1 away. The amount must fit that whole span at the rate found before.
    EXPECT_NEAR(stored / static_cast<double>(lastBooking() - booked), perMs[0], perMs[0] * 1e-9);

    // A clock that went back books nothing and starts the clock anew.
    const double kept = stored;
    // Only the clock moves back. The store must stay untouched, and the new booking time must lie
    // before the old one, so that later gaps are not measured from the future.
    play.clock.Advance(-1h);
    awayThenCheck(1s);
    EXPECT_EQ(stored, kept);
    EXPECT_LT(lastBooking(), booked);
}

} // namespace
