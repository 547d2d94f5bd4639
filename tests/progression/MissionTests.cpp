/*
 * Plays a running park to check the chain of main missions, the set of daily tasks and the
 * signposts that lead to places out of view. Progress is made partly by taps and partly by direct
 * calls to the managers behind Hub(), and the results are read back from models, balances and the
 * screen. Missions are skipped by claiming them, so a test can only move forward along the chain.
 * Tests of saved data force a save, plant their own text, commit, and then kill and start the
 * game. Signpost tests either drive a Signpost of their own frame by frame or inspect the pins in
 * the layer of NavigateSignpostManager.
 */
#include "core/Tags.h"
#include "core/dialogs/WeakTipDialog.h"
#include "core/events/NotificationCenter.h"
#include "core/helpers/GameHelper.h"
#include "core/localization/I18N.h"
#include "core/storage/SavedState.h"
#include "dinos/nests/NestManager.h"
#include "economy/pickups/RandomDropPropsManager.h"
#include "engine/ui/Touching.h"
#include "park/constructions/ConstructionManager.h"
#include "park/revenue/ConsFunctionManager.h"
#include "playscreen/camera/CameraManager.h"
#include "progression/daily/DailyTaskDialog.h"
#include "progression/daily/DailyTaskManager.h"
#include "progression/daily/TaskBoardPresenter.h"
#include "progression/missions/MainMissionsManager.h"
#include "progression/missions/MainTaskDialog.h"
#include "progression/navigation/ArrowGuiderPresenter.h"
#include "progression/navigation/ArrowNavigationHelper.h"
#include "progression/navigation/NavigateSignpostManager.h"
#include "progression/navigation/Signpost.h"
#include "progression/tutorial/GuideManager.h"

#include "support/MoneyTest.h"
#include "support/Seen.h"

namespace {

using namespace KRGame;
using namespace playtest;
using Mission = MainMissionsManager::MainMissionSingleModel;
using enum Mission::MissionConditionType;
using TaskType = DailyTask::TaskType;

class Missions : public MoneyTest {
protected:
    // Needs a mission to be left: once the chain has ended, CurrentModel() is null, and a caller
    // that may get that far has to test the pointer itself. Claiming moves this on to another
    // mission, so copy what must be compared afterwards.
    static Mission& Current() { return *Hub().MainMissionsManager().CurrentModel(); }

    // Stays put when the current mission already has the type. It cannot go back, so the type must
    // still lie ahead, and a test that asks for several types must name them in the order of the
    // chain.
    static void SkipTo(Mission::MissionConditionType type)
    {
        while (Current().ConditionType != type)
            Skip();
    }

    // Claims the current mission without doing it: the flag makes it count as finished, and the
    // claim then moves the chain on by one.
    static void Skip()
    {
        Current().HasFinished = true;
        Hub().MainMissionsManager().GetRewards();
    }
};

TEST_F(Missions, EveryMissionNamesSomethingThatExists)
{
    // Reads the whole table instead of playing the chain, so a bad row is named by its id however
    // late a player would meet it.
    for (const auto& [id, mission] : MainMissionsManager::GetMetaData())
        EXPECT_THAT(mission.Description(), testing::AllOf(testing::Ne(""), testing::Not(testing::HasSubstr("$$"))))
            << id;
}

TEST_F(Missions, AFinishedOneIsClaimedOnceByTouch)
{
    SetLevel(play, 7);
    // Building the target is what finishes this mission, so the first in the chain has to ask for
    // a construction; the assertion below stops the test if it does not.
    Build(play, {Current().TargetID});
    // A copy, since after the claim Current() is the next mission, while the rewards and the ID of
    // this one are still to be compared.
    const Mission claimed = Current();
    ASSERT_TRUE(claimed.IsFinished());
    // From zero, the balance after the claim is the reward itself. Had the second of the two taps
    // paid again, it would be higher than RewardGold.
    SetCoins(0);
    hands.Tap("MainTaskButton");
    TapTwice("MainTaskDialog/ClaimButton");
    EXPECT_EQ(std::pair(Coins(), Diamonds()), std::pair(claimed.RewardGold, claimed.RewardDiamond));
    EXPECT_NE(Current().ID, claimed.ID);
    ExpectSteering();
}

TEST_F(Missions, BelowLevelSevenTheHandPointsAtWhatThePlayerShouldTap)
{
    struct Case {
        const char* name;
        Mission::MissionConditionType type;
        bool finished;
        const char* button;
    };
    // With neither claim nor trace, the mission is done out in the park: the way there is out of the dialog.
    constexpr Case CASES[] = {{"finished", ConsUnlocked, true, "ClaimButton"},
                              {"traced", ConsAbilityLevel, false, "GuideButton"},
                              {"with neither button", ConsUnlocked, false, "CloseButton"},
                              {"finished, after one with neither", ConsAbilityLevel, true, "ClaimButton"}};
    // The gate, whose ability comes first among the missions, so that that one can be traced.
    Build(play, {"Constructions_1_damen1"});
    // SkipTo only goes forward, so the order of the cases follows the chain: a ConsUnlocked
    // mission, the first ConsAbilityLevel after it, a later ConsUnlocked, and a later
    // ConsAbilityLevel.
    for (const Case& kind : CASES) {
        SkipTo(kind.type);
        for (const int level : {6, 7}) {
            SetLevel(play, level);
            // Set both ways by hand, so one mission can be shown as finished or not without
            // touching the park. It is set again for each level, before the dialog is shown.
            Current().HasFinished = kind.finished;
            auto& dialog = Dialogs().GetMainTaskDialog();
            dialog.Show();
            play.Wait(0.5s);
            const bool shows = level < GuideManager::beginnerLevel;
            EXPECT_EQ(dialog.hand->IsActive(), shows) << kind.name << " at level " << level;
            if (shows) {
                // Looks up the control that lies under the hand's position instead of comparing
                // coordinates, so the check fails too if something else covers the button.
                const auto fingertip = engine::ui::ScreenPositionOf(*dialog.hand);
                ASSERT_TRUE(fingertip) << kind.name;
                const engine::ui::Control* under = engine::ui::ControlAt(*fingertip);
                EXPECT_EQ(under ? under->Self().Name() : "nothing", kind.button) << kind.name;
            }
            dialog.Dismiss();
            play.Wait(0.5s);
        }
    }
}

TEST_F(Missions, CountedProgressIsForItsOwnTargetAndSurvivesARestart)
{
    // Each type has its own counter in the manager, and both take the ID of the place where the
    // visitor was served.
    auto count = [](Mission::MissionConditionType type, const std::string& target) {
        auto& missions = Hub().MainMissionsManager();
        type == ConsServeNpcCount ? missions.CountServedVisitor(target) : missions.CountNestVisitor(target);
    };
    // Earned gold comes first because the chain has it before the two kinds of visitor missions,
    // and SkipTo cannot return to it.
    SkipTo(TotalEarnGold);
    Hub().coinManage().IncreaseCoin(50);
    play.Restart();
    EXPECT_EQ(Current().FinishedCount, 50);
    for (const auto type : {ConsServeNpcCount, NestServeNpcCount}) {
        SkipTo(type);
        // One visitor elsewhere and one at the target: a count of 2 would mean that the target was
        // ignored, and 0 after the restart that the progress was not saved.
        count(type, "elsewhere");
        count(type, Current().TargetID);
        play.Restart();
        EXPECT_EQ(std::pair(Current().ConditionType, Current().FinishedCount), std::pair(type, 1.0));
    }
}

TEST_F(Missions, ProgressSavedByAVersionBeforeFourStartsAgainFromTheTable)
{
    SkipTo(TotalEarnGold);
    // The untouched row for the same ID, which gives the count that a discarded progress must fall
    // back to.
    const Mission row = MainMissionsManager::GetMetaData().at(Current().ID);
    // The version that keeps the progress goes first. The second round then adds 50 to what was
    // kept, so there is progress to lose when 3.9.2 is read.
    for (const auto& [version, kept] : {std::pair{"4.0", true}, {"3.9.2", false}}) {
        Hub().coinManage().IncreaseCoin(50);
        const double counted = Current().FinishedCount;
        Hub().TrySave(true);
        // Planted after the forced save, so that this save cannot replace it, and committed before
        // the kill, so that the next start reads it.
        engine::Prefs().SetString("KR.StorageKeys.LATEST_VERSION_KEY", version);
        engine::Prefs().Commit();
        play.Kill();
        play.Start();
        EXPECT_EQ(Current().ID, row.ID);
        EXPECT_EQ(Current().FinishedCount, kept ? counted : row.FinishedCount) << version;
    }
}

TEST_F(Missions, SomeAskForTwoDinosaursOfAKind)
{
    // A mission for a single dinosaur would be finished by the first AddDino, so those are passed
    // over. The two calls below fit a TargetCount of exactly 2.
    while (Current().ConditionType != OwnAssignedDinoCount || Current().TargetCount < 2)
        Skip();
    const std::string target = Current().TargetID;
    // "dino_5_1" asks for dinosaurs of "dino_5" at level 1 or above.
    const std::string species = target.substr(0, target.rfind('_'));
    // The cut above is at the last underscore, because a species has one in its own name:
    // "dino_5_1" gives "dino_5", where the first underscore would leave "dino".
    AddDino(species);
    EXPECT_FALSE(Current().IsFinished()) << target;
    AddDino(species);
    EXPECT_TRUE(Current().IsFinished()) << target;
}

TEST_F(Missions, TracingPointsTheArrow)
{
    FullPark(play);
    SkipTo(ConsLevel);
    hands.Tap("MainTaskButton");
    hands.Tap("MainTaskDialog/GuideButton");
    play.Wait(0.5s);
    // NeedGuidePosition() is optional, and an empty one never equals a position, so this also
    // fails when the mission has nowhere to lead.
    EXPECT_EQ(ArrowGuiderPresenter::Find()->arrowGuiderCollider->Position(), Current().NeedGuidePosition());
    ExpectSteering();
}

TEST_F(Missions, ABuildingsMissionIsTracedOnlyOnceTheZoneThatItLeadsToShows)
{
    constexpr auto GATE = "Constructions_1_damen1";
    Build(play, {GATE});
    // One level short, so that the single GainLevel() further down is what brings the zone up.
    SetLevel(play, GuideManager::interactionTriggerShowLevel - 1);
    // Past the beginner steps, when the missions show.
    Hub().TrySave(true);
    // The list of finished steps is planted in the saved data and takes effect through the new
    // start; the mission is chosen only after that.
    engine::Prefs().SetString(GuideManager::Keys::FINISHED_GUIDE_SAVED_KEY, "[1,2,3,4,5,6,7,8,9,10,11]");
    engine::Prefs().Commit();
    play.Kill();
    play.Start();
    SkipTo(ConsAbilityLevel);
    // The target of an ability mission is longer than the building's ID, so only its beginning is
    // compared. The zone looked up next belongs to the mission only if this holds.
    ASSERT_TRUE(Current().TargetID.starts_with(GATE)) << Current().TargetID;
    const engine::Object& zone = *Constructions().InteractionTriggerForItemModel(*Constructions().ItemModel(GATE));

    // Its abilities are bought in a zone that shows from a level on: before, there is nothing to lead to.
    ASSERT_FALSE(zone.IsActive());
    hands.Tap("MainTaskButton");
    EXPECT_FALSE(IsOnScreen("MainTaskDialog/GuideButton"));
    hands.Tap("MainTaskDialog/CloseButton");
    play.Wait(0.5s);

    GainLevel();
    play.Wait(0.5s);
    ASSERT_TRUE(zone.IsActive());
    hands.Tap("MainTaskButton");
    hands.Tap("MainTaskDialog/GuideButton");
    play.Wait(0.5s);
    EXPECT_TRUE(ArrowGuiderPresenter::Find()->IsShowing());
    EXPECT_EQ(ArrowGuiderPresenter::Find()->arrowGuiderCollider->Position(), zone.Position());
}

TEST_F(Missions, ADamagedOneResumesAfterTheLastThatWasClaimed)
{
    // With one mission claimed, the right answer differs from the start of the chain; falling back
    // to the first mission would not pass.
    Skip();
    const std::string second = Current().ID;
    Hub().TrySave(true);
    // JSON that breaks off after a key, so no mission can be read from it. The ID expected below
    // has to be found without this text.
    SavedState::SaveText(MainMissionsManager::Keys::SAVED_MISSION_MODEL, "{\"id\":");
    engine::Prefs().Commit();
    play.Kill();
    play.Start();
    // Checked on the pointer first, as Current() would dereference null if the chain were lost.
    ASSERT_TRUE(Hub().MainMissionsManager().CurrentModel());
    EXPECT_EQ(Current().ID, second);
}

TEST_F(Missions, TheChainStaysEnded)
{
    // Tests the pointer, not Current(), because the loop runs until there is no mission left.
    while (Hub().MainMissionsManager().CurrentModel())
        Skip();
    // A change of level after the end must neither bring a mission back nor show the button for
    // one.
    SetLevel(play, 7);
    EXPECT_FALSE(Hub().MainMissionsManager().CurrentModel());
    EXPECT_FALSE(IsOnScreen("MainTaskButton"));
}

TEST_F(Missions, ALessonKeepsTheArrowAndAMissionTakesItFromAHintUntilItIsClaimed)
{
    const auto arrowAt = [] { return ArrowGuiderPresenter::Find()->arrowGuiderCollider->Position(); };
    const auto trace = [this] {
        hands.Tap("MainTaskButton");
        hands.Tap("MainTaskDialog/GuideButton");
        play.Wait(0.1s);
    };
    FullPark(play);
    SkipTo(ConsLevel);
    // Read before the arrow is moved about, and value() throws if the mission has no place to lead
    // to.
    const engine::Vec3 target = Current().NeedGuidePosition().value();
    // Two made-up places that differ from each other, so the arrow's position tells who holds it:
    // the lesson, the hint or the mission.
    const engine::Vec3 lesson{1, 3, 1};
    const engine::Vec3 hint{2, 3, 2};

    // A forced guide outranks the trace: the player gets a tip that says so, and the arrow does
    // not move.
    ArrowNavigationHelper::TryForceGuideToPosition(lesson);
    trace();
    EXPECT_TRUE(Dialogs().GetWeakTipDialog().IsShowing());
    EXPECT_EQ(Dialogs().GetWeakTipDialog().describeText->GetText(), I18N::Text("error_can_not_guide"));
    EXPECT_EQ(arrowAt(), lesson);

    ArrowNavigationHelper::TryDismissForceGuide();
    ArrowNavigationHelper::TryPassiveGuideToPosition(hint);
    play.Wait(0.1s);
    EXPECT_EQ(arrowAt(), hint);
    trace();
    // Once the mission has the arrow, a hint can neither take it back nor dismiss it. Both calls
    // are made, and the arrow must still show at the mission's target.
    ArrowNavigationHelper::TryPassiveGuideToPosition(hint);
    ArrowNavigationHelper::TryDismissPassiveGuide();
    play.Wait(0.1s);
    EXPECT_EQ(arrowAt(), target);
    EXPECT_TRUE(ArrowGuiderPresenter::Find()->IsShowing());

    // The target is the building's ID with one more part after the last underscore, which is cut
    // off to find the building.
    auto& building = *Constructions().ItemModel(Current().TargetID.substr(0, Current().TargetID.rfind('_')));
    // Coins are refilled in each round because an upgrade spends them. The assertion ends the test
    // if an upgrade is refused, where the loop would otherwise go on without end.
    while (!Current().IsFinished()) {
        SetCoins(1e15);
        ASSERT_TRUE(building.TryUpgrade());
    }
    hands.Tap("MainTaskButton");
    TapTwice("MainTaskDialog/ClaimButton");
    EXPECT_FALSE(ArrowGuiderPresenter::Find()->IsShowing());
    ExpectSteering();
}

class DailyTasks : public MoneyTest {
protected:
    static DailyTaskManager& Tasks() { return *Hub().DailyTaskManager(); }
    // Returns a copy, so it must be called again to see a change. It needs a set of tasks to
    // exist, which is why the tests here begin with FullPark, save the one about a park without
    // income.
    static DailyTask Task(TaskType type) { return Tasks().DailyTaskModel()->SingleTaskDict.at(type); }

    // Counts up to the target and does nothing if it is already reached. Call it before the reward
    // is taken, since a rewarded task no longer counts.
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
    // One count is below the target, so asking for the reward must pay nothing. The second count,
    // after the restart, is enough only if the first was saved.
    Tasks().ObtainTaskReward(TaskType::PickUpWallet);
    EXPECT_EQ(Coins(), 0);
    play.Restart();
    Tasks().FinishedOnceTask(TaskType::PickUpWallet);
    Tasks().ObtainTaskReward(TaskType::PickUpWallet);
    Tasks().ObtainTaskReward(TaskType::PickUpWallet);
    // Guards the next check, which a reward of 0 would pass without anything having been paid.
    EXPECT_GT(Coins(), 0);
    EXPECT_EQ(Coins(), Task(TaskType::PickUpWallet).CurrentRewardCount);
}

TEST_F(DailyTasks, TheSeventhClaimAnnouncesTheDiamonds)
{
    FullPark(play);
    SetDiamonds(0);
    // Leaves out the first type, the task of claiming the others: its count comes from the claims
    // made in this loop.
    for (const TaskType type : std::span(DailyTask::AllTaskTypes).subspan(1)) {
        Complete(type);
        Tasks().ObtainTaskReward(type);
    }
    EXPECT_TRUE(IsOnScreen("DailyTaskButton/Tick"));
    hands.Tap("DailyTaskButton");
    TapTwice("DailyTaskDialog/ClaimButton");
    // Exactly 20 shows that the second tap paid nothing and that the claims before it gave no
    // diamonds.
    EXPECT_EQ(Diamonds(), 20);
    EXPECT_FALSE(IsOnScreen("DailyTaskButton/Tick"));
}

TEST_F(DailyTasks, TheyRenewAtTheRealMidnightWhenClocksChange)
{
    using namespace std::chrono;
    play.clock.SetZone("Europe/Berlin");
    FullPark(play);
    // Both instants are midnight in Berlin: 23:00 UTC on 29 March is 00:00 at UTC+1, and 22:00 UTC
    // on 25 October is 00:00 at UTC+2. The days that begin there last 23 and 25 hours, as the
    // clocks change in them.
    for (const auto& [midnight, dayLength] :
         {std::pair{sys_days(2025y / March / 29) + 23h, 23h}, {sys_days(2025y / October / 25) + 22h, 25h}}) {
        play.clock.SetUnixMs(milliseconds(midnight.time_since_epoch()).count());
        play.Restart();
        Tasks().ObtainTaskReward(TaskType::DoubleCoin);
        // Ten minutes before the next midnight the reward must still be marked as taken. Days of a
        // fixed 24 hours would fail in October, where 24 h 50 min have passed by now, and in March
        // below, where only 23 hours have.
        play.Restart(dayLength - 10min);
        EXPECT_TRUE(Task(TaskType::DoubleCoin).IsRewarded);
        EXPECT_FALSE(IsOnScreen("DailyTaskButton/Tick"));

        play.clock.Advance(10min);
        play.Wait(6s);
        EXPECT_FALSE(Task(TaskType::DoubleCoin).IsRewarded);
        EXPECT_TRUE(IsOnScreen("DailyTaskButton/Tick"));
    }
}

TEST_F(DailyTasks, ACountGoesOnPastItsTargetWhileItsRowShowsTheTarget)
{
    FullPark(play);
    std::vector<DailyTaskManager::Status> reports;
    Tasks().onStateChange.Add(scope, [&](DailyTaskManager::Status status) { reports.push_back(status); });
    for (int count = 1; count <= 25; ++count) {
        Tasks().FinishedOnceTask(TaskType::PickUpRubbish);
        // The target is 20, and each count from there on sends a report: none after 19, one after
        // 20, six after 25.
        EXPECT_EQ(std::ssize(reports), std::max(0, count - 19)) << count;
    }
    EXPECT_EQ(Task(TaskType::PickUpRubbish).CurrentCount, 25);
    EXPECT_TRUE(reports.back().readyToGetRewards);

    hands.Tap("DailyTaskButton");
    play.Wait(0.5s);
    // The task of claiming the others comes first, then the ready ones by weight.
    EXPECT_THAT(hands.Read("Row1"), testing::HasSubstr(Task(TaskType::PickUpRubbish).GetDescription()));
    EXPECT_THAT(hands.Read("Row1"), testing::HasSubstr("20/20"));
    SetCoins(0);
    // Once: the list is sorted again at once, and a second tap would claim the next row.
    hands.Tap("Row1/ClaimButton");
    EXPECT_EQ(Coins(), Task(TaskType::PickUpRubbish).CurrentRewardCount);
    EXPECT_TRUE(Task(TaskType::PickUpRubbish).IsRewarded);
    EXPECT_THAT(hands.Read("Row1"), testing::HasSubstr(Task(TaskType::DoubleCoin).GetDescription()));
    // After the claim the count stands still, though before it the count ran on past the target.
    Tasks().FinishedOnceTask(TaskType::PickUpRubbish);
    EXPECT_EQ(Task(TaskType::PickUpRubbish).CurrentCount, 25);
}

TEST_F(DailyTasks, TheBoardShowsItsSignAgainWhenTheTasksRenew)
{
    FullPark(play);
    const engine::Ref board = engine::FindComponent<TaskBoardPresenter>();
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->canvas->IsActiveSelf());
    for (const TaskType type : std::span(DailyTask::AllTaskTypes).subspan(1)) {
        Complete(type);
        Tasks().ObtainTaskReward(type);
    }
    // This one was never counted up directly; the claims above did that, and so it can be taken
    // last. With it nothing is left to claim, and the sign and the tick go.
    Tasks().ObtainTaskReward(TaskType::CompletedTaskCount);
    EXPECT_EQ(Task(TaskType::CompletedTaskCount).CurrentCount, 8);
    EXPECT_FALSE(board->canvas->IsActiveSelf());
    EXPECT_FALSE(IsOnScreen("DailyTaskButton/Tick"));

    // Steps exactly to the next local midnight, and the wait then carries the game past it.
    play.clock.Advance(std::chrono::milliseconds(engine::NextLocalMidnight() - engine::UnixMs()));
    play.Wait(6s);
    EXPECT_TRUE(board->canvas->IsActiveSelf());
    EXPECT_TRUE(board->tick->IsActiveSelf());
    EXPECT_TRUE(IsOnScreen("DailyTaskButton/Tick"));
    EXPECT_FALSE(Task(TaskType::CompletedTaskCount).IsRewarded);
}

TEST_F(DailyTasks, PlayCountsVisitorsLitterAndKeptWallets)
{
    FullPark(play);
    // Visitors may have come in while the park was set up, so only the rise from here is checked.
    const auto visitors = Task(TaskType::ParkAdoptNPCCount).CurrentCount;
    play.Wait(30s);
    EXPECT_GT(Task(TaskType::ParkAdoptNPCCount).CurrentCount, visitors);
    ASSERT_TRUE(play.WaitUntil([] { return engine::FindWithTag(Tags::Rubbish); }, 120s));

    const engine::Vec3 litter = engine::FindWithTag(Tags::Rubbish)->Position();
    PutAvatar(litter.x, litter.z);
    play.Wait(0.1s);
    EXPECT_EQ(Task(TaskType::PickUpRubbish).CurrentCount, 1);

    // Searches the scene anew on each call, as props come and go, and is empty while no wallet
    // lies about. Other props are told apart by their model's name.
    const auto wallet = [] {
        for (auto* prop : engine::SceneTree().GetAllInChildren<RandomDropPropPresenter>(engine::Inactive::Skip)) {
            if (prop->propModel.MetaModel.ModelName == "wallet")
                return std::optional(prop->Self().Position());
        }
        return std::optional<engine::Vec3>();
    };
    ASSERT_TRUE(play.WaitUntil([&] { return wallet().has_value(); }, 600s));
    PutAvatar(wallet()->x, wallet()->z);
    TapTwice("KeepButton");
    // The button was tapped twice, and one wallet must still count once.
    EXPECT_EQ(Task(TaskType::PickUpWallet).CurrentCount, 1);
}

TEST_F(DailyTasks, TheBoardOpensThemWhileTheAvatarStandsThereAndAMomentLonger)
{
    FullPark(play);
    const engine::Vec3 board = engine::FindComponent<TaskBoardPresenter>()->Self().Position();
    const auto isOpen = [] { return IsOnScreen("DailyTaskDialog/CloseButton"); };
    PutAvatar(board.x, board.z);
    play.Wait(1s);
    ASSERT_TRUE(isOpen());
    // This reference turns false once the dialog is gone. It tells a dialog that stayed open from
    // one that was closed and opened again.
    const engine::Ref dialog = &Dialogs().GetDailyTaskDialog();

    // Stepping off and back in at once keeps it.
    PutAvatar(board.x, board.z - 8);
    // Shorter than the time for which the board keeps the dialog open; the full second used for
    // leaving at the end is longer.
    play.Wait(0.3s);
    EXPECT_TRUE(isOpen());
    PutAvatar(board.x, board.z);
    play.Wait(1s);
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(dialog && dialog->IsShowing());
    EXPECT_NE(hands.Read("CountDown"), "");

    PutAvatar(board.x, board.z - 8);
    play.Wait(1s);
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(dialog);
    ExpectSteering();
}

TEST_F(DailyTasks, BeforeTheParkEarnsThereIsNoSetAndNothingIsCounted)
{
    // A new park has no income yet, by which the rewards would be sized.
    DailyTaskManager tasks;
    // A manager of its own, woken by hand and apart from the one in the hub, so that it meets the
    // park before anything is built.
    tasks.Awake();
    play.Wait(1s);
    EXPECT_FALSE(tasks.DailyTaskModel());
    tasks.FinishedOnceTask(TaskType::PickUpRubbish);
    tasks.ObtainTaskReward(TaskType::DoubleCoin);
    EXPECT_FALSE(tasks.CheckStatus().unFinished);
    EXPECT_FALSE(tasks.CheckStatus().readyToGetRewards);
    // With no set there is nothing to save: the call reports false, and no key may be left behind
    // for a later start to read.
    EXPECT_FALSE(tasks.Save());
    EXPECT_FALSE(engine::Prefs().HasKey(DailyTaskManager::Keys::LATEST_TASK_MODEL));
}

TEST_F(DailyTasks, ADamagedSetIsMadeAnew)
{
    FullPark(play);
    Hub().TrySave(true);
    engine::Prefs().SetString(DailyTaskManager::Keys::LATEST_TASK_MODEL, "{\"tasks_dict\":");
    engine::Prefs().Commit();
    play.Kill();
    play.Start();
    play.Wait(1s);
    ASSERT_TRUE(Hub().DailyTaskManager());
    ASSERT_TRUE(Tasks().DailyTaskModel());
    EXPECT_EQ(Tasks().DailyTaskModel()->SingleTaskDict.size(), DailyTask::AllTaskTypes.size());
    // A new set has a reward to take from the start, as the DoubleCoin task needs no counting.
    EXPECT_TRUE(Tasks().CheckStatus().readyToGetRewards);
}

using Signposts = MoneyTest;

/// Shows it by itself, with nothing to keep clear of.
bool ShowAlone(Signpost& signpost)
{
    std::vector<engine::ui::Box> taken;
    return signpost.Show(taken);
}

TEST_F(Signposts, FromEveryEdgeTheyPointTowardsTheirTarget)
{
    engine::Object& layer = *engine::ui::FindOnScreen("MainUICanvas").front();
    Signpost signpost(layer, "Probe", 0);
    const engine::Object& probe = layer.At("Probe");
    for (const engine::Vec2 way : {engine::Vec2(1, 0), {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
        // Far enough to be out of view. The y of a direction is laid along the world's z, so (0,
        // 1) is a target beyond the top of the screen.
        signpost.Position = hands.AvatarPosition() + engine::Vec3(way.x, 0, way.y) * 150.0f;
        ShowAlone(signpost);
        // A share of the screen counted from its middle: 0 is the centre, and 0.5 is the right or
        // top edge.
        const engine::Vec2 fromMiddle = *engine::ui::ScreenPositionOf(probe) / engine::ScreenSize() - 0.5f;
        // The pin's tip hangs down from its root, so the root's turn says where it points.
        const float turn = glm::radians(probe.LocalEulerAngles().z);
        // Unturned, the tip is (0, -1), straight down. A turn of 90 degrees gives (1, 0), which
        // points right.
        const engine::Vec2 tip(std::sin(turn), -std::cos(turn));
        const engine::Vec2 towards = glm::normalize(way);
        // A dot product of unit vectors is the cosine of the angle between them: above 0.5 is
        // within 60 degrees, and above 0.7 is within about 45. The last check wants the pin in the
        // outer twentieth of the screen on at least one axis.
        EXPECT_GT(glm::dot(glm::normalize(fromMiddle), towards), 0.5f) << way.x << ", " << way.y;
        EXPECT_GT(glm::dot(tip, towards), 0.7f) << way.x << ", " << way.y;
        EXPECT_GT(std::max(std::abs(fromMiddle.x), std::abs(fromMiddle.y)), 0.45f) << way.x << ", " << way.y;
    }

    // One in view stands upright just above its target.
    const engine::Vec3 near = hands.AvatarPosition() + engine::Vec3(3, 0, 3);
    signpost.Position = near;
    ShowAlone(signpost);
    const engine::Vec2 below =
        engine::Vec2(Hub().CameraManager().MainCamera().WorldToViewport(near)) * engine::ScreenSize();
    const engine::Vec2 at = *engine::ui::ScreenPositionOf(probe);
    // Compares the cosine because an upright pin may read as 0 or as 360 degrees, and both give 1.
    EXPECT_NEAR(std::cos(glm::radians(probe.LocalEulerAngles().z)), 1, 1e-4);
    EXPECT_NEAR(at.x, below.x, 2);
    EXPECT_NEAR(at.y - below.y, 0.02f * engine::ScreenSize().y, 2);
}

TEST_F(Signposts, OneBeyondTheTopComesOutFromUnderTheCountersThatFillThatEdge)
{
    using engine::ui::Overlap;
    FullPark(play);
    engine::Object& layer = engine::FindComponent<NavigateSignpostManager>()->Self();
    Signpost signpost(layer, "Probe", 0);
    const engine::Object& probe = layer.At("Probe");
    // What the manager keeps its own signposts clear of, in the layer's units.
    const engine::Vec2 units = engine::ui::RectOf(layer).Size() / engine::ScreenSize();
    for (const engine::Vec2 way : {engine::Vec2(0, 1), {0.3f, 1}, {-0.3f, 1}}) {
        std::vector<engine::ui::Box> taken = engine::ui::KeptOut(&layer);
        // From screen pixels to the layer's units. If the layer is 1000 wide on a screen of 2000,
        // units.x is 0.5, and a box from 200 to 400 becomes 100 to 200.
        for (engine::ui::Box& box : taken)
            box = {box.min * units, box.max * units};
        signpost.Position = hands.AvatarPosition() + engine::Vec3(way.x, 0, way.y) * 150.0f;
        ASSERT_TRUE(signpost.Show(taken));
        const engine::ui::Box pin = SeenBox(probe.Child(0));
        for (const engine::ui::Box& button : HudButtons())
            EXPECT_FALSE(Overlap(pin, button)) << Describe(pin) << " is under " << Describe(button);
        const float turn = glm::radians(probe.LocalEulerAngles().z);
        EXPECT_GT(glm::dot(engine::Vec2(std::sin(turn), -std::cos(turn)), glm::normalize(way)), 0.7f)
            << way.x << ", " << way.y;
        // The pin may move down to clear the counters, but it has to stay within the top two
        // fifths of the screen.
        EXPECT_GT(pin.min.y, engine::ScreenSize().y * 0.6f) << way.x << ", " << way.y;
    }
}

TEST_F(Signposts, OneWhoseTargetComesIntoViewFadesOutWithinHalfASecond)
{
    engine::Object& layer = *engine::ui::FindOnScreen("MainUICanvas").front();
    Signpost signpost(layer, "Probe", 0);
    const auto& pin = layer.At("Probe").Child(0).Require<engine::ui::Image>();
    // Places the signpost about thirty times a second of play, since the fade advances with each
    // call and not by waiting alone.
    const auto showFor = [&](engine::Seconds time) {
        for (const engine::Seconds end = play.Played() + time; play.Played() < end; play.Wait(1.0s / 30)) {
            std::vector<engine::ui::Box> taken;
            signpost.ShowWhileOutOfScreen(taken);
        }
    };
    signpost.Position = hands.AvatarPosition() + engine::Vec3(150, 0, 0);
    // A frame late, as the fade is worked out before the pin is placed.
    showFor(0.2s);
    EXPECT_NEAR(pin.Alpha(), 1, 0.1f);

    signpost.Position = hands.AvatarPosition() + engine::Vec3(2, 0, 2);
    // The fade takes half a second, so 0.25 s leaves an alpha of about 0.5, and 0.3 s more brings
    // it to 0. The tolerance of 0.1 covers the late frame, worth about 0.07.
    showFor(0.25s);
    EXPECT_NEAR(pin.Alpha(), 0.5f, 0.1f);
    showFor(0.3s);
    EXPECT_LE(pin.Alpha(), 0);

    signpost.Position = hands.AvatarPosition() + engine::Vec3(0, 0, -150);
    // Coming back is much quicker than fading: at the pace of the fade, 0.1 s would have reached
    // only about 0.2.
    showFor(0.1s);
    EXPECT_NEAR(pin.Alpha(), 1, 0.1f);
}

TEST_F(Signposts, OneInViewKeepsTheBubblesOutOfOnePlaceWhileItBobs)
{
    using engine::ui::Box;
    engine::Object& layer = engine::FindComponent<NavigateSignpostManager>()->Self();
    Signpost signpost(layer, "Probe", 0);
    engine::Object& probe = layer.At("Probe");
    // Joins the boxes of the active parts that keep others out into the smallest box around them
    // all; empty when there are none.
    const auto keptOut = [&] {
        std::optional<Box> kept;
        for (const auto* keepOut : probe.GetAllInChildren<engine::ui::KeepOut>(engine::Inactive::Skip)) {
            if (const auto box = keepOut->ScreenBox())
                kept = kept ? Box{glm::min(kept->min, box->min), glm::max(kept->max, box->max)} : *box;
        }
        return kept;
    };
    signpost.Position = hands.AvatarPosition() + engine::Vec3(3, 0, 3);
    const auto showFor = [&](engine::Seconds time, auto&& eachFrame) {
        for (const engine::Seconds end = play.Played() + time; play.Played() < end; play.Wait(1.0s / 30)) {
            ShowAlone(signpost);
            eachFrame();
        }
    };
    showFor(0.1s, [] {});
    const std::optional<Box> first = keptOut();
    ASSERT_TRUE(first);
    float lowest = SeenBox(probe.Child(0)).min.y;
    float highest = lowest;
    // A whole bob, up and down again.
    showFor(1.2s, [&] {
        const Box pin = SeenBox(probe.Child(0));
        lowest = std::min(lowest, pin.min.y);
        highest = std::max(highest, pin.min.y);
        const auto kept = keptOut();
        ASSERT_TRUE(kept);
        // The reserved box must stay within half a pixel of the first one, or bubbles placed
        // around it would move with the bob.
        EXPECT_NEAR(kept->min.y, first->min.y, 0.5f);
        EXPECT_NEAR(kept->max.y, first->max.y, 0.5f);
        EXPECT_NEAR(kept->min.x, first->min.x, 0.5f);
        // The fixed box also has to be tall enough for the pin at both ends of its bob.
        EXPECT_LE(kept->min.y, pin.min.y + 0.5f) << Describe(pin) << " is out of " << Describe(*kept);
        EXPECT_GE(kept->max.y, pin.max.y - 0.5f) << Describe(pin) << " is out of " << Describe(*kept);
    });
    // Shows that the pin did move, by more than 5 pixels on a screen 1000 high; a pin at rest
    // would pass the checks above for nothing.
    EXPECT_GT(highest - lowest, 0.005f * engine::ScreenSize().y);
}

TEST_F(Signposts, TheCheapestShowsFromLevelSevenTwentySecondsAfterEachUnlock)
{
    const auto isShown = [] { return engine::SceneTree().FindDescendant("Cheapest")->IsActiveSelf(); };
    // Longer than the delay of twenty seconds, so what keeps the signpost hidden here is the
    // level.
    play.Wait(25s);
    EXPECT_FALSE(isShown());

    SetLevel(play, GuideManager::beginnerLevel);
    play.Wait(25s);
    EXPECT_TRUE(isShown());

    // The event alone restarts the delay, with nothing bought. The checks fall 0.1, 19.1 and 21.1
    // seconds after it, on both sides of the twenty.
    Bus().PostNotification(EventName::GroundUnlocked);
    play.Wait(0.1s);
    EXPECT_FALSE(isShown());
    play.Wait(19s);
    EXPECT_FALSE(isShown());
    play.Wait(2s);
    EXPECT_TRUE(isShown());
}

TEST_F(Signposts, AShopOnThePlotGetsOneOnceItHoldsFivePerCentOfWhatItCanHold)
{
    constexpr auto SHOP = "Constructions_8_dian15p2";
    FullPark(play);
    auto& shop = *Constructions().ItemModel(SHOP);
    const engine::Vec3 door = Constructions().InteractionTriggerForItemModel(shop)->Position();
    const engine::Object& layer = engine::FindComponent<NavigateSignpostManager>()->Self();
    const auto pins = [&] {
        return std::ranges::count_if(layer.Children(), [](const engine::Object* child) {
            return child->Name() == "Construction" && child->IsActiveSelf();
        });
    };
    // On the shop's plot, away from its door, so that nothing is collected.
    const auto [row, column] = GameHelper::GroundTupleWithPosition(door);
    // Starts from the middle of the plot and goes 5 to the side away from the door: with the door
    // left of the middle, x is the middle plus 5.
    const engine::Vec3 spot(column * GameHelper::GROUND_SIZE + (door.x < column * GameHelper::GROUND_SIZE ? 5 : -5), 0,
                            row * GameHelper::GROUND_SIZE);
    // The two shares lie just below and just above the limit of 0.05.
    for (const auto& [share, expected] : {std::pair{0.04, 0}, {0.06, 1}}) {
        PutAvatar(0, 0);
        play.Wait(0.3s);
        // Filled while the avatar is away, so that the share is already there when he arrives on
        // the plot.
        ConsFunctions().GoodsStoredModel(SHOP)->coin = share * ConsFunctionManager::SingleConsModelMaxGains(&shop);
        PutAvatar(spot.x, spot.z);
        play.Wait(0.3s);
        EXPECT_EQ(pins(), expected) << share;
    }
}

TEST_F(Signposts, TheFixedOnesThatShowLeaveTheRestOfFourToTheBuildings)
{
    FullPark(play);
    const auto listed =
        *GameHelper::ReadTable<engine::OrderedMap<std::string, std::vector<std::string>>>("Data/PositionToConstruction")
             ->Find("0_0");
    // With four or fewer buildings listed, the count below would be set by the list and not by the
    // limit on signposts.
    ASSERT_GT(listed.size(), 4u);
    const engine::Object& layer = engine::FindComponent<NavigateSignpostManager>()->Self();
    const auto pinsAfterComingBack = [&] {
        for (const std::string& id : listed) {
            // A listed building without a store of goods gives null and is passed over; the others
            // are filled to the most they can hold.
            if (auto* store = ConsFunctions().GoodsStoredModel(id))
                store->coin = ConsFunctionManager::SingleConsModelMaxGains(Constructions().ItemModel(id));
        }
        // Steps onto the next plot and back, so that the signposts are chosen again for the plot
        // at the origin.
        PutAvatar(0, GameHelper::GROUND_SIZE);
        play.Wait(0.3s);
        PutAvatar(0, 0);
        play.Wait(0.3s);
        return std::ranges::count_if(layer.Children(), [](const engine::Object* child) {
            return child->Name() == "Construction" && child->IsActiveSelf();
        });
    };
    EXPECT_EQ(pinsAfterComingBack(), 4);
    AddFossils(1);
    AddDino("dino_1");
    play.Wait(0.1s);
    // The fossil and the new dinosaur each bring a fixed signpost, for the research centre and for
    // the pen. Of four places, 4 - 2 = 2 are left for buildings.
    EXPECT_EQ(pinsAfterComingBack(), 2);
}

TEST_F(Signposts, ThoseThatPointTheSameWaySitApartAndClearOfTheButtons)
{
    using engine::ui::Overlap;
    FullPark(play);
    AddFossils(1);
    AddDino("dino_1");
    const engine::Object& layer = engine::FindComponent<NavigateSignpostManager>()->Self();
    // Looks only at pins that can be seen, compares each pair once, and returns how many there
    // were, so that a caller can tell that there was something to compare.
    const auto expectClear = [&] {
        std::vector<engine::ui::Box> pins;
        for (const engine::Object* pin : layer.Children()) {
            if (pin->IsActiveSelf() && pin->Child(0).Require<engine::ui::Image>().Alpha() > 0)
                pins.push_back(SeenBox(pin->Child(0)));
        }
        for (std::size_t i = 0; i < pins.size(); ++i) {
            for (const engine::ui::Box& button : HudButtons())
                EXPECT_FALSE(Overlap(pins[i], button)) << Describe(pins[i]) << " is under " << Describe(button);
            for (std::size_t j = i + 1; j < pins.size(); ++j)
                EXPECT_FALSE(Overlap(pins[i], pins[j])) << Describe(pins[i]) << " and " << Describe(pins[j]);
        }
        return pins.size();
    };

    // Far east of the research centre and of the pen for the new dinosaur, which both lie to the left.
    PutAvatar(71.12f, 53.34f);
    play.Wait(2s);
    const float left = engine::ScreenSize().x * 0.2f;
    EXPECT_LT(SeenBox(layer.At("Research").Child(0)).max.x, left);
    EXPECT_LT(SeenBox(layer.At("Nest").Child(0)).max.x, left);
    // Just the two fixed ones show here, so the check on overlap compares exactly one pair.
    EXPECT_EQ(expectClear(), 2);

    // Before the first pen, with buildings worth a visit beyond the right edge.
    const engine::Vec3 pen = engine::FindAllWithTag(NestManager::NestNavTag("nest_1")).front()->Position();
    PutAvatar(pen.x, pen.z - 12);
    play.Wait(1s);
    // At least three, so that pins for buildings are surely among those compared.
    EXPECT_GE(expectClear(), 3);
}

} // namespace
