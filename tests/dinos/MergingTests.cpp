/*
 * Plays the merging game with a finger and checks which dinosaurs exist, and where they live,
 * afterwards. Settle fills the nest and restarts, Enter opens the game, drags merge or move
 * dinosaurs, and Leave closes it, which is when the new housing is decided. World positions are
 * turned into pixels through the main camera, so a drag depends on where the actors stand at that
 * moment. Models fetched before a restart are not reused after it; tests take them from the nest
 * again.
 */
#include "dinos/DinoTest.h"

#include "core/storage/SavedState.h"
#include "dinos/actor/DinoPresenter.h"
#include "dinos/merging/DinoMergeDialog.h"
#include "dinos/merging/DinoMergeManager.h"
#include "dinos/merging/DinoMergePlatformPresenter.h"
#include "dinos/merging/DinoUpgradeDialog.h"
#include "dinos/nests/NestManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "progression/tutorial/GuideManager.h"

#include <numeric>

namespace {

using namespace KRGame;
using namespace playtest;
using engine::Vec2;
using engine::Vec3;
using testing::UnorderedElementsAre;

constexpr auto NEST = "nest_1";
/// A dragged dinosaur hangs this far above the ground, under the finger.
constexpr Vec3 CARRIED{0, 4, 0};

Vec2 PixelOf(Vec3 point)
{
    return engine::Camera::Main()->WorldToScreen(point);
}

// Matches by model pointer, so the model must belong to the running game. A dinosaur without an
// actor raises Broken, which names the species, instead of dereferencing the end of the list.
engine::Object& ActorOf(const DinoPtr& dino)
{
    const auto actors = DinoPresenter::All();
    const auto found = std::ranges::find(actors, dino, &DinoPresenter::model);
    if (found == actors.end())
        throw Broken(dino->metaID + " has no actor");
    return (*found)->Self();
}

Vec2 PixelOf(const DinoPtr& dino)
{
    // Aims at the middle of the visible body; the actor's own position may lie at its feet, where
    // a finger could miss.
    return PixelOf(ActorOf(dino).GetInChildren<engine::SkinnedMeshRenderer>()->WorldBounds().Centre());
}

DinoMergePlatformPresenter& Platform()
{
    return *engine::Ref(engine::FindComponent<DinoMergePlatformPresenter>());
}

class MergingTest : public DinoTest {
protected:
    /// Opens the pens of the first two nests, and settles dinosaurs of these levels in the first.
    DinoList Settle(std::initializer_list<int> levels)
    {
        SetLevel(play, 7);
        OpenPlots(play, {"Ground_2_0", "Ground_2_1", "Ground_3_-1"}, true);
        // Added before the others, which is why "dino_2/1" leads the rosters expected below.
        Own("dino_2", 1, "nest_2");
        for (const int level : levels)
            Own("dino_1", level, NEST);
        play.Restart();
        openGate = TouchGate();
        // Fetched after the restart, because the pointers returned by Own belong to the game that
        // has just ended.
        return Nests().NestedDinoModelsWithNestID(NEST);
    }

    // May leave the game closed: without a possible pair it does not start, so tests that depend
    // on this check IsInMergeGame.
    void Enter(const DinoPtr& chosen = nullptr, const std::string& nestID = NEST)
    {
        DinoMergeManager::ShowMergeGame(*Nests().NestModelForID(nestID), chosen);
        play.Wait(1s);
    }

    void Leave()
    {
        hands.Tap("DinoMergeDialog/CloseButton");
        play.Wait(1s);
    }

    static DinoList OnPlatform()
    {
        DinoList dinos;
        for (const auto& actor : Platform().Dinos())
            dinos.push_back(actor->model);
        return dinos;
    }

    /// The spot of the pen that is farthest from every dinosaur.
    static Vec3 FreeSpotInNest()
    {
        // Clear of where each of them stands, and of where it is heading.
        const auto clearance = [](Vec3 point) {
            float least = std::numeric_limits<float>::max();
            for (const auto* actor : DinoPresenter::All()) {
                for (const Vec3 spot : {actor->Self().Position(), actor->richAI->Destination()})
                    least = std::min(least, glm::distance(PixelOf(spot), PixelOf(point + CARRIED)));
            }
            return least;
        };
        // The nest's own points, and the middles between them, which lie in the pen as well.
        std::vector<Vec3> spots;
        const auto points = engine::FindAllWithTag(NestManager::NestNavTag(NEST));
        for (const auto* point : points) {
            // The pairs include each point with itself, whose middle is the point, so the original
            // points are candidates too.
            for (const auto* other : points)
                spots.push_back((point->Position() + other->Position()) / 2.0f);
        }
        // Picks the spot whose nearest dinosaur is farthest away.
        return std::ranges::max(spots, {}, clearance);
    }

    // The finger ends four units above the target, so that the dinosaur hanging beneath it comes
    // down on the target itself.
    void Carry(const DinoPtr& dino, Vec3 to)
    {
        hands.Drag(PixelOf(dino), PixelOf(to + CARRIED));
        play.Wait(1s);
    }
    static std::vector<std::string> Settled() { return Described(Nests().NestedDinoModelsWithNestID(NEST)); }

    int openGate = 0;
};

TEST(MergePlatformTable, AMissingOrZeroDinoScaleIsOne)
{
    const std::vector<Vec3> three(3, engine::ONE);
    // The scale list is shorter than the names: a has 0.5, b has 0 and c has no entry. Both b and
    // c must come out as 1, since a scale of 0 would make the dinosaur vanish.
    const auto infos = *DinoMergePlatformInfoList{{"a", "b", "c"}, three, three, {0.5f, 0}}.GetDict();
    EXPECT_THAT((std::array{infos.at("a").DinoScale, infos.at("b").DinoScale, infos.at("c").DinoScale}),
                ElementsAre(0.5f, 1, 1));
    EXPECT_FALSE(DinoMergePlatformInfoList{}.GetDict());
}

TEST_F(MergingTest, TwinsBecomeOneAndEachNewLevelIsCelebratedOnce)
{
    const DinoPtr resident = Settle({1})[0];
    const DinoList homeless{Own("dino_1"), Own("dino_1"), Own("dino_1")};
    // Above the 100 that an ordinary upgrade cheers up to, so finding 150 on the merged dinosaur
    // proves that the higher mood was carried over.
    homeless[0]->emotion = 150;
    Enter();
    EXPECT_FALSE(Shows("SettingButton"));

    hands.Drag(PixelOf(homeless[0]), PixelOf(resident));
    EXPECT_EQ(resident->Level, 2);
    EXPECT_EQ(resident->emotion, 150);
    TapOnceShown("DinoUpgradeDialog/CloseButton");
    play.Wait(0.5s);
    // Makes a second level 2 of the same species. That level has been celebrated already, so no
    // dialog may open.
    hands.Drag(PixelOf(homeless[1]), PixelOf(homeless[2]));
    EXPECT_FALSE(Dialogs().DinoUpgradeDialogLoaded());
    Leave();

    EXPECT_EQ(TouchGate(), openGate);
    EXPECT_TRUE(Shows("SettingButton"));
    play.Restart();
    // Five dinosaurs less two merged away leave three. The resident keeps its place in the nest,
    // and the second pair stays homeless.
    EXPECT_THAT(Roster(), ElementsAre("dino_2/1", "dino_1/2", "dino_1/2"));
    EXPECT_THAT(Settled(), ElementsAre("dino_1/2"));
}

TEST_F(MergingTest, OnlyTheNewLookGrowlsInTheCelebration)
{
    const DinoPtr resident = Settle({1})[0];
    const DinoPtr homeless = Own("dino_1");
    Enter();
    engine::Scope watch;
    std::map<std::string, float> growled;
    std::optional<float> revealed;
    const auto listen = [&] {
        if (!Dialogs().DinoUpgradeDialogLoaded())
            return;
        const engine::Object& pedestal = *Dialogs().GetDinoUpgradeDialog().dinoPedestal;
        for (const auto* look : {"OldDino", "Dino"}) {
            // try_emplace keeps only the first moment at which each look was heard, however many
            // frames the sound lasts.
            if (const auto* model = pedestal.Find(look); model && model->Require<engine::AudioSource>().IsPlaying())
                growled.try_emplace(look, engine::RunTime());
        }
        // Notes the first frame in which the new look is active; later frames leave the time
        // alone.
        if (const auto* model = pedestal.Find("Dino"); !revealed && model && model->IsActive())
            revealed = engine::RunTime();
    };
    engine::EveryFrame(watch, listen);
    hands.Drag(PixelOf(homeless), PixelOf(resident));
    play.Wait(5s);
    ASSERT_THAT(growled, ElementsAre(testing::Key("Dino")));
    ASSERT_TRUE(revealed);
    // The growl follows the reveal by about one second, with a tenth of a second allowed for frame
    // timing.
    EXPECT_NEAR(growled["Dino"] - *revealed, 1, 0.1);
}

TEST_F(MergingTest, QuittingWhileMergingKeepsEveryDinosaurOnce)
{
    const DinoPtr resident = Settle({1})[0];
    const DinoList homeless{Own("dino_1"), Own("dino_1", 3)};
    Enter();
    hands.Drag(PixelOf(homeless[0]), PixelOf(resident));
    TapOnceShown("DinoUpgradeDialog/CloseButton");
    play.Wait(0.5s);
    // Put down in the pen but not yet housed, because that happens on leaving. The crash comes
    // first, so the level 3 must survive without a nest.
    Carry(homeless[1], FreeSpotInNest());
    CrashAndRestart();

    EXPECT_THAT(Roster(), UnorderedElementsAre("dino_2/1", "dino_1/2", "dino_1/3"));
    EXPECT_THAT(Settled(), ElementsAre("dino_1/2"));
    EXPECT_FALSE(DinoMergeManager::IsInMergeGame());
    EXPECT_TRUE(Shows("SettingButton"));
    EXPECT_EQ(TouchGate(), openGate);
}

TEST_F(MergingTest, AWrongDropSendsTheDinosaurBack)
{
    const DinoPtr top = Settle({10})[0];
    const DinoPtr otherTop = Own("dino_1", 10), low = Own("dino_1"), rare = Own("dino_101");
    Enter();
    // Two at the top level, one dino_1 at level 1 and one dino_101 offer no pair, so the game
    // refuses to open. The next dino_1 gives the low one a partner.
    ASSERT_FALSE(DinoMergeManager::IsInMergeGame());
    Own("dino_1");
    Enter();

    const auto before = Roster();
    const Vec2 outside = engine::ScreenSize() * Vec2(0.02f, 0.5f);
    // Four drops that must fail: two at the top level, two different levels, two different
    // species, and a spot off the platform. The target pixels are worked out once, before the
    // first drag, so the targets have to stay where they are.
    for (const auto& [dragged, drop] :
         {std::pair{otherTop, PixelOf(top)}, {low, PixelOf(top)}, {low, PixelOf(rare)}, {rare, outside}}) {
        const Vec3 place = ActorOf(dragged).Position();
        hands.Drag(PixelOf(dragged), drop);
        play.Wait(0.5s);
        EXPECT_LT(glm::distance(ActorOf(dragged).Position(), place), 0.1f);
    }
    EXPECT_EQ(Roster(), before);
}

TEST_F(MergingTest, ThePlatformShowsThoseWithAPartnerOrTheChosenSpeciesFirst)
{
    const DinoPtr resident = Settle({3})[0];
    for (const auto& [species, level] : {std::pair{"dino_1", 2}, {"dino_101", 1}, {"dino_2", 1}, {"dino_1", 3}})
        Own(species, level);
    Enter();
    // The level 3 has its partner in the nest and so comes first. The dino_2 does not appear at
    // all.
    EXPECT_THAT(Described(OnPlatform()), ElementsAre("dino_1/3", "dino_101/1", "dino_1/2"));
    Leave();
    Enter(resident);
    // With a chosen resident only its own species is offered, so the dino_101 drops out.
    EXPECT_THAT(Described(OnPlatform()), ElementsAre("dino_1/3", "dino_1/2"));
    Leave();
    for (int i = 0; i < 30; ++i)
        Own("dino_1");
    Enter();
    // Thirty more dinosaurs exceed the platform's positions, so exactly as many are shown as there
    // are positions.
    EXPECT_EQ(std::ssize(OnPlatform()), Platform().positionContainer->ChildCount());
}

TEST_F(MergingTest, LeavingSettlesTheHighestThatFitAndEvictsThoseOnThePlatform)
{
    const DinoList residents = Settle({1, 1, 2});
    const int places = Nests().DinoPlaceCurrentCount(NEST);
    ASSERT_EQ(places, 4);
    // Each stands where its wandering took it. The one to be evicted goes alone to one end of the pen, so that the
    // finger takes no other, and its mates to the other end, so that the newcomers find room.
    auto spots = engine::FindAllWithTag(NestManager::NestNavTag(NEST));
    std::ranges::sort(spots, {}, [](const engine::Object* spot) { return spot->Position().x; });
    // The spots are sorted by x, so the two mates go to the highest end and the one to be evicted
    // to the lowest.
    ActorOf(residents[0]).SetPosition(spots.end()[-1]->Position());
    ActorOf(residents[1]).SetPosition(spots.end()[-2]->Position());
    ActorOf(residents[2]).SetPosition(spots.front()->Position());
    const DinoList newcomers{Own("dino_1", 4), Own("dino_1", 6), Own("dino_1", 5)};
    Enter();
    Carry(residents[2], Platform().positionContainer->Child(9).Position());
    for (const DinoPtr& dino : newcomers)
        Carry(dino, FreeSpotInNest());
    Leave();
    // Evicting the level 2 leaves two residents in four places. The newcomers of levels 6 and 5
    // take the two free ones, and the level 4 remains homeless but stays in the roster, which
    // still counts seven.
    EXPECT_THAT(Settled(), UnorderedElementsAre("dino_1/1", "dino_1/1", "dino_1/6", "dino_1/5"));
    EXPECT_EQ(Roster().size(), 7u);
    play.Wait(15s);
    EXPECT_EQ(TouchGate(), openGate);
}

TEST_F(MergingTest, TheTutorialPointsAtThePairAndRehousesNobody)
{
    constexpr auto STEP = GuideManager::Guide::Tutorial_Guide_Dino_Merge;
    OpenPlots(play, {"Ground_2_0"}, true);
    Own("dino_1", 1, NEST);
    Own("dino_1");
    Hub().TrySave(true);
    // Marks the steps from 1 up to the one before STEP as done, so that the next start resumes at
    // STEP.
    std::vector<int> finished(static_cast<int>(STEP) - 1);
    std::iota(finished.begin(), finished.end(), 1);
    // Written after TrySave and committed before the kill, so no later save in this test can
    // replace the list before it is loaded.
    SavedState::Save(GuideManager::Keys::FINISHED_GUIDE_SAVED_KEY, finished, SavedState::Plain);
    engine::Prefs().Commit();
    play.Kill();
    play.Start();
    ASSERT_EQ(Hub().GuideManager().CurrentGuideID(), STEP);

    Enter();
    const DinoPtr resident = Nests().NestedDinoModelsWithNestID(NEST).at(0);
    const auto pointsAtResident = [&] {
        const auto hand = engine::ui::ScreenPositionOf(*Dialogs().GetDinoMergeDialog().guiderHand);
        // The hand may have no screen position yet, which counts as not pointing. Otherwise it
        // must be within five pixels of the resident.
        return hand && glm::distance(*hand, PixelOf(ActorOf(resident).Position())) < 5;
    };
    EXPECT_TRUE(play.WaitUntil(pointsAtResident));
    Carry(resident, Platform().positionContainer->Child(9).Position());
    ASSERT_TRUE(ActorOf(resident).Require<DinoPresenter>().IsOnMergePlatform());
    Leave();
    // Outside the tutorial, a resident left on the platform is evicted. During this step it must
    // still live in its nest.
    EXPECT_THAT(Settled(), ElementsAre("dino_1/1"));
}

TEST_F(MergingTest, AnotherNestsDinosaurIsHiddenAndLeftAlone)
{
    Settle({1, 1});
    const DinoPtr neighbour = Nests().NestedDinoModelsWithNestID("nest_2").at(0);
    Enter();
    EXPECT_EQ(ActorOf(neighbour).LocalScale().x, 0);
    // Stands the hidden neighbour right on the platform, where a rule that went by position alone
    // would evict it.
    ActorOf(neighbour).SetPosition(Platform().Self().Position());
    DinoMergeManager::ExitMergeGame();
    EXPECT_EQ(neighbour->nestedID, "nest_2");
    EXPECT_EQ(ActorOf(neighbour).LocalScale(), engine::ONE);
}

TEST_F(MergingTest, ASecondFingerOrAnExitDuringADragStrandsNobody)
{
    const DinoPtr resident = Settle({1})[0];
    const DinoPtr twin = Own("dino_1");
    Enter();
    const Vec3 home = ActorOf(resident).Position(), twinsPlace = ActorOf(twin).Position();
    const Vec2 outside = engine::ScreenSize() * Vec2(0.02f, 0.9f);
    auto& input = engine::GetInput();
    input.Press(0, PixelOf(resident));
    // Each touch gets a frame of its own, so that the game sees the first drag under way before
    // the second finger lands.
    play.Frame();
    input.Press(1, PixelOf(twin));
    play.Frame();
    input.Move(0, outside);
    play.Frame();
    EXPECT_LT(glm::distance(ActorOf(twin).Position(), twinsPlace), 0.1f);
    Dialogs().GetDinoMergeDialog().closeButton->onClick();
    // No frame runs between the click and this check, so closing must itself put the dragged
    // dinosaur back, with the finger still down.
    EXPECT_LT(glm::distance(ActorOf(resident).Position(), home), 0.1f);
    input.CancelAll();
    play.Wait(1s);

    Enter();
    // A second visit shows that no half-finished drag is left over. The twin is now the one
    // dropped on, so it is the one that gains the level.
    hands.Drag(PixelOf(resident), PixelOf(twin));
    EXPECT_EQ(twin->Level, 2);
}

TEST_F(MergingTest, EveryNestShowsItsDinosaursAndItsPlatformWithinReach)
{
    FullPark(play);
    for (const NestModel* nest : Nests().UnlockedNestModels()) {
        SCOPED_TRACE(nest->nestID);
        const DinoPtr resident = Nests().NestedDinoModelsWithNestID(nest->nestID).at(0);
        const DinoPtr twin = Own(resident->metaID);
        // Marks level 2 of this species as already celebrated, using a spare dinosaur, so that no
        // dialog covers the nest after the merge below.
        Hub().DinoManager().SetDinoUpgradeDialogShowed(*Own(resident->metaID, 2));
        Enter(nullptr, nest->nestID);
        for (const Vec2 pixel : {PixelOf(resident), PixelOf(twin)})
            EXPECT_EQ(pixel, glm::clamp(pixel, Vec2(0), engine::ScreenSize()));
        hands.Drag(PixelOf(twin), PixelOf(resident));
        EXPECT_THAT(Described(Nests().NestedDinoModelsWithNestID(nest->nestID)), Contains(resident->metaID + "/2"));
        Leave();
    }
}

} // namespace
