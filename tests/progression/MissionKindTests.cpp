/*
 * Takes the first mission of each listed kind through its whole life: reached, progressed,
 * finished, kept over a restart, claimed once and left behind. The table pairs a mission type with
 * the step that advances it and the park it needs, and one parameterised test runs for each row.
 * Steps call the managers directly, whereas guiding and claiming go through the buttons. The
 * mission must already be current when the park is built, because the test also checks that this
 * progress is counted.
 */
#include "core/events/NotificationCenter.h"
#include "core/localization/I18N.h"
#include "dinos/roster/DinoManager.h"
#include "park/constructions/ConstructionManager.h"
#include "park/management/ManagementCenterManager.h"
#include "progression/missions/MainMissionsManager.h"
#include "progression/navigation/ArrowGuiderPresenter.h"
#include "progression/tutorial/GuideManager.h"
#include "visitors/director/NPCManager.h"

#include "support/MoneyTest.h"

namespace {

using namespace KRGame;
using namespace playtest;
using Mission = MainMissionsManager::MainMissionSingleModel;
using Type = Mission::MissionConditionType;

/// The first mission of a kind, in a park that has everything else.
struct Kind {
    Type type;
    /// One step towards finishing it; none when the full park has finished it already.
    void (*advance)(const Mission&) = nullptr;
    /// Whether the arrow can lead to it before it is finished.
    bool traced = false;
    /// A park that has only its building, for a mission that the full park would finish.
    bool onlyItsBuilding = false;
};

// Cuts parts off the end at underscores: "a_b_3" gives "a_b", or "a" with two parts. The id needs
// at least that many underscores, since erasing from npos throws.
std::string WithoutLast(std::string id, int parts = 1)
{
    for (; parts > 0; --parts)
        id.erase(id.rfind('_'));
    return id;
}

// Reads the number behind the last underscore, so "a_b_3" gives 3. Without an underscore the whole
// id is parsed, because npos plus one wraps to zero.
int LastNumber(const std::string& id)
{
    return std::stoi(id.substr(id.rfind('_') + 1));
}

void Upgrade(const Mission& mission)
{
    // Refilled at each step, as the test may repeat the upgrade many times.
    SetCoins(1e15);
    Constructions().ItemModel(WithoutLast(mission.TargetID))->TryUpgrade();
}

void BuyAbilities(const Mission& mission)
{
    auto& construction = *Constructions().ItemModel(WithoutLast(mission.TargetID, 2));
    SetCoins(1e15);
    SetDiamonds(1e9);
    for (const auto& [id, ability] : construction.MetaData.AbilityModelDict)
        construction.TryUnlockAbilityModel(id);
    // Upgrading after the abilities lets repeated steps raise the building along with them.
    construction.TryUpgrade();
}

void BuyBonus(const Mission& mission)
{
    auto& centre = Hub().ManagementCenterManager();
    for (ManagementCenterModel* bonus : centre.GetCurrentManagementModels()) {
        // The target is the ability type's number written as text, so a type of value 4 matches
        // "4". With no match nothing is bought, and the mission stays unfinished.
        if (std::to_string(static_cast<int>(bonus->CurrentAbilityType)) == mission.TargetID) {
            SetDiamonds(1e9);
            centre.UpgradeForNextLevel(*bonus);
        }
    }
}

void AddDinoAtLevel(const Mission& mission)
{
    const auto dino = Hub().DinoManager().GenDinoModel(WithoutLast(mission.TargetID));
    // Set before unlocking, so that the dino joins the park at the level the mission names.
    dino->Level = LastNumber(mission.TargetID);
    Hub().DinoManager().UnlockDino(dino);
}

void UnlockVisitor(const Mission& mission)
{
    SetCoins(1e15);
    SetDiamonds(1e9);
    NPCManager::Instance().TryUnlockedNPC(mission.TargetID);
}

void ServeAtBuilding(const Mission& mission)
{
    Hub().MainMissionsManager().CountServedVisitor(mission.TargetID);
}

void ServeAtNest(const Mission& mission)
{
    Hub().MainMissionsManager().CountNestVisitor(mission.TargetID);
}

void Earn(const Mission& mission)
{
    // Pays a third of the target at a time; a target of 900 gets 300 a step, so progress has to
    // add up over several payments.
    Hub().coinManage().IncreaseCoin(mission.TargetCount / 3);
}

// Rows without a step rely on the park alone to finish the mission. A type may appear once,
// because it also names the test and GoogleTest requires unique names.
const Kind KINDS[] = {
    {Type::ConsUnlocked},
    {Type::ConsLevel, Upgrade, true},
    {Type::ConsAbilityLevel, BuyAbilities, true, true},
    {Type::ManagementCenterAbilityLevel, BuyBonus},
    {Type::GroundTotalCount},
    {Type::UserLevel},
    {Type::OwnAssignedDinoCount, AddDinoAtLevel},
    {Type::OwnAssignedNpc, UnlockVisitor},
    {Type::ConsServeNpcCount, ServeAtBuilding},
    {Type::NestServeNpcCount, ServeAtNest},
    {Type::TotalEarnGold, Earn},
    {Type::NestUnlocked},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Kind. It
// makes failures show the type's name instead of raw bytes.
void PrintTo(const Kind& kind, std::ostream* out)
{
    *out << engine::NameOf(kind.type);
}

class MissionKinds : public MoneyTest, public testing::WithParamInterface<Kind> {
protected:
    // Looked up afresh at each call, since a claim or a restart can change which model is current.
    // There must be a current mission, as the pointer is dereferenced unchecked.
    static Mission& Current() { return *Hub().MainMissionsManager().GetCurrentModel(); }

    /// Claims every mission before the first of that kind, as if each were done.
    static void SkipTo(Type type)
    {
        // Nothing else ends this loop, so a mission of the wanted type must still lie ahead.
        while (Current().ConditionType != type) {
            Current().HasFinished = true;
            Hub().MainMissionsManager().GetRewards();
        }
    }

    void ExpectTraced()
    {
        hands.Tap("MainTaskButton");
        hands.Tap("MainTaskDialog/GuideButton");
        play.Wait(0.5s);
        // Checked before the position is dereferenced below. A failed assertion leaves this helper
        // but not the test that called it.
        ASSERT_TRUE(Current().NeedGuidePosition());
        EXPECT_EQ(ArrowGuiderPresenter::Find()->arrowGuiderCollider->Position(), *Current().NeedGuidePosition());
    }
};

TEST_P(MissionKinds, IsCountedClaimedByTouchAndSurvivesRestarts)
{
    const Kind& kind = GetParam();
    SkipTo(kind.type);
    // A copy, because its ID and rewards are compared after restarts and after the claim has moved
    // on to another mission.
    const Mission first = Current();
    ASSERT_FALSE(first.IsFinished()) << first.ID;

    if (kind.onlyItsBuilding) {
        SetLevel(play, GuideManager::beginnerLevel);
        Build(play, {WithoutLast(first.TargetID, 2)});
    } else {
        FullPark(play);
    }
    // Building the park may finish the mission but must not claim it.
    ASSERT_EQ(Current().ID, first.ID);
    if (kind.traced) {
        ASSERT_FALSE(Current().IsFinished());
        ExpectTraced();
    } else {
        hands.Tap("MainTaskButton");
        Await("MainTaskDialog/CloseButton");
        EXPECT_FALSE(IsOnScreen("MainTaskDialog/GuideButton"));
        hands.Tap("MainTaskDialog/CloseButton");
    }
    if (kind.advance) {
        int announced = 0;
        Bus().AddObserver(scope, EventName::MainMissionsStatusChanged, [&] { ++announced; });
        int steps = 0;
        // The limit of 200 turns a mission that never advances into a failed check instead of an
        // endless loop.
        for (; steps < 200 && !Current().IsFinished(); ++steps)
            kind.advance(Current());
        // Asks for one announcement if any step was taken: 7 steps need at least 1, and 0 steps
        // need none.
        EXPECT_GE(announced, std::min(steps, 1)) << first.ID;
    }
    EXPECT_GE(Current().FinishedCount, Current().TargetCount) << first.ID;

    play.Restart();
    ASSERT_EQ(Current().ID, first.ID);
    EXPECT_TRUE(Current().HasFinished);
    EXPECT_TRUE(IsOnScreen("MainTaskButton/Tick"));
    EXPECT_EQ(Current().ProgressDescription(), "(" + I18N::Text("receive_tast") + ")");

    // Balances are read after the restart and right before the claim, so earlier spending and
    // refills do not count.
    const double coins = Coins();
    const double diamonds = Diamonds();
    hands.Tap("MainTaskButton");
    EXPECT_FALSE(IsOnScreen("MainTaskDialog/GuideButton"));
    // The second tap must not pay again, hence the exact diamond difference. Coins are held to a
    // minimum instead, which leaves room for other income.
    TapTwice("MainTaskDialog/ClaimButton");
    EXPECT_EQ(Diamonds() - diamonds, first.RewardDiamond);
    EXPECT_GE(Coins() - coins, first.RewardGold);
    EXPECT_NE(Hub().MainMissionsManager().GetCurrentModel()->ID, first.ID);
    play.Restart();
    // Checked again after a restart, as the claim itself has to be saved too.
    EXPECT_NE(Hub().MainMissionsManager().GetCurrentModel()->ID, first.ID);
    ExpectSteering();
}

INSTANTIATE_TEST_SUITE_P(EveryKind, MissionKinds, testing::ValuesIn(KINDS),
                         [](const testing::TestParamInfo<Kind>& info) {
                             return std::string(engine::NameOf(info.param.type));
                         });

} // namespace
