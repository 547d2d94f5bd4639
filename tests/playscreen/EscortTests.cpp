/*
 * Plays an escort from the task dialog to its end, once by reaching the marker and once by
 * watching a video. The fixture finds a visitor who takes a task, accepts it through the dialog
 * and keeps the visitor and the goal for the tests.
 */
#include "core/hub/GameCenter.h"
#include "playscreen/player/CharacterManager.h"
#include "playtest/Route.h"
#include "playtest/Shortcuts.h"
#include "sdk/local/VideoScreen.h"
#include "support/GameTest.h"
#include "visitors/actor/NPCPresenter.h"
#include "visitors/director/NPCManager.h"
#include "visitors/tasks/DestinationPresenter.h"

namespace {

using namespace KRGame;
using namespace playtest;

CharacterManager& Character()
{
    return Hub().CharacterManager();
}

/// The avatar has just agreed to lead a visitor to `goal`.
class Escort : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        FullPark(play);
        // A task may not be possible at once, so it is tried again for up to two minutes. A failed
        // ASSERT here also keeps the test body from running.
        ASSERT_TRUE(play.WaitUntil([&] { return TryGiveTask(); }, 120s));
        goal = visitor->NpcModel->taskModel->Destination.Position;
        visitor->OnPlayerEnterTaskTrigger();
        play.Wait(1s);
        hands.Tap("NPCTaskDialog/ConfirmButton");
        play.Wait(1s);
        ASSERT_EQ(Character().CurrentTaskNPCID(), visitor->NpcModel->ID);
    }

    // Stops at the first visitor who takes a task, since going on would hand out more than one.
    bool TryGiveTask()
    {
        auto& director = NPCManager::Instance();
        for (const auto& [id, candidate] : director.ActiveNPCPresenters) {
            if (candidate && director.GiveTask(*candidate)) {
                visitor = candidate;
                return true;
            }
        }
        return false;
    }

    engine::Ref<NPCPresenter> visitor;
    engine::Vec3 goal = engine::ZERO;
};

TEST_F(Escort, EndsOnTheMarker)
{
    const engine::Object& mark = Character().Destination()->Self().Child(0);
    EXPECT_TRUE(mark.IsActive());
    PutAvatar(goal.x, goal.z);
    play.Wait(1s);
    EXPECT_FALSE(Character().IsDoingTask());
    EXPECT_FALSE(mark.IsActive());
}

TEST_F(Escort, AVideoBringsBothToTheGoal)
{
    hands.Tap("CompleteTaskButton");
    // The two seconds past the video's length leave time for the escort to finish.
    ASSERT_TRUE(play.WaitUntil([] { return !Character().IsDoingTask(); }, sdk::VideoScreen::LENGTH + 2s));
    EXPECT_LT(LevelDistance(visitor->Self().Position(), goal), 2);
    play.Wait(1s);
    EXPECT_LT(glm::distance(Character().CurrentCharacterTransform().Position(), goal), 1);
}

} // namespace
