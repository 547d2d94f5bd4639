/*
 * Plays a task visitor's reward dialog by taps and checks what reaches the purse, the backpack and
 * the counters on the screen. Each test gives a generated visitor its own reward table, sets coins
 * and diamonds to 0 so that the final balance is the reward itself, then shows the dialog for that
 * visitor and taps its buttons.
 */
#include "dinos/research/BackpackManager.h"
#include "playscreen/hud/UIPanelPresenter.h"
#include "progression/rewards/TaskRewardDialog.h"
#include "visitors/actor/NPCModel.h"
#include "visitors/director/NPCManager.h"

#include "support/MoneyTest.h"

namespace {

using namespace KRGame;
using namespace playtest;

using TaskRewards = MoneyTest;

TEST_F(TaskRewards, AFossilThatTheTableLacksIsLeftOutOfTheBiggerReward)
{
    const auto visitor = NPCManager::Instance().GenerateBasicRouteNPCModel("Cat_B_Casual_C", NPCModel::Level::normal);
    visitor->taskModel = std::make_shared<TaskModel>(
        TaskModel{.NormalCoin = 100, .SeniorCoin = 300, .SeniorDiamond = 5, .SeniorFossilMetaID = "no_such_fossil"});
    UseUpTheDaysThrownDiamonds();
    SetCoins(0);
    SetDiamonds(0);
    Dialogs().GetTaskRewardDialog().SetInfo(visitor).Show();
    WatchVideo("TaskRewardDialog/SeniorButton");
    TapTwice("TaskRewardDialog/CloseButton");
    // The senior amounts are paid alone, 300 and not 400 with the normal 100 added, and a second
    // tap on the close button pays nothing more.
    EXPECT_EQ(std::pair(Coins(), Diamonds()), std::pair(300.0, 5.0));
    EXPECT_THAT(Hub().BackpackManager().CurrentFossilModels(), testing::IsEmpty());
    ExpectSteering();
}

TEST_F(TaskRewards, TheCoinsAndThenTheDiamondsCountOnTheCountersAsTheyLandAfterTheDialogHasShownThem)
{
    const auto visitor = NPCManager::Instance().GenerateBasicRouteNPCModel("Cat_B_Casual_C", NPCModel::Level::normal);
    visitor->taskModel = std::make_shared<TaskModel>(TaskModel{.NormalCoin = 500, .NormalDiamond = 12});
    using Shown = std::pair<std::string, std::string>;
    const auto counters = [] {
        const UIPanelPresenter& hud = *UIPanelPresenter::Find();
        return Shown(hud.coinText->GetText(), hud.diamondText->GetText());
    };
    UseUpTheDaysThrownDiamonds();
    SetCoins(0);
    SetDiamonds(0);
    Dialogs().GetTaskRewardDialog().SetInfo(visitor).Show();
    TapTwice("TaskRewardDialog/NormalButton");
    // The purse is full as soon as the button is tapped, and the second tap does not double it to
    // 1000 and 24. The counters lag behind it on purpose, so they are read from their texts and
    // not from the purse.
    EXPECT_EQ(std::pair(Coins(), Diamonds()), std::pair(500.0, 12.0));
    play.Wait(1s);
    EXPECT_EQ(counters(), Shown("0", "0"));
    hands.TapAt(Await("TaskRewardDialog/CloseButton"));
    play.Wait(0.5s);
    EXPECT_EQ(counters(), Shown("0", "0"));
    EXPECT_TRUE(play.WaitUntil([&] { return counters().first == "500"; }, 3s));
    EXPECT_EQ(counters().second, "0") << "the diamonds counted before the coins had landed";
    EXPECT_TRUE(play.WaitUntil([&] { return counters() == Shown("500", "12"); }, 3s));
    EXPECT_EQ(std::pair(Coins(), Diamonds()), std::pair(500.0, 12.0));
}

} // namespace
