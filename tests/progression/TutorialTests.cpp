/*
 * Drives the tutorial, and the hints that follow it, through a running game. The tests bring about
 * a state with levels, buildings, plots and a stored list of finished steps, let frames pass, and
 * then read the current step, the arrow, the tip or the screen. A level that must outlast a
 * restart is set before it, because the restart saves the game and then replaces only the list.
 * Steps and arrow act as frames pass, so waits stand between a change and its check. Several tests
 * send the one arrow to different places in turn, to show which request gives way to which.
 */
#include "core/Tags.h"
#include "core/dialogs/DialogManager.h"
#include "core/events/NotificationCenter.h"
#include "dinos/nests/DinoNestedDialog.h"
#include "dinos/roster/DinoManager.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Ui.h"
#include "park/constructions/ConstructionManager.h"
#include "park/ground/GroundItemPresenter.h"
#include "park/ground/GroundManager.h"
#include "park/ground/GroundObjManager.h"
#include "playtest/player/Player.h"
#include "playtest/player/Tutorial.h"
#include "progression/navigation/ArrowGuiderPresenter.h"
#include "progression/navigation/ArrowNavigationHelper.h"
#include "progression/navigation/ArrowNavigationPointPresenter.h"
#include "progression/navigation/WayAhead.h"
#include "progression/tutorial/GuideManager.h"
#include "services/analytics/LogEvent.h"
#include "services/analytics/LogManager.h"
#include "support/Seen.h"

#include "support/MoneyTest.h"

namespace {

using namespace KRGame;
using namespace playtest;
using Guide = GuideManager::Guide;

using Tutorial = MoneyTest;

// Gives the list as it was last saved, not as the game holds it now, so the tests call
// TrySave(true) before they read it.
std::string FinishedSteps()
{
    return engine::Prefs().GetString(GuideManager::Keys::FINISHED_GUIDE_SAVED_KEY);
}

/// Starts the game again as if the steps in `finished`, a stored list, had been done before.
void RestartWithFinishedSteps(Playthrough& play, std::string_view finished)
{
    // Saving comes first: it keeps the level, buildings and plots for the next start, and it also
    // writes the game's own list of steps, which would replace `finished` if it ran after the line
    // below.
    Hub().TrySave(true);
    engine::Prefs().SetString(GuideManager::Keys::FINISHED_GUIDE_SAVED_KEY, finished);
    engine::Prefs().Commit();
    play.Kill();
    play.Start();
}

/// The pointing hands that a player sees now, by their paths.
std::vector<std::string> HandsInSight()
{
    // Serves as the limit for both opacity and scale, so a hand that is fading out or shrinking
    // away no longer counts once it is at or below a twentieth.
    constexpr float FAINT = 0.05f;
    const auto opacity = [](const engine::Object& object) {
        float alpha = 1;
        // Groups fade all that lies under them, so their alphas multiply up to the root: a hand in
        // a group at 0.2 inside another at 0.2 has 0.04 and counts as unseen, though neither group
        // is below the limit alone.
        for (const engine::Object* at = &object; at; at = at->Parent()) {
            if (const auto* group = at->Get<engine::ui::CanvasGroup>())
                alpha *= group->Alpha();
        }
        return alpha;
    };
    std::vector<std::string> seen;
    for (const auto* image : engine::SceneTree().GetAllInChildren<engine::ui::Image>(engine::Inactive::Skip)) {
        const auto& sprite = image->GetSprite();
        // A hand is known by the end of its sprite's name, and an image without a sprite is passed
        // over before its name is read. The image's own alpha is multiplied in here, since the
        // walk above takes in the groups alone.
        if (sprite && sprite->Name().ends_with("Hand") && image->Alpha() * opacity(image->Self()) > FAINT &&
            image->Self().WorldScale().x > FAINT)
            seen.push_back(image->Self().Path());
    }
    return seen;
}

TEST_F(Tutorial, ItCanBeFollowedToItsEndWithARestartAfterEveryStepWithOneHandAtATime)
{
    // Counts the offending frames by the hands' paths and the step at that time, so that a failure
    // prints which hands met, where in the tutorial and for how long. An empty map means that no
    // frame had two.
    std::map<std::string, int> framesWithTwoHands;
    play.onFrame.Add(scope, [&] {
        if (const auto seen = HandsInSight(); seen.size() > 1)
            ++framesWithTwoHands[fmt::format("{} at {}", fmt::join(seen, " and "),
                                             engine::NameOf(Hub().GuideManager().CurrentGuideID()))];
    });
    PlayTutorial(play, true);
    EXPECT_THAT(framesWithTwoHands, testing::IsEmpty());
    EXPECT_TRUE(Hub().GuideManager().IsBeginnerGuideFinished());
    // The list must hold a dinosaur before front() may be called on it, hence an assertion that
    // ends the test.
    ASSERT_FALSE(Hub().DinoManager().UnlockedDinoModels().empty());
    EXPECT_EQ(Hub().DinoManager().UnlockedDinoModels().front()->Level, 2);
}

TEST_F(Tutorial, EachStepsArrowLeadsToItsPlaceByShortDrags)
{
    PlayTutorial(play, false, true);
    EXPECT_TRUE(Hub().GuideManager().IsBeginnerGuideFinished());
}

TEST_F(Tutorial, TheFirstMissionsTracesLeadToTheirPlacesByShortDrags)
{
    const std::array traced{"Constructions_1_damen1", "Constructions_3_matou1", "Constructions_3_dian1"};
    Build(play, {traced.begin(), traced.end()});
    SetLevel(play, GuideManager::beginnerLevel);
    RestartWithFinishedSteps(play, "[1,2,3,4,5,6,7,8,9,10,11,13,14,15,16,17]");
    // From where the tutorial ends, each to the next, as the missions come.
    PutAvatar(-1.94f, 34.16f);
    Player player(play);
    for (const std::string id : traced) {
        const engine::Object* ring = Constructions().InteractionTriggerForItemModel(*Constructions().ItemModel(id));
        // Without a ring there is no place to walk to and the pointer below could not be followed,
        // so the test stops here and names the construction.
        ASSERT_TRUE(ring) << id;
        ArrowNavigationHelper::TryGuideToMainTaskPosition(ring->Position());
        play.Wait(0.3s);
        player.FollowArrow(ring->Position(), 1.5f);
        EXPECT_LT(LevelDistance(Hands::AvatarPosition(), ring->Position()), 1.5f) << id;
        // The trace is taken back before the next is asked for, so that each walk follows an arrow
        // of its own.
        ArrowNavigationHelper::TryDismissGuideToMainTask();
        player.ClearScreen();
    }
}

TEST_F(Tutorial, TheHintToBuyMoreLeadsToTheBoardOnWhichTheCheapestPlotIsSold)
{
    // One level short of beginnerLevel, because reaching that level removes the hint that this
    // test follows.
    SetLevel(play, GuideManager::beginnerLevel - 1);
    RestartWithFinishedSteps(play, "[1,2,3,4,5,6,7,8,9,10,11,13,14,15,16]");
    // Off to the side, whence the middle of the plot beyond lies past the end of the wall's board.
    PutAvatar(6, 2);
    play.Wait(1.5s);
    ASSERT_EQ(Hub().GuideManager().CurrentGuideID(), Guide::Normal_Guide_Beginner_Protection);
    const engine::Vec3 board = Hub()
                                   .groundObjManage()
                                   .GroundItemPresenterForGID("Ground_0_0")
                                   ->PriceBoardTriggerForName(GroundSide::Up)
                                   .Position();
    // Where the arrow leads him, until the plot is bought: to the board itself, never on to the plot behind its wall.
    const std::string plot = Hub().groundManager().LeastCostLockingGroundItemModel()->GroundID;
    std::vector<engine::Vec3> ends;
    // Notes the arrow's end in each frame while the plot is still locked. Once it is bought, the
    // arrow may rightly lead elsewhere, so later frames are left out.
    play.onFrame.Add(scope, [&] {
        if (!Hub().groundManager().IsGroundUnlocked(plot) && ArrowGuiderPresenter::Find()->IsShowing())
            ends.push_back(ArrowGuiderPresenter::Find()->arrowGuiderCollider->Position());
    });
    Player(play).FollowArrow(board, 1.5f);
    EXPECT_LT(LevelDistance(Hands::AvatarPosition(), board), 1.5f);
    // Guards the back() below, which must not be called on an empty vector, and shows that the
    // arrow was up at all.
    ASSERT_FALSE(ends.empty());
    // The walk may end 1.5 short of the board, but the arrow's own end must lie within 0.1 of it,
    // which is close enough to tell the board from the plot behind.
    EXPECT_LT(LevelDistance(ends.back(), board), 0.1f)
        << "the arrow led on to " << ends.back().x << ", " << ends.back().z;
}

TEST_F(Tutorial, TheHintsArrowLeadsOutOfANewPenToItsPlaceByShortDrags)
{
    // The first nest's pen, just built over both of its plots, and the fences that he hops on the way out.
    constexpr engine::Vec2 PEN_LOW{1.5f, 34.6f}, PEN_HIGH{25.5f, 43.6f};
    // The corners are flat, so their y is compared with the world's z. The spot (12.5, 40.5) is
    // inside, as 12.5 lies between 1.5 and 25.5, and 40.5 between 34.6 and 43.6.
    const auto inPen = [&](engine::Vec3 at) {
        return at.x > PEN_LOW.x && at.x < PEN_HIGH.x && at.z > PEN_LOW.y && at.z < PEN_HIGH.y;
    };
    Build(play, {"Constructions_1_damen1"});
    OpenPlots(play, {"Ground_2_0", "Ground_2_1"}, true);
    SetLevel(play, GuideManager::beginnerLevel - 1);
    RestartWithFinishedSteps(play, "[1,2,3,4,5,6,7,8,9,10,11,13,14,15,16]");
    // By its west fence, in its middle, and in its far corner by the sea.
    for (const engine::Vec2 spot : {engine::Vec2{2.5f, 38}, engine::Vec2{12.5f, 40.5f}, engine::Vec2{24.5f, 42.5f}}) {
        PutAvatar(spot.x, spot.y);
        play.Wait(1.5s);
        // These assertions keep the walk meaningful: he must start inside the pen, with the hint
        // active and its place outside, or reaching the place would not prove that the arrow leads
        // out.
        ASSERT_TRUE(inPen(Hands::AvatarPosition()));
        ASSERT_EQ(Hub().GuideManager().CurrentGuideID(), Guide::Normal_Guide_Beginner_Protection);
        const engine::Vec3 place = Hub().GuideManager().CurrentGuiderModel()->Position().value();
        ASSERT_FALSE(inPen(place));
        Player(play).FollowArrow(place, 1.5f);
        EXPECT_LT(LevelDistance(Hands::AvatarPosition(), place), 1.5f) << spot.x << ", " << spot.y;
    }
}

/// Out at sea beyond the wharf, where no way leads: the search covers all the floor that he can reach.
constexpr engine::Vec3 OUT_AT_SEA{0, 3, -60};

TEST_F(Tutorial, AHintsWayComesOutTheSameHoweverItIsSharedOutOverFrames)
{
    play.Wait(1.5s);
    const engine::Vec3 from = Hands::AvatarPosition();
    const engine::Vec3 board = Hub()
                                   .groundObjManage()
                                   .GroundItemPresenterForGID("Ground_0_0")
                                   ->PriceBoardTriggerForName(GroundSide::Up)
                                   .Position();
    // Beyond the wall's board, round the flower bed, and nowhere.
    for (const engine::Vec3 place : {board, engine::Vec3(6, 3, 20), OUT_AT_SEA}) {
        // The yardstick: one call with the largest possible share works out the whole way at once,
        // and each shared search below must agree with it.
        WayAhead whole(from, place);
        const auto aim = whole.Advance(std::numeric_limits<int>::max());
        // An answer means that the search is over, not that a way was found. The place at sea
        // gives an aim here too, although its Way() is empty.
        ASSERT_TRUE(aim.has_value());
        for (const int share : {1, 7, WayAhead::SHARE_PER_FRAME}) {
            WayAhead shared(from, place);
            // Starts at 1 because the loop adds one only after a call without an answer. If the
            // third call is the first to answer, two have failed and the count is 3.
            int calls = 1;
            // The bound ends the test if a search never finishes, instead of letting it hang.
            for (; !shared.Advance(share); ++calls)
                ASSERT_LT(calls, 1'000'000);
            // Asking once more after the end must give the same aim again, so a finished search
            // can be queried freely.
            EXPECT_EQ(shared.Advance(), aim) << place.x << ", " << place.z << " by " << share;
            EXPECT_EQ(shared.Search().Way(), whole.Search().Way()) << place.x << ", " << place.z << " by " << share;
            // With a share of 1 a call may not get through more than one step, so there must be
            // more calls than steps searched. Ways settled with at most one step are exempt,
            // having nothing to spread.
            if (share == 1 && whole.Search().Searched() > 1)
                EXPECT_GT(calls, whole.Search().Searched()) << place.x << ", " << place.z;
        }
    }
    WayAhead nowhere(from, OUT_AT_SEA);
    // The answer itself is not needed here; the call just runs the search to its end, so that its
    // way and its size can be read.
    nowhere.Advance(std::numeric_limits<int>::max());
    EXPECT_FALSE(nowhere.Search().Way().has_value());
    EXPECT_GT(nowhere.Search().Searched(), 10 * WayAhead::SHARE_PER_FRAME) << "it takes many frames";
}

TEST_F(Tutorial, AHintsArrowWhoseWayTakesFramesShowsOnceItIsKnownAndNotOnceTheHintIsDismissed)
{
    // Past the hints, so that only these requests move the arrow.
    SetLevel(play, GuideManager::beginnerLevel);
    play.Wait(1.5s);
    const auto& arrow = *ArrowGuiderPresenter::Find();
    ASSERT_FALSE(arrow.IsShowing());
    // Returns how many frames ran before the arrow showed: 0 if it is up already, and 20,000 if it
    // never comes, which keeps a failure from hanging. `eachFrame` runs before its frame, so a
    // request made in it is seen by that same frame.
    const auto framesToShow = [&](const std::function<void()>& eachFrame) {
        constexpr int NEVER = 20'000;
        int frames = 0;
        for (; frames < NEVER && !arrow.IsShowing(); ++frames) {
            eachFrame();
            play.Frame();
        }
        return frames;
    };

    ArrowNavigationHelper::TryPassiveGuideOnTheWayTo(OUT_AT_SEA);
    const int shown = framesToShow([] {});
    EXPECT_GT(shown, 10) << "the search is long";
    EXPECT_EQ(arrow.arrowGuiderCollider->Position(), OUT_AT_SEA) << "nowhere to lead, it points straight there";

    // Asked for again in every frame, as the hint asks in every second, it goes on rather than starting again.
    ArrowNavigationHelper::TryDismissPassiveGuide();
    EXPECT_FALSE(arrow.IsShowing());
    // The repeated requests may cost one frame more than the single one did. If each began the
    // search anew, the arrow would never show and the count would run up to 20,000.
    EXPECT_LE(framesToShow([] { ArrowNavigationHelper::TryPassiveGuideOnTheWayTo(OUT_AT_SEA); }), shown + 1);

    // A hint that ends while its way is being worked out leaves no arrow behind.
    ArrowNavigationHelper::TryDismissPassiveGuide();
    ArrowNavigationHelper::TryPassiveGuideOnTheWayTo(OUT_AT_SEA);
    play.Frame();
    ArrowNavigationHelper::TryDismissPassiveGuide();
    // Twice the frames that the full search took, so a search that had gone on in secret would
    // have ended and shown its arrow by now.
    for (int frame = 0; frame < 2 * shown; ++frame)
        play.Frame();
    EXPECT_FALSE(arrow.IsShowing());
    // Nor does one that a lesson or the player takes the arrow from.
    ArrowNavigationHelper::TryPassiveGuideOnTheWayTo(OUT_AT_SEA);
    const engine::Vec3 lesson = Hands::AvatarPosition() + engine::Vec3(3, 0, 3);
    ArrowNavigationHelper::TryForceGuideToPosition(lesson);
    for (int frame = 0; frame < 2 * shown; ++frame)
        play.Frame();
    // The abandoned search has had time to end, and its result must not pull the arrow from the
    // lesson's place out to sea.
    EXPECT_EQ(arrow.arrowGuiderCollider->Position(), lesson);
}

TEST_F(Tutorial, AnEggThatIsLeftUnbrokenKeepsItsStepOpen)
{
    Build(play, {"Constructions_1_damen1"});
    OpenPlots(play, {"Ground_2_0"});
    // Building the gate and opening the plot has met the steps before this one, so the test can
    // begin at the dig site without playing them.
    ASSERT_EQ(Hub().GuideManager().CurrentGuideID(), Guide::Beginner_Guide_Relic);
    Player player(play);
    player.Enter(DigSites().at(0));
    Await("SmashEggGame/CloseButton");
    play.Wait(3s);
    // Leaves the game with the egg whole. Merely having entered the dig site must not finish the
    // step; only the dig further down does.
    hands.Tap("SmashEggGame/CloseButton");
    EXPECT_EQ(Hub().GuideManager().CurrentGuideID(), Guide::Beginner_Guide_Relic);

    player.Dig(DigSites().at(0));
    play.Wait(1.1s);
    EXPECT_EQ(Hub().GuideManager().CurrentGuideID(), Guide::Beginner_Guide_Nest_1_1);
    EXPECT_EQ(Hub().DinoManager().UnlockedDinoModels().size(), 1);
}

TEST_F(Tutorial, TheLastTipFadesWhenTheGuideEnds)
{
    // Reaching beginnerLevel is enough to finish the guide, though none of its steps has been
    // played.
    SetLevel(play, GuideManager::beginnerLevel);
    play.Wait(3s);
    EXPECT_TRUE(Hub().GuideManager().IsAllGuideFinished());
    EXPECT_EQ(hands.Read("GuiderText"), "");
}

TEST_F(Tutorial, TheMergeLessonIsDroppedUnseenWhenAMergedDinosaurIsOwnedAlready)
{
    // The list ends just before 14, the number of the merge lesson, so that lesson is the next one
    // open when the game starts.
    RestartWithFinishedSteps(play, "[1,2,3,4,5,6,7,8,9,10,11,13]");
    const auto dino = Hub().DinoManager().GenDinoModel("dino_1");
    // Level 2 stands for a dinosaur that has been merged, which makes the lesson pointless.
    dino->Level = 2;
    ASSERT_TRUE(Hub().DinoManager().UnlockDino(dino));
    // The current step is noted once a second, as the removal alone would not tell whether the
    // lesson had been on show before it was dropped.
    std::set<Guide> seen;
    for (int second = 0; second < 3; ++second) {
        play.Wait(1s);
        seen.insert(Hub().GuideManager().CurrentGuideID());
    }
    EXPECT_TRUE(Hub().GuideManager().IsGuideRemoved(Guide::Tutorial_Guide_Dino_Merge));
    EXPECT_FALSE(seen.contains(Guide::Tutorial_Guide_Dino_Merge));
    Hub().TrySave(true);
    // A removed step is stored like a finished one: 14 joins the list, so the lesson stays away
    // after the next start.
    EXPECT_EQ(FinishedSteps(), "[1,2,3,4,5,6,7,8,9,10,11,13,14]");
}

TEST_F(Tutorial, TheLastHintsTipFadesWhenLevelSevenRemovesIt)
{
    SetLevel(play, GuideManager::beginnerLevel - 1);
    RestartWithFinishedSteps(play, "[1,2,3,4,5,6,7,8,9,10,11,13,14]");
    play.Wait(1.5s);
    ASSERT_EQ(Hub().GuideManager().CurrentGuideID(), Guide::Normal_Guide_Beginner_Protection);
    // The tip must be there first, or its absence at the end would prove nothing.
    EXPECT_NE(hands.Read("GuiderText"), "");

    // The level rises while the hint is showing, from beginnerLevel - 1 to beginnerLevel, rather
    // than before a start.
    GainLevel();
    play.Wait(3s);
    EXPECT_TRUE(Hub().GuideManager().IsAllGuideFinished());
    EXPECT_EQ(hands.Read("GuiderText"), "");
}

} // namespace

namespace {

TEST_F(Tutorial, FinishedStepsAreStoredAsTheirNumbersAndUnknownOnesIgnored)
{
    play.Wait(1.5s);
    Hub().TrySave(true);
    EXPECT_EQ(FinishedSteps(), "[]");
    EXPECT_EQ(Hub().GuideManager().CurrentGuideID(), Guide::Beginner_Guide_Ground_1_0);

    // Each row holds the stored text, the step that follows from it and the list that is saved
    // again. In the first, 12 and 99 are dropped and 1 to 3 stay, so the relic is next. Text that
    // is no list counts as an empty one, and the tutorial begins at its first step.
    for (const auto& [stored, current, saved] :
         {std::tuple{"[1,2,3,12,99]", Guide::Beginner_Guide_Relic, "[1,2,3]"},
          {"[1,2,3,4,5,6,7,8,9,10,11,13]", Guide::Normal_Guide_Beginner_Protection, "[1,2,3,4,5,6,7,8,9,10,11,13]"},
          {"not a list", Guide::Beginner_Guide_Ground_1_0, "[]"}}) {
        engine::Prefs().SetString(GuideManager::Keys::FINISHED_GUIDE_SAVED_KEY, stored);
        engine::Prefs().Commit();
        play.Kill();
        play.Start();
        // Relies on the order of the enum: steps after Beginner_Guide_Decoration_Cons come after
        // the beginning, so of these rows only the one with the hint expects it to be over.
        const bool beginnerOver = current > Guide::Beginner_Guide_Decoration_Cons;
        EXPECT_EQ(Hub().GuideManager().IsBeginnerGuideFinished(), beginnerOver) << stored;
        // Whether the beginning is over is known right after the start, but the current step is
        // read only after a wait, when it has been chosen.
        play.Wait(1.5s);
        EXPECT_EQ(Hub().GuideManager().CurrentGuideID(), current) << stored;
        Hub().TrySave(true);
        EXPECT_EQ(FinishedSteps(), saved) << stored;
    }
}

TEST_F(Tutorial, StepsMetTogetherAreReportedInTheirOrder)
{
    // Picks the tutorial's progress out of the log's queue and keeps the queue's order, which is
    // what the test is about. Records without extra values are skipped, as there would be nothing
    // to read from them.
    const auto reports = [] {
        std::vector<std::pair<std::string, std::string>> progress;
        for (const auto& record : LogManager::Queue()) {
            if (record.event == "game_progress" && record.label == "beginner_guide" && record.extra)
                progress.emplace_back(record.extra->ValueOr("guide").Text(), record.extra->ValueOr("progress").Text());
        }
        return progress;
    };
    play.Wait(1.5s);
    EXPECT_THAT(reports(), testing::IsEmpty());
    // Building the gate meets the first two steps at once, and both must still be reported, the
    // earlier one first.
    Build(play, {"Constructions_1_damen1"});
    play.Wait(1.5s);
    EXPECT_EQ(Hub().GuideManager().CurrentGuideID(), Guide::Beginner_Guide_Ground_2_0);
    // The expected text is made from a float by the same conversion as a logged value, so that
    // rounding and the number of digits cannot make them differ.
    const std::string oneEleventh = sdk::Value(1.0f / 11).Text();
    const std::string twoElevenths = sdk::Value(2.0f / 11).Text();
    EXPECT_THAT(reports(), testing::ElementsAre(std::pair("Beginner_Guide_Ground_1_0", oneEleventh),
                                                std::pair("Beginner_Guide_Gate_1", twoElevenths)));
}

TEST_F(Tutorial, ANestsPointLeadsOnlyAfterTheBeginningAndUntilTheAvatarGetsThere)
{
    const auto arrowAt = [] { return ArrowGuiderPresenter::Find()->arrowGuiderCollider->Position(); };
    play.Wait(1.5s);
    ArrowNavigationHelper::GuideToNest("nest_1");
    play.Wait(0.6s);
    // The beginning is not over, so the request for the nest is ignored and the arrow stays at the
    // current step's place.
    EXPECT_EQ(arrowAt(), engine::Vec3(0, 3, 9.53f));

    FullPark(play);
    int arrivals = 0;
    Bus().AddObserver(scope, EventName::GuideFinishForNestOrResearchCenter, [&] { ++arrivals; });
    engine::Vec3 point{};
    for (const engine::Object* object : engine::FindAllWithTag(Tags::ArrowNavigationPoint)) {
        if (object->Require<ArrowNavigationPointPresenter>().navigationPointID == "anp_nest_1")
            point = object->Position();
    }
    ArrowNavigationHelper::GuideToNest("nest_1");
    // Just longer than the half second for which a point looks for its target.
    play.Wait(0.6s);
    EXPECT_TRUE(ArrowGuiderPresenter::Find()->IsShowing());
    EXPECT_EQ(arrowAt(), point);
    // A hint's request is passive and gives way: while the nest's point holds the arrow, it stays
    // where it is.
    ArrowNavigationHelper::TryPassiveGuideToPosition({1, 3, 1});
    play.Wait(0.1s);
    EXPECT_EQ(arrowAt(), point);

    // Arriving hides the arrow, sends the notice once and lets go of the arrow, which is why the
    // same passive request succeeds below.
    PutAvatar(point.x, point.z);
    play.Wait(0.3s);
    EXPECT_FALSE(ArrowGuiderPresenter::Find()->IsShowing());
    EXPECT_EQ(arrivals, 1);
    ArrowNavigationHelper::TryPassiveGuideToPosition({1, 3, 1});
    play.Wait(0.1s);
    EXPECT_EQ(arrowAt(), engine::Vec3(1, 3, 1));
}

TEST_F(Tutorial, ANestThatTheArrowIsSentToWhileTheAvatarStandsOnItsRingOpensAtOnce)
{
    FullPark(play);
    engine::Vec3 ring{};
    for (const engine::Object* object : engine::FindAllWithTag(Tags::ArrowNavigationPoint)) {
        if (object->Require<ArrowNavigationPointPresenter>().navigationPointID == "anp_nest_1")
            ring = object->Position();
    }
    PutAvatar(ring.x, ring.z);
    // Whether the dialog is loaded is asked first, so it is not fetched before it has ever been
    // opened.
    const auto isOpen = [] {
        return Dialogs().DinoNestedDialogLoaded() && Dialogs().GetDinoNestedDialog()->IsShowing();
    };
    // Standing on the ring opens the nest by itself the first time. The test needs this, for the
    // case in question is a nest that was closed again without his stepping off.
    ASSERT_TRUE(play.WaitUntil(isOpen, 3s));
    // He closes the nest's dialog and stays on the ring; then a dinosaur's "Move in" sends the arrow to this nest.
    Dialogs().GetDinoNestedDialog()->Dismiss();
    play.Wait(1s);
    ASSERT_FALSE(isOpen());
    ArrowNavigationHelper::GuideToNest("nest_1");
    // The point looks for its target for half a second, and then the nest acts within another half.
    play.Wait(1s);
    EXPECT_TRUE(isOpen());
    EXPECT_FALSE(ArrowGuiderPresenter::Find()->IsShowing()) << "the arrow points at the ring that he stands on";
    ArrowNavigationHelper::TryPassiveGuideToPosition({1, 3, 1});
    play.Wait(0.1s);
    EXPECT_EQ(ArrowGuiderPresenter::Find()->arrowGuiderCollider->Position(), engine::Vec3(1, 3, 1))
        << "the nest's point still holds the arrow";
}

/// The nearest point at which a ray from `from` along `way` meets the model's triangles.
std::optional<engine::Vec3> SurfaceAlong(const engine::MeshRenderer& model, engine::Vec3 from, engine::Vec3 way)
{
    std::optional<float> nearest;
    for (const engine::MeshPart& part : model.GetMesh()->parts) {
        const auto vertices = part.Vertices();
        const auto indices = part.Indices();
        // Three indices make a triangle, and one or two left over at the end are ignored.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const auto corner = [&](std::size_t k) {
                // The vertices are in the model's own space and the ray is in the world's, so each
                // corner is moved into the world first.
                return model.Self().TransformPoint(vertices[indices[i + k]].position);
            };
            // For a ray from (0.25, 0.25, 0) along z and corners (0, 0, 5), (1, 0, 5), (0, 1, 5),
            // `facing` is -1, u and v are 0.25 and `distance` is 5, so the ray meets the triangle
            // at (0.25, 0.25, 5).
            const engine::Vec3 a = corner(0), ab = corner(1) - a, ac = corner(2) - a;
            const engine::Vec3 across = glm::cross(way, ac);
            const float facing = glm::dot(ab, across);
            // The ray runs along the triangle's plane, or the triangle has no area, and the
            // divisions below would blow up. The sign is not checked, so triangles count from
            // either side.
            if (std::abs(facing) < 1e-9f)
                continue;
            const engine::Vec3 toStart = from - a;
            const float u = glm::dot(toStart, across) / facing;
            const engine::Vec3 up = glm::cross(toStart, ab);
            const float v = glm::dot(way, up) / facing;
            const float distance = glm::dot(ac, up) / facing;
            // u and v are the shares of the two edges, so the point is inside when neither is
            // negative and their sum is at most 1. Hits behind the start are left out. `distance`
            // counts in lengths of `way`, which need not be 1.
            if (u >= 0 && v >= 0 && u + v <= 1 && distance > 0 && (!nearest || distance < *nearest))
                nearest = distance;
        }
    }
    return nearest ? std::optional(from + way * *nearest) : std::nullopt;
}

TEST_F(Tutorial, TheArrowShowsThroughABoardHoweverCloseBeforeIt)
{
    play.Wait(1.5s);
    const engine::Vec3 keeper = engine::FindWithTag(Tags::Player)->Position();
    // Off to his side, where he hides none of it.
    ArrowNavigationHelper::GuideToPosition(keeper + engine::Vec3(20, 0, 0));
    play.Wait(0.1s);
    const ArrowGuiderPresenter& guider = *ArrowGuiderPresenter::Find();
    ASSERT_TRUE(guider.IsShowing());
    play.display.Render();
    const engine::MeshRenderer& model = *guider.arrow->Self().GetInChildren<engine::MeshRenderer>();
    const engine::Bounds arrow = model.WorldBounds();
    const engine::Camera& camera = *engine::Camera::Main();
    const engine::Vec2 size = play.display.Size();
    const engine::Vec3 seen = camera.WorldToViewport(arrow.Centre());
    // The viewport's y runs upwards and the picture's rows downwards, hence 1 - y. The row is cut
    // to a whole number before it is multiplied by the width, or its fraction would shift the
    // column. At 100 by 50, (0.5, 0.25) gives row 37, column 50 and index 3750.
    const auto pixel = static_cast<std::size_t>(int((1 - seen.y) * size.y) * int(size.x) + int(seen.x * size.x));
    // The colour without a board is the measure for the covered ones, so it must be taken before
    // the board is put up.
    const glm::u8vec3 alone = play.display.Capture().at(pixel);
    ASSERT_GT(alone.r, 150) << "the arrow's gold, with nothing before it";
    ASSERT_LT(alone.b, 100);

    // Where the line of sight to that pixel meets the arrow's own surface.
    const engine::Vec3 eye = camera.Self().Position();
    const engine::Vec3 sight = glm::normalize(arrow.Centre() - eye);
    const auto met = SurfaceAlong(model, eye, sight);
    ASSERT_TRUE(met) << "the line of sight misses the arrow";

    // A plain blue board, square to the camera, standing that far before the arrow's surface on the way to the pixel.
    constexpr float BOARD = 1;
    engine::Object& board = CoverBoard(camera, {4, 4, BOARD});
    const engine::Vec3 ahead = camera.Self().Forward();
    for (const float gap : {0.05f, 0.5f, 3.0f}) {
        // Depth is measured straight ahead of the camera, to the board's centre. With the surface
        // at 20 and a gap of 0.5 the centre is at 19, so the board, 1 thick, ends at 19.5, just
        // the gap before the arrow.
        const float depth = glm::dot(*met - eye, ahead) - gap - BOARD / 2;
        // The line of sight is slanted against the camera's forward, so the depth is divided by
        // their dot product to get the length along the line. The board then still covers the
        // pixel at each gap.
        board.SetPosition(eye + sight * (depth / glm::dot(sight, ahead)));
        const glm::u8vec3 covered = play.display.Capture().at(pixel);
        EXPECT_GT(covered.r, alone.r / 2) << "the arrow behind a board " << gap << " before it";
        EXPECT_GT(covered.b, alone.b + 30) << "the board " << gap << " before the arrow shows faintly over it";
    }
}

TEST_F(Tutorial, TheResearchCentresPointLeadsToItsPriceBoardAndOnceItIsBuiltToItsDoor)
{
    constexpr auto RESEARCH = ConstructionItemModel::FunctionType::ResearchCenter;
    const auto arrowAt = [] { return ArrowGuiderPresenter::Find()->arrowGuiderCollider->Position(); };
    const std::string centre = Constructions().ItemModelForType(RESEARCH)->ConstructionID;
    const auto row = Constructions().ItemModelForType(RESEARCH)->Catalogue();
    // The higher of the two levels puts the beginner's hints out of the way and also meets the
    // centre's own unlock level.
    SetLevel(play, std::max(GuideManager::beginnerLevel, row.UnlockLevel));
    // Not for sale yet: there is nothing to lead to, and the hints keep the arrow.
    ASSERT_FALSE(Constructions().PriceBoardObjectForItemModel(*Constructions().ItemModel(centre)));
    ArrowNavigationHelper::GuideToResearchCenter();
    play.Wait(0.6s);
    ArrowNavigationHelper::TryPassiveGuideToPosition({1, 3, 1});
    play.Wait(0.1s);
    // The passive request gets the arrow, which shows that the centre's point, finding no target,
    // did not hold on to it.
    EXPECT_EQ(arrowAt(), engine::Vec3(1, 3, 1));
    ArrowNavigationHelper::TryDismissPassiveGuide();

    // The plots and the earlier constructions named in the centre's own row are what put it up for
    // sale, so its price board exists only after these calls.
    OpenPlots(play, row.UnlockedGroundIDs, true);
    if (!row.PREConstructionIDs.empty())
        Build(play, row.PREConstructionIDs);

    const engine::Object* board = Constructions().PriceBoardObjectForItemModel(*Constructions().ItemModel(centre));
    ASSERT_TRUE(board);
    ArrowNavigationHelper::GuideToResearchCenter();
    play.Wait(0.6s);
    EXPECT_EQ(arrowAt(), board->Position());

    Build(play, {centre});
    // The same call as before now has another target: with the centre built, the arrow goes to the
    // trigger where he enters and no longer to the board.
    ArrowNavigationHelper::GuideToResearchCenter();
    play.Wait(0.6s);
    EXPECT_EQ(arrowAt(), Constructions().InteractionTriggerForType(RESEARCH)->Position());
}

} // namespace
