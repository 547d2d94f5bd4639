/*
 * Plays out the task that a park visitor offers the keeper: how often it comes up, the escort to a
 * place, a refusal, and a search for a dinosaur that may vanish. The fixture fills the park and
 * puts the avatar a short walk from where most tests place their visitor. A test then redirects
 * the visitor's task if it needs a known goal, answers the dialog through real steering and taps,
 * and reads the outcome from the visitor's model, the Director's list of waiting visitors and the
 * harbour. The redirect comes before the answer wherever both are used.
 */
#include "core/Tags.h"
#include "core/catalogues/SpriteManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/events/NotificationCenter.h"
#include "dinos/nests/NestManager.h"
#include "dinos/riding/DinoMountManager.h"
#include "dinos/riding/DinoMountPresenter.h"
#include "dinos/roster/DinoManager.h"
#include "economy/pickups/DropItemPresenters.h"
#include "engine/render/Camera.h"
#include "engine/ui/FloatingSign.h"
#include "engine/ui/Room.h"
#include "playscreen/player/CharacterManager.h"
#include "playscreen/player/ZoneChooser.h"
#include "sdk/local/VideoScreen.h"
#include "support/Seen.h"
#include "support/Sent.h"
#include "visitors/VisitorsTest.h"
#include "visitors/tasks/NPCTaskDialog.h"

namespace {

using namespace KRGame;
using engine::Vec3;
using playtest::AddTaskVisitor;

class TaskTest : public VisitorsTest {
protected:
    // SetUp leaves the avatar at x -3, z 22, so a visitor placed here stands six units further up
    // the walkway, and Answer has only a short way to walk.
    static constexpr Vec3 PLACE{-3, 3, 28};

    void SetUp() override
    {
        GameTest::SetUp();
        playtest::FullPark(play);
        playtest::PutAvatar(-3, 22);
    }

    // The touch count falls below zero when the dialog takes over the input, so isAsking gives the
    // walk a reason to end before the visitor's own position is reached. The wait after the tap
    // gives the dialog time to close before a test reads any state.
    void Answer(const NPCPresenter& visitor, std::string_view button)
    {
        const auto isAsking = [] { return Hub().CharacterManager().EnableTouchCount() < 0; };
        hands.WalkTo(visitor.Self().Position(), 0.5f, isAsking);
        hands.Tap(fmt::format("NPCTaskDialog/{}", button));
        play.Wait(0.6s);
    }

    static bool IsOffering(NPCPresenter& visitor) { return visitor.Self().At("TaskMarker").IsActive(); }

    /// Sends the visitor's task to a place on the main walkway, in place of the stop that it drew.
    static std::shared_ptr<TaskModel> LeadTo(NPCPresenter& visitor, Vec3 destination)
    {
        // Copies the task and swaps the pointer, so whatever else holds the drawn task keeps its
        // own destination. The returned pointer is the very object the visitor now holds, so a
        // caller can read the goal back from it.
        auto task = std::make_shared<TaskModel>(*visitor.NpcModel->taskModel);
        task->Destination.Position = destination;
        visitor.NpcModel->taskModel = task;
        return task;
    }
};

TEST_F(TaskTest, AtMostTwoWaitAndEightySecondsApart)
{
    playtest::AddVisitorsUpTo(60);
    // Has to stay a reference to the Director's own list: the waits below reread its size on each
    // check, and a copy would stay at the size it had here.
    const auto& waiting = Director().NpcTaskEffectingNPCIDs();
    ASSERT_TRUE(play.WaitUntil([&] { return waiting.size() == 1; }, 35s));
    // The first task comes at about 30 seconds and the second 80 later, hence 110 below. The last
    // wait of 85 seconds outlasts one more such gap, so a third task would show up as a size of 3.
    EXPECT_NEAR(engine::RunTime(), 30, 1);
    const TaskModel task = *Director().ActiveNPCPresenters.at(waiting.front())->NpcModel->taskModel;
    EXPECT_GT(task.NormalCoin, 0);
    EXPECT_GT(task.SeniorCoin, task.NormalCoin);
    EXPECT_EQ(task.SeniorFossilMetaID, "fossil_npc_task");

    ASSERT_TRUE(play.WaitUntil([&] { return waiting.size() == 2; }, 90s));
    EXPECT_NEAR(engine::RunTime(), 110, 2);
    play.Wait(85s);
    EXPECT_EQ(waiting.size(), 2);
}

TEST_F(TaskTest, NoneIsGivenAfterFifteenInADay)
{
    // Uses up the day's count before any visitor is there. The 35 seconds that follow run past the
    // 30 at which the first task comes otherwise, so an empty list means that the count held it
    // back.
    for (int i = 0; i < 15; ++i)
        NPCManager::NpcTaskRewardCountNeedAdd();
    playtest::AddVisitorsUpTo(60);
    play.Wait(35s);
    EXPECT_TRUE(Director().NpcTaskEffectingNPCIDs().empty());
}

TEST_F(TaskTest, AnEscortEndsWithARewardAndFreesTheBerth)
{
    NPCPresenter& visitor = AddTaskVisitor(PLACE);
    // Stands far from the route with a task of its own, to show that its marker goes out while
    // another escort is under way and comes back when that one ends.
    NPCPresenter& other = AddTaskVisitor({136, 3, 90});
    // Copied, since the visitor has left the park by the time the id is looked up again.
    const std::string id = visitor.NpcModel->ID;
    // The visitor was put straight into the park, so it is given a ship here. Without a berth
    // taken first, the check that none is held at the end would prove nothing.
    ASSERT_TRUE(Harbours().SingleShipEnter(id, Harbours().RandomUnlockedUnfullParkingLot(), [] {}));
    const auto task = LeadTo(visitor, {-2, 3, 52});

    Answer(visitor, "ConfirmButton");
    EXPECT_FALSE(IsOffering(other));
    // Stops six units short, while the escort still runs, to see that the visitor has kept up.
    // Only the next walk goes all the way, and it ends as soon as the task does.
    hands.WalkTo(task->Destination.Position, 6);
    EXPECT_LT(glm::distance(visitor.Self().Position(), hands.AvatarPosition()), 6);
    hands.WalkTo(task->Destination.Position, 0.5f, [] { return !Hub().CharacterManager().IsDoingTask(); });
    play.Wait(0.6s);
    EXPECT_FALSE(IsInPark(id));
    EXPECT_FALSE(HasBerth(id));
    EXPECT_TRUE(IsOffering(other));
    EXPECT_EQ(NPCManager::NpcTaskRewardCountToday(), 1);
    EXPECT_THAT(SentEvents(), testing::IsSupersetOf({"dialog_npc_task/show", "dialog_npc_task/click_confirm"}));
}

TEST_F(TaskTest, AnEscortedVisitorsBubbleLeavesTheKeeperAndTheButtonsUncovered)
{
    NPCPresenter& visitor = AddTaskVisitor(PLACE);
    ASSERT_TRUE(Harbours().SingleShipEnter(visitor.NpcModel->ID, Harbours().RandomUnlockedUnfullParkingLot(), [] {}));
    const auto task = LeadTo(visitor, {-2, 3, 52});
    Answer(visitor, "ConfirmButton");

    // Walking up the screen, the visitor follows below him, and the goal over the visitor's head would stand on his.
    const engine::Object& canvas = visitor.Self().At("TaskBubble/Canvas");
    int seen = 0;
    // Stops at z 31, 34, 37, 40, 43 and 46: the goal is at 52, and the last four units are left
    // out so that the escort doesn't end during the checks.
    for (float z = PLACE.z + 3; z < task->Destination.Position.z - 4; z += 3) {
        hands.WalkTo({-2, 3, z}, 0.5f);
        play.Wait(0.4s);
        // A hidden or crowded-out bubble can't cover anything, so that stop is passed over. The
        // count of the others is checked at the end, or a bubble that never showed would pass the
        // test.
        if (!canvas.IsActive() || canvas.Require<engine::ui::FloatingSign>().IsCrowdedOut())
            continue;
        ++seen;
        const Vec3 feet = hands.AvatarPosition();
        const engine::ui::Box keeper =
            SeenBox(engine::Bounds{feet + Vec3(-0.45f, 0.3f, -0.45f), feet + Vec3(0.45f, 3.2f, 0.45f)});
        const engine::ui::Box bubble = SeenBox(canvas.At("Face/Bubble"));
        EXPECT_FALSE(engine::ui::Overlap(bubble, keeper)) << Describe(bubble) << " covers the keeper at z " << z;
        for (const engine::ui::Box& button : HudButtons())
            EXPECT_FALSE(engine::ui::Overlap(bubble, button)) << Describe(bubble) << " is under " << Describe(button);
    }
    EXPECT_GT(seen, 0) << "the goal showed over the visitor";
}

/// Where the keeper is drawn on the screen, on foot or in the saddle: his figure as the marks see it, which the marks'
/// sweeps hold to the pixels that drawing him adds.
engine::ui::Box SeenKeeper()
{
    // Starts inside out, so the first point sets both corners. Pixels (100, 200) and (140, 180)
    // give a box from (100, 180) to (140, 200). A figure without points leaves it inside out, and
    // such a box contains no point.
    engine::ui::Box seen{engine::Vec2(1e9f), engine::Vec2(-1e9f)};
    for (const auto& part : engine::FindWithTag(Tags::Player)->Require<ZoneChooser>().FigureAt(engine::ZERO)) {
        for (const Vec3 point : part) {
            const engine::Vec2 pixel(engine::Camera::Main()->WorldToScreen(point));
            seen = {glm::min(seen.min, pixel), glm::max(seen.max, pixel)};
        }
    }
    return seen;
}

// Points on the edge count as inside.
bool Contains(const engine::ui::Box& box, engine::Vec2 point)
{
    return glm::all(glm::greaterThanEqual(point, box.min)) && glm::all(glm::lessThanEqual(point, box.max));
}

// Eight approaches: four sides on foot, then the same four riding. Each one gets a new visitor,
// brings the keeper nearer until the two figures meet on the screen, expects the dialog within a
// second, refuses it, and clears the lawn for the next.
TEST_F(TaskTest, AVisitorWithATaskAsksWhereverTheKeeperIsSeenAtItFromEverySideOnFootAndRiding)
{
    constexpr float KNEE = 0.8f;
    // Asks the dialog itself and not the touch count. The loaded check comes first, so the dialog
    // is fetched only once it exists.
    const auto isAsking = [] { return Dialogs().NPCTaskDialogLoaded() && Dialogs().GetNPCTaskDialog().IsShowing(); };
    const auto mount = Hub().DinoMountManager().DinoMountModels().begin()->second;
    // On the east lawn, with no mark near.
    constexpr Vec3 LAWN{136, 3, 90};
    for (const bool riding : {false, true}) {
        for (const engine::Vec2 side :
             {engine::Vec2{0, -1}, engine::Vec2{0, 1}, engine::Vec2{-1, 0}, engine::Vec2{1, 0}}) {
            SCOPED_TRACE(fmt::format("{} from {}, {}", riding ? "riding" : "on foot", side.x, side.y));
            NPCPresenter& visitor = AddTaskVisitor(LAWN);
            const Vec3 at = visitor.Self().Position();
            if (riding)
                DinoMountPresenter::OfAvatar().RideMount(mount);
            // Coming nearer until he is seen at it: in front of it, toward the camera, when his figure covers its
            // knees; behind it when its figure covers his; beside it as soon as the two figures meet.
            const auto isSeenAtIt = [&] {
                const engine::ui::Box keeper = SeenKeeper();
                const Vec3 feet = Hub().CharacterManager().CurrentCharacterTransform().Position();
                const engine::ui::Box other =
                    SeenBox(engine::Bounds{at + Vec3(-0.4f, 0.2f, -0.4f), at + Vec3(0.4f, 2.4f, 0.4f)});
                const auto screen = [](Vec3 point) {
                    return engine::Vec2(engine::Camera::Main()->WorldToScreen(point));
                };
                // The second part of a side is a step in z, and lower z is nearer the camera. So
                // {0, -1} puts the keeper in front of the visitor, and {0, 1} behind it.
                if (side.y < 0)
                    return Contains(keeper, screen(at + Vec3(0, KNEE, 0)));
                if (side.y > 0)
                    return Contains(other, screen(feet + Vec3(0, KNEE, 0)));
                return engine::ui::Overlap(keeper, other);
            };
            float distance = 8;
            // Moves in by a tenth of a unit per frame from 8 down to about 0.5. It also ends if
            // the dialog opens early, which is no failure: the rule is that he is asked by the
            // time he is seen at the visitor, not that he isn't asked before.
            for (; distance > 0.5f; distance -= 0.1f) {
                playtest::PutAvatar(at.x + distance * side.x, at.z + distance * side.y);
                play.Frame();
                if (isSeenAtIt() || isAsking())
                    break;
            }
            EXPECT_TRUE(play.WaitUntil(isAsking, 1s)) << "seen at it from " << distance;
            play.Wait(0.5s);
            // The button is there to tap only if the dialog came up. After a failed approach the
            // loop still goes on to the other sides.
            if (isAsking())
                hands.Tap("NPCTaskDialog/CloseButton");
            play.Wait(0.6s);
            if (riding)
                DinoMountPresenter::OfAvatar().StopRiding();
            // Twelve units back from the lawn, with time for the refused visitor to walk off
            // before the next is placed on the same spot.
            playtest::PutAvatar(LAWN.x, LAWN.z - 12);
            play.Wait(2.5s);
        }
    }
}

TEST_F(TaskTest, ASecondEscortOfOneObjectStartsAfresh)
{
    NPCPresenter& visitor = AddTaskVisitor(PLACE);
    LeadTo(visitor, {-2, 3, 52});
    // The park's own visitors come and go all the while, so the next to come is given the object as it is freed.
    bool isOfferingAgain = false;
    // Declared after the flag that the observer writes to, so it is destroyed first and the
    // observer is gone before the flag is.
    const engine::Scope watching;
    // Runs whenever a visitor leaves, and returns if the escorted one is still active, as then
    // someone else left. Otherwise it adds visitors until one of them is given the freed object,
    // and hands that one a task at once, before the frame can bring anything else.
    Bus().AddObserver(watching, EventName::NPCLeft, [&] {
        if (visitor.Self().IsActive())
            return;
        while (!visitor.Self().IsActive())
            playtest::AddVisitor(NestManager::NEST_1_ID, {136, 3, 90});
        isOfferingAgain = Director().GiveTask(visitor);
    });
    Answer(visitor, "ConfirmButton");
    // Down the screen, away from the nest's ring up the walkway, and to the right of the gate's coin ring below.
    hands.Steer({0.5f, -1}, 1s);
    // Ends the escort by its button, far from the goal. The time limit allows for a whole video
    // and two seconds more.
    hands.Tap("CompleteTaskButton");
    ASSERT_TRUE(play.WaitUntil([] { return !Hub().CharacterManager().IsDoingTask(); }, sdk::VideoScreen::LENGTH + 2s));
    ASSERT_TRUE(play.WaitUntil([&] { return isOfferingAgain; }));
    // Its reward box lands at the feet of the avatar, who walks off and leaves it lying there.
    ASSERT_TRUE(play.WaitUntil([] {
        const auto boxes = engine::SceneTree().GetAllInChildren<RewardBoxPresenter>();
        return !boxes.empty() && boxes.front()->particle->IsActive();
    }));
    // Six units before the second visitor, the same distance as SetUp keeps from PLACE.
    playtest::PutAvatar(136, 84);
    play.Wait(1s);

    Answer(visitor, "ConfirmButton");
    // Checked on each frame of the second walk: if the object still carried state from its first
    // escort, the visitor would fall behind or head elsewhere.
    play.onFrame.Add(scope, [&] { EXPECT_LT(glm::distance(visitor.Self().Position(), hands.AvatarPosition()), 6); });
    hands.Steer({0, 1}, 1s);
}

TEST_F(TaskTest, ARefusedVisitorGoesHome)
{
    NPCPresenter& visitor = AddTaskVisitor(PLACE);
    const std::string id = visitor.NpcModel->ID;
    // Read before the dialog opens and compared after it closes. A refusal must give back exactly
    // as many touch locks as the dialog took, or the player could not steer afterwards.
    const int touchGate = Hub().CharacterManager().EnableTouchCount();
    Answer(visitor, "CloseButton");
    EXPECT_EQ(Hub().CharacterManager().EnableTouchCount(), touchGate);
    play.Wait(1.5s);
    EXPECT_EQ(visitor.NpcModel->CurrentPurposeModel()->Purpose, Purpose::Leave);
    EXPECT_FALSE(visitor.IsTaskNPC);
    EXPECT_TRUE(Director().NpcTaskEffectingNPCIDs().empty());
    EXPECT_TRUE(play.WaitUntil([&] { return !IsInPark(id); }, 30s));
}

TEST_F(TaskTest, AVisitorWhoCameForADinosaurGivesUpWhenTheLastOfItsKindIsTakenAway)
{
    NPCPresenter& visitor = AddTaskVisitor(PLACE);
    const DinoList nested = Nests().NestedDinoModelsWithNestID(NestManager::NEST_1_ID);
    ASSERT_FALSE(nested.empty());
    const std::string species = nested.front()->metadata->path;
    auto task = std::make_shared<TaskModel>(*visitor.NpcModel->taskModel);
    task->Purpose = TaskModel::TaskPurpose::FindDino;
    task->PurposeIconStr = species;
    visitor.NpcModel->taskModel = task;
    EXPECT_EQ(task->Icon(), SpriteManager::Instance().GetDinoHoleBodyIcon(species));
    EXPECT_TRUE(task->Icon());

    const DinoList shown = Hub().DinoManager().Select(
        [&](const DinoModel& dino) { return dino.HaveNest() && dino.metadata->path == species; });
    // Takes out all but the last: with three shown, indices 0 and 1 go. Writing i + 1 < size
    // avoids size - 1, which would wrap round to a huge number on an empty list.
    for (std::size_t i = 0; i + 1 < shown.size(); ++i)
        Nests().TakeOutDinoFromNest(shown[i]);
    // Longer than the 2.5 seconds allowed below for giving up, so a visitor who gave up while one
    // dinosaur was left would be caught here.
    play.Wait(3s);
    ASSERT_EQ(Director().NpcTaskEffectingNPCIDs().size(), 1);
    EXPECT_TRUE(IsOffering(visitor));

    // Put back into the backpack, it is still the player's, but nobody can see it.
    Nests().TakeOutDinoFromNest(shown.back());
    play.Wait(2.5s);
    EXPECT_TRUE(Director().NpcTaskEffectingNPCIDs().empty());
    EXPECT_FALSE(IsOffering(visitor));
    EXPECT_EQ(visitor.NpcModel->CurrentPurposeModel()->Purpose, Purpose::Leave);
}

TEST_F(TaskTest, ReleasingEveryoneDoesNotMoveAWaitingVisitor)
{
    NPCPresenter& visitor = AddTaskVisitor(PLACE);
    // Lifts the interruption as a general release would, with no dialog answered. A visitor who
    // still waits for an answer has to stay where it was put.
    visitor.SetIsInterrupted(false);
    play.Wait(2s);
    EXPECT_LT(glm::distance(visitor.Self().Position(), PLACE), 0.2);
}

} // namespace
