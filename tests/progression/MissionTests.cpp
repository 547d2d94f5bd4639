#include "core/storage/SavedState.h"
#include "progression/daily/DailyTaskManager.h"
#include "progression/missions/MainMissionsManager.h"
#include "progression/navigation/ArrowGuiderPresenter.h"
#include "progression/navigation/Signpost.h"

#include "support/MoneyTest.h"

namespace {

using namespace KRGame;
using namespace playtest;
using Mission = MainMissionsManager::MainMissionSingleModel;
using enum Mission::MissionConditionType;
using TaskType = DailyTask::TaskType;

class Missions : public MoneyTest {
protected:
    static Mission& Current() { return *Hub().MainMissionsManager().CurrentModel(); }

    static void SkipTo(Mission::MissionConditionType type)
    {
        while (Current().ConditionType != type)
            Skip();
    }

    static void Skip()
    {
        Current().HasFinished = true;
        Hub().MainMissionsManager().GetRewards();
    }
};

TEST_F(Missions, EveryMissionNamesSomethingThatExists)
{
    for (const auto& [id, mission] : MainMissionsManager::GetMetaData())
        EXPECT_THAT(mission.Description(), testing::AllOf(testing::Ne(""), testing::Not(testing::HasSubstr("$$"))))
            << id;
}

TEST_F(Missions, AFinishedOneIsClaimedOnceByTouch)
{
    SetLevel(play, 7);
    Build(play, {Current().TargetID});
    const Mission claimed = Current();
    ASSERT_TRUE(claimed.IsFinished());
    SetCoins(0);
    hands.Tap("MainTaskButton");
    TapTwice("MainTaskDialog/ClaimButton");
    EXPECT_EQ(std::pair(Coins(), Diamonds()), std::pair(claimed.RewardGold, claimed.RewardDiamond));
    EXPECT_NE(Current().ID, claimed.ID);
    ExpectSteering();
}

TEST_F(Missions, CountedProgressIsForItsOwnTargetAndSurvivesARestart)
{
    auto count = [](Mission::MissionConditionType type, const std::string& target) {
        auto& missions = Hub().MainMissionsManager();
        type == ConsServeNpcCount ? missions.CountServedVisitor(target) : missions.CountNestVisitor(target);
    };
    SkipTo(TotalEarnGold);
    Hub().coinManage().IncreaseCoin(50);
    play.Restart();
    EXPECT_EQ(Current().FinishedCount, 50);
    for (const auto type : {ConsServeNpcCount, NestServeNpcCount}) {
        SkipTo(type);
        count(type, "elsewhere");
        count(type, Current().TargetID);
        play.Restart();
        EXPECT_EQ(std::pair(Current().ConditionType, Current().FinishedCount), std::pair(type, 1.0));
    }
}

TEST_F(Missions, TracingPointsTheArrow)
{
    FullPark(play);
    SkipTo(ConsLevel);
    hands.Tap("MainTaskButton");
    hands.Tap("MainTaskDialog/GuideButton");
    play.Wait(0.5s);
    EXPECT_EQ(ArrowGuiderPresenter::Find()->arrowGuiderCollider->Position(), Current().NeedGuidePosition());
    ExpectSteering();
}

TEST_F(Missions, ADamagedOneResumesAfterTheLastThatWasClaimed)
{
    Skip();
    const std::string second = Current().ID;
    Hub().TrySave(true);
    SavedState::SaveText(MainMissionsManager::Keys::SAVED_MISSION_MODEL, "{\"id\":");
    engine::Prefs().Commit();
    play.Kill();
    play.Start();
    ASSERT_TRUE(Hub().MainMissionsManager().CurrentModel());
    EXPECT_EQ(Current().ID, second);
}

TEST_F(Missions, TheChainStaysEnded)
{
    while (Hub().MainMissionsManager().CurrentModel())
        Skip();
    SetLevel(play, 7);
    EXPECT_FALSE(Hub().MainMissionsManager().CurrentModel());
    EXPECT_FALSE(IsOnScreen("MainTaskButton"));
}

class DailyTasks : public MoneyTest {
protected:
    static DailyTaskManager& Tasks() { return *Hub().DailyTaskManager(); }
    static DailyTask Task(TaskType type) { return Tasks().DailyTaskModel()->SingleTaskDict.at(type); }

    static void Complete(TaskType type)
    {
        while (Task(type).CurrentCount < Task(type).TargetCount)
            Tasks().FinishedOnceTask(type);
    }
};

TEST_F(DailyTasks, ATaskPaysOnlyWhenItIsDoneAndOnlyOnce)
{
    FullPark(play);
    SetCoins(0);
    Tasks().FinishedOnceTask(TaskType::PickUpWallet);
    Tasks().ObtainTaskReward(TaskType::PickUpWallet);
    EXPECT_EQ(Coins(), 0);
    play.Restart();
    Tasks().FinishedOnceTask(TaskType::PickUpWallet);
    Tasks().ObtainTaskReward(TaskType::PickUpWallet);
    Tasks().ObtainTaskReward(TaskType::PickUpWallet);
    EXPECT_GT(Coins(), 0);
    EXPECT_EQ(Coins(), Task(TaskType::PickUpWallet).CurrentRewardCount);
}

TEST_F(DailyTasks, TheSeventhClaimAnnouncesTheDiamonds)
{
    FullPark(play);
    SetDiamonds(0);
    for (const TaskType type : std::span(DailyTask::AllTaskTypes).subspan(1)) {
        Complete(type);
        Tasks().ObtainTaskReward(type);
    }
    EXPECT_TRUE(IsOnScreen("DailyTaskButton/Tick"));
    hands.Tap("DailyTaskButton");
    TapTwice("DailyTaskDialog/ClaimButton");
    EXPECT_EQ(Diamonds(), 20);
    EXPECT_FALSE(IsOnScreen("DailyTaskButton/Tick"));
}

TEST_F(DailyTasks, TheyRenewAtTheRealMidnightWhenClocksChange)
{
    using namespace std::chrono;
    play.clock.SetZone("Europe/Berlin");
    FullPark(play);
    for (const auto& [midnight, dayLength] :
         {std::pair{sys_days(2025y / March / 29) + 23h, 23h}, {sys_days(2025y / October / 25) + 22h, 25h}}) {
        play.clock.SetUnixMs(milliseconds(midnight.time_since_epoch()).count());
        play.Restart();
        Tasks().ObtainTaskReward(TaskType::DoubleCoin);
        play.Restart(dayLength - 10min);
        EXPECT_TRUE(Task(TaskType::DoubleCoin).IsRewarded);
        EXPECT_FALSE(IsOnScreen("DailyTaskButton/Tick"));

        play.clock.Advance(10min);
        play.Wait(6s);
        EXPECT_FALSE(Task(TaskType::DoubleCoin).IsRewarded);
        EXPECT_TRUE(IsOnScreen("DailyTaskButton/Tick"));
    }
}

using Signposts = MoneyTest;

TEST_F(Signposts, EachSitsAtTheEdgeThatFacesItsTarget)
{
    engine::Object& layer = *engine::ui::FindOnScreen("MainUICanvas").front();
    Signpost signpost(layer, "Probe", 0);
    for (const engine::Vec2 way : {engine::Vec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
        signpost.Position = hands.AvatarPosition() + engine::Vec3(way.x, 0, way.y) * 150.0f;
        signpost.Show();
        const engine::Vec2 fromMiddle = *engine::ui::ScreenPositionOf(layer.At("Probe")) / engine::ScreenSize() - 0.5f;
        EXPECT_GT(glm::dot(fromMiddle, way), 0.4f) << way.x << ", " << way.y;
    }
}

} // namespace
