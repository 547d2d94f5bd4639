/*
 * Plays the game through to see what lies in the park pay out: thrown bonus items and diamonds,
 * reward boxes, lost property, rubbish and the bank's stores. Most tests start from a full park
 * with both balances at zero, bring a pickup into being, walk the avatar onto it with a finger,
 * answer its dialog if it has one, and compare the balance with a worth read beforehand. The order
 * matters: worth and counts are read before the pickup is gone, and balances are zeroed just
 * before the step that pays. Many tests end by checking that the avatar can be steered again,
 * since a pickup with a dialog takes the touch away for a while.
 */
#include "core/Tags.h"
#include "core/helpers/GameHelper.h"
#include "dinos/actor/PterosaurPresenter.h"
#include "dinos/nests/NestManager.h"
#include "dinos/research/BackpackManager.h"
#include "economy/billboards/BankPresenter.h"
#include "economy/boosts/BuffManager.h"
#include "economy/effects/CollectionAnimationPresenter.h"
#include "economy/effects/CostAnimatorPresenter.h"
#include "economy/pickups/DropItemPresenters.h"
#include "economy/pickups/Pickup.h"
#include "economy/pickups/RandomDropPropsManager.h"
#include "engine/ui/FloatingSign.h"
#include "park/constructions/ConstructionManager.h"
#include "park/ground/GroundManager.h"
#include "playscreen/camera/CameraManager.h"
#include "playscreen/player/CollectionInfoManager.h"
#include "playscreen/scene/ParkScenePresenter.h"
#include "progression/rewards/EventItemDialog.h"
#include "progression/rewards/OneTimeGainGoodsDialog.h"
#include "progression/tutorial/GuideManager.h"
#include "visitors/director/NPCManager.h"

#include "support/MoneyTest.h"
#include "support/Sent.h"

namespace {

using namespace KRGame;
using namespace playtest;
using Bonus = ThrowItemManager::Bonus;
using engine::Vec3;

// The experience rows show how halves go: 2.5 gives 2 and 5.5 gives 6, as rounding to the even
// neighbour does. Rounding up would give 3 for the first, and cutting off would give 5 for the
// second. Diamonds lose their fraction, 3.7 giving 3, and both coins and diamonds reach 50 in
// their largest rows.
TEST(MoneyEffects, AmountsFlyAsAFewItems)
{
    using enum CollectionInfoManager::Type;
    // The first row names the tuple, and the bare braces after it are converted to that type, so
    // 250 is a double there just as 0.51 is.
    for (const auto& [type, amount, items] : {std::tuple{Coin, 0.51, 1},
                                              {Coin, 250, 2},
                                              {Coin, 1e6, 50},
                                              {Diamond, 3.7, 3},
                                              {Diamond, 250, 50},
                                              {Exp, 2.5, 2},
                                              {Exp, 5.5, 6},
                                              {Exp, 300, 6},
                                              {Exp, 700, 7}})
        EXPECT_EQ(CollectionAnimationPresenter::ItemCount(type, amount), items) << amount;
}

// Launches fall on multiples of 10 up to 20, then of 7 from 21 to 49, then of 3 from 51. The step
// from 20 to 21 is a single tick because the pace changes there, not because two items belong
// together.
TEST(MoneyEffects, PayingSpeedsUp)
{
    std::vector<int> ticks;
    for (int tick = 0; tick < 58; ++tick) {
        if (CostAnimatorPresenter::LaunchesOn(tick))
            ticks.push_back(tick);
    }
    EXPECT_THAT(ticks, testing::ElementsAre(0, 10, 20, 21, 28, 35, 42, 49, 51, 54, 57));
}

// Starts each test with a park already built and nothing in the purse, so a balance read later is
// what the pickup paid. A test that compares exactly still zeroes again just before the payment,
// as time spent waiting may earn something.
class Pickups : public MoneyTest {
protected:
    void SetUp() override
    {
        MoneyTest::SetUp();
        FullPark(play);
        SetCoins(0);
        SetDiamonds(0);
    }

    template <class Presenter>
    static std::vector<Presenter*> Lying()
    {
        // These are plain pointers to what lies there now. Taking a pickup can destroy it, so the
        // list is fetched anew after each one, or a Ref is kept.
        return engine::SceneTree().GetAllInChildren<Presenter>(engine::Inactive::Skip);
    }

    /// A pickup that opens a dialog stops the avatar on its edge.
    static bool HeldForACloseUp() { return Hub().CharacterManager().EnableTouchCount() < 0; }

    /// What is thrown lands on the avatar, who must leave and walk back to it.
    void StepOffAndBack()
    {
        // Read before he is steered off, as this is the point he has to come back to.
        const Vec3 place = hands.AvatarPosition();
        hands.Steer({0, 1}, 0.7s);
        // The walk may also end when touch is held, because a dialog stops him at the pickup's
        // edge, possibly before he is within 0.3 of its middle.
        hands.WalkTo(place, 0.3f, HeldForACloseUp);
        play.Wait(0.1s);
    }

    /// Stands the avatar a few steps off, and walks it onto the place with a finger.
    void WalkOnto(Vec3 place)
    {
        // Four sides are tried in turn, three units off. A side is given up if he cannot be put
        // there or cannot walk in from there, and the first walk that succeeds ends the search.
        for (const auto& [dx, dz] : {std::pair{0.0f, -3.0f}, {3.0f, 0.0f}, {-3.0f, 0.0f}, {0.0f, 3.0f}}) {
            try {
                PutAvatar(place.x + dx, place.z + dz);
            } catch (const Broken&) {
                continue; // no floor on that side, such as over a fence's footing or the water
            }
            play.Wait(0.1s);
            if (hands.TryWalkTo(place, 0.3f, HeldForACloseUp))
                return;
        }
        // Thrown rather than returned, so that no test goes on to check balances with the avatar
        // standing somewhere else.
        throw Broken("no way onto the pickup");
    }

    /// Whether money or experience flies from the avatar to the HUD soon.
    bool SomethingFliesToTheHud()
    {
        // What flies is a child of the collection display for as long as it is under way. Ask
        // straight after the payment: later the children may be gone again and the answer would be
        // false.
        return play.WaitUntil([] { return CollectionInfoManager::Instance().Self().ChildCount() > 0; }, 1.5s);
    }

    static ThrowItemManager& Thrower() { return ThrowItemManager::Instance(); }
    static int ClaimedToday(Bonus bonus)
    {
        return GameHelper::TodayTotalCountForKey(ThrowItemManager::InfoOf(bonus).dailyKey);
    }
};

// Each round skips the video first, which must pay nothing and count as no claim, and then watches
// it to the end. One claim for the day after both attempts shows that the skipped one left no
// trace.
TEST_F(Pickups, EachBonusItemPaysFourMinutesOfIncomeForAVideo)
{
    for (const Bonus bonus : {Bonus::MoneyBundle, Bonus::GoldenWrench, Bonus::Coral}) {
        SetCoins(0);
        // Taken before the throw and compared exactly later, so the income must not change during
        // the round.
        const double worth = 4 * BuffManager::BasicIncome();
        Thrower().Throw(bonus, {5, 3, 5});
        StepOffAndBack();
        SkipVideo("ThrowItemDialog/ClaimButton");
        EXPECT_EQ(Coins(), 0);
        hands.Tap("ThrowItemDialog/ClaimButton");
        // The limit is the video's own length with two seconds to spare.
        EXPECT_TRUE(play.WaitUntil([&] { return Coins() == worth; }, sdk::VideoScreen::LENGTH + 2s));
        EXPECT_TRUE(SomethingFliesToTheHud());
        // The balance is read once more after a pause, so that a second payment arriving late
        // would be noticed.
        play.Wait(2s);
        EXPECT_EQ(Coins(), worth);
        EXPECT_EQ(ClaimedToday(bonus), 1);
        EXPECT_THAT(Lying<ThrowItemPresenter>(), testing::IsEmpty());
    }
    ExpectSteering();
}

// Both items are thrown to the same point, so he touches them together. One dialog is closed, its
// item goes and the other stays. If both had taken the touch away and one gave it back, the
// steering check at the end would fail.
TEST_F(Pickups, OfTwoItemsTouchedAtOnceOneStaysAndSteeringComesBack)
{
    Thrower().Throw(Bonus::MoneyBundle, {5, 3, 5});
    Thrower().Throw(Bonus::Coral, {5, 3, 5});
    StepOffAndBack();
    TapTwice("ThrowItemDialog/CloseButton");
    EXPECT_EQ(Lying<ThrowItemPresenter>().size(), 1);
    // Which of the two was taken is left open, so the counts are added; a sum of zero means
    // closing claimed neither.
    EXPECT_EQ(ClaimedToday(Bonus::MoneyBundle) + ClaimedToday(Bonus::Coral), 0);
    ExpectSteering();
}

TEST_F(Pickups, TheDialogOpensEvenIfTheCameraIsCalledAway)
{
    Thrower().Throw(Bonus::Coral, {5, 3, 5});
    StepOffAndBack();
    // Called while the pickup has just begun its close-up, so two movements want the camera at
    // once. The dialog must not wait for a camera movement that was replaced.
    Hub().CameraManager().ResetMainCameraPositionAndRotation(0.5s);
    TapTwice("ThrowItemDialog/CloseButton");
    ExpectSteering();
}

TEST_F(Pickups, BonusItemsShareACooldownAndHaveADailyLimit)
{
    // Offers both kinds 500 occasions, counts what lies there and clears it away. Any result above
    // 1 would mean that the two do not share their cooldown.
    const auto tempt = [&] {
        for (int occasion = 0; occasion < 500; ++occasion) {
            Thrower().TryThrowMoneyBundle({});
            Thrower().TryThrowCoral({});
        }
        play.Frame();
        const std::size_t thrown = Lying<ThrowItemPresenter>().size();
        // Discarded after counting, so the next call counts only its own throws and an item left
        // lying cannot be what prevents one.
        Thrower().Discard(Bonus::MoneyBundle);
        Thrower().Discard(Bonus::Coral);
        return thrown;
    };
    EXPECT_EQ(tempt(), 1);
    // The two steps close in on the end of the cooldown: 249 seconds still refuse, and one more,
    // making 250, allows a throw.
    play.clock.Advance(249s);
    EXPECT_EQ(tempt(), 0);
    play.clock.Advance(1s);
    EXPECT_EQ(tempt(), 1);

    for (int claim = 0; claim < 10; ++claim) {
        Thrower().Take(Bonus::MoneyBundle);
        Thrower().Take(Bonus::Coral);
    }
    // An hour is far beyond the 250 seconds, so the refusal that follows comes from the ten claims
    // of each kind and not from the cooldown. A day later the limit is lifted.
    play.clock.Advance(1h);
    EXPECT_EQ(tempt(), 0);
    play.clock.Advance(24h);
    EXPECT_EQ(tempt(), 1);
}

TEST_F(Pickups, ThrownDiamondsArePickedUpWithoutADialog)
{
    ASSERT_TRUE(Thrower().TryThrowDiamond({5, 9, 5}));
    // A second throw right after the first is refused, so the amount checked below comes from a
    // single throw.
    EXPECT_FALSE(Thrower().TryThrowDiamond({5, 9, 5}));
    StepOffAndBack();
    EXPECT_TRUE(SomethingFliesToTheHud());
    // Both ends count: 3 and 6 are allowed amounts.
    EXPECT_THAT(Diamonds(), testing::AllOf(testing::Ge(3), testing::Le(6)));
    EXPECT_THAT(Lying<ThrowDiamondPresenter>(), testing::IsEmpty());
    ExpectSteering();
}

TEST_F(Pickups, SignsMakeWayForAThrownItemOnlyOnceItHasLanded)
{
    // In the air it flies past the price bubbles in a moment; those that made way for it would leap aside and back.
    ASSERT_TRUE(Thrower().TryThrowDiamond({5, 9, 5}));
    const auto* diamond = engine::FindComponent<ThrowDiamondPresenter>();
    ASSERT_NE(diamond, nullptr);
    const auto& keepOut = diamond->Self().Require<engine::ui::KeepOut>();
    int flying = 0;
    // The mesh is active during the flight and switched off on landing. The bound of 60 frames
    // ends the loop if it never lands, and the assertion after it then reports that.
    while (diamond->mesh->IsActive() && flying < 60) {
        EXPECT_FALSE(keepOut.ScreenBox()) << "in the air, frame " << flying;
        play.Wait(Playthrough::FRAME);
        ++flying;
    }
    // Without this, a diamond that landed at once would pass with hardly a frame checked.
    EXPECT_GT(flying, 3) << "it flew";
    play.Wait(0.2s);
    ASSERT_FALSE(diamond->mesh->IsActive()) << "it landed";
    EXPECT_TRUE(keepOut.ScreenBox()) << "on the ground, where it is picked up, signs go aside rather than hide it";
}

TEST_F(Pickups, ThePterosaurDropsDiamondsAsItPasses)
{
    ASSERT_TRUE(play.WaitUntil([] { return !Lying<ThrowDiamondPresenter>().empty(); }, 600s));
    // Read while it still lies there, since the presenter is gone once it has been picked up.
    const int count = Lying<ThrowDiamondPresenter>().front()->DiamondCount;
    play.Wait(0.5s);
    // Zeroed after the drop and before the walk, so the balance can be compared exactly with this
    // one drop.
    SetDiamonds(0);
    StepOffAndBack();
    EXPECT_EQ(Diamonds(), count);
}

using PterosaurFlight = MoneyTest;

// Runs on the plain fixture rather than the full park, because the plot must still be locked at
// the start.
TEST_F(PterosaurFlight, WaitsUnseenAndDropsNothingUntilItsPlotIsOpen)
{
    // Looked up at each call instead of being kept, so it also finds the right one after the
    // restart.
    const auto pterosaur = [] { return engine::FindComponent<ParkScenePresenter>()->pterosaur; };
    play.Wait(90s);
    EXPECT_FALSE(pterosaur()->Self().IsActive());
    EXPECT_EQ(engine::FindComponent<ThrowDiamondPresenter>(), nullptr);

    // Bought, and then risen as its zone raises it.
    auto& grounds = Hub().groundManager();
    auto& plot = *grounds.ItemModel(GroundManager::GROUND_5_0_ID);
    // Buying alone changes the model; the presenter is then told to show the plot, which is what
    // brings the pterosaur out.
    grounds.ConsumeCoinToUnlockGroundLv1(plot, plot.UnlockPriceLeft());
    ASSERT_TRUE(engine::FindComponent<ParkScenePresenter>()->TryShowGroundItem(
        &plot, ParkScenePresenter::GenGroundMoment::Gaming, true));
    ASSERT_TRUE(play.WaitUntil([&] { return pterosaur()->Self().IsActive(); }, 10s));
    const Vec3 before = pterosaur()->Self().Position();
    play.Wait(1s);
    // More than five units within a second shows that it flies, and is not merely switched on.
    EXPECT_GT(glm::distance(pterosaur()->Self().Position(), before), 5);

    // After the restart nothing raises the plot again, so the pterosaur must come back from what
    // was stored.
    play.Restart();
    play.Wait(0.1s);
    EXPECT_TRUE(pterosaur()->Self().IsActive());
}

TEST_F(Pickups, ARewardBoxPaysOneOfItsTwoRewardsOnce)
{
    const auto visitor = NPCManager::Instance().GenerateBasicRouteNPCModel("Cat_B_Casual_C", NPCModel::Level::normal);
    visitor->taskModel = std::make_shared<TaskModel>(TaskModel{.NormalCoin = 100,
                                                               .NormalDiamond = 1,
                                                               .SeniorCoin = 300,
                                                               .SeniorDiamond = 5,
                                                               .SeniorFossilMetaID = "fossil_npc_task"});
    // Otherwise a diamond throw during the test could add to the exact counts below.
    UseUpTheDaysThrownDiamonds();
    // The normal reward goes first because fossils stay in the backpack: the count is 0 after it
    // and 1 after the senior one. In the other order the normal round would find the senior's
    // fossil.
    for (const bool senior : {false, true}) {
        Thrower().ThrowRewardBox(visitor, {5, 3, 5});
        StepOffAndBack();
        SetCoins(0);
        SetDiamonds(0);
        // The senior reward takes a whole video. The normal one is tapped twice and must still pay
        // its 100 coins and 1 diamond once.
        senior ? WatchVideo("TaskRewardDialog/SeniorButton") : TapTwice("TaskRewardDialog/NormalButton");
        TapTwice("TaskRewardDialog/CloseButton");
        EXPECT_EQ(Coins(), senior ? 300 : 100);
        EXPECT_EQ(Diamonds(), senior ? 5 : 1);
        EXPECT_EQ(Hub().BackpackManager().CurrentFossilModels().size(), senior ? 1u : 0u);
    }
    ExpectSteering();
}

TEST_F(Pickups, ALostItemPaysOnlyWhenItIsKept)
{
    // Two are needed, as each round uses one up: the first is given back, the second kept.
    ASSERT_TRUE(play.WaitUntil([] { return Lying<RandomDropPropPresenter>().size() >= 2; }, 60s));
    for (const bool keep : {false, true}) {
        WalkOnto(Lying<RandomDropPropPresenter>().front()->Self().Position());
        Await("KeepButton");
        // He may have found another on the way, or beside the one before.
        const auto lying = Lying<RandomDropPropPresenter>();
        // The dialog's own item is looked up by its ID, so the worth and the disappearance are
        // checked on the one he really picked up.
        const auto found = std::ranges::find(lying, Dialogs().GetEventItemDialog().Found().ID,
                                             [](const auto* item) { return item->propModel.ID; });
        ASSERT_NE(found, lying.end());
        const engine::Ref item = **found;
        SetCoins(0);
        const double worth = static_cast<double>(RandomDropPropsManager::PropModelEarnings(item->propModel));
        // With a worth of 0, keeping and giving back would look the same.
        ASSERT_GT(worth, 0);
        TapTwice(keep ? "KeepButton" : "GiveBackButton");
        EXPECT_EQ(Coins(), keep ? worth : 0);
        if (keep)
            EXPECT_TRUE(SomethingFliesToTheHud());
        // The reference turns empty when its object is destroyed, which must happen whichever
        // button was tapped.
        EXPECT_FALSE(item);
    }
    ExpectSteering();
}

TEST_F(Pickups, VisitorsDropRubbishThatPaysALittle)
{
    // Rubbish in a building's zone would have the avatar served there as well.
    constexpr float DOOR_REACH = 5;
    // A construction without an interaction trigger gives null here and does not count as near.
    const auto clearOfDoors = [](const engine::Object* rubbish) {
        return std::ranges::none_of(Constructions().ConstructionItemModels(), [&](const auto& entry) {
            const auto* door = Constructions().InteractionTriggerForItemModel(entry.second);
            return door && LevelDistance(door->Position(), rubbish->Position()) < DOOR_REACH;
        });
    };
    engine::Object* found = nullptr;
    ASSERT_TRUE(play.WaitUntil(
        [&] {
            // The condition also stores the piece it found. Each try starts from the current list,
            // so a piece that has gone in the meantime is not kept.
            const auto all = engine::FindAllWithTag(Tags::Rubbish);
            const auto piece = std::ranges::find_if(all, clearOfDoors);
            found = piece == all.end() ? nullptr : *piece;
            return found != nullptr;
        },
        120s));
    const engine::Ref piece = *found;
    SetCoins(0);
    WalkOnto(piece->Position());
    EXPECT_TRUE(SomethingFliesToTheHud());
    EXPECT_THAT(Coins(), testing::AllOf(testing::Ge(60), testing::Le(201)));
    // Rubbish is switched off rather than destroyed, so the reference can still be followed here,
    // unlike that of a lost item.
    EXPECT_FALSE(piece->IsActive());
    ExpectSteering();
}

TEST_F(Pickups, TheBankCollectsItsWholeAreaOnce)
{
    Nests().IncreaseGoodsForNestID("nest_1", 500, 2);
    play.Restart();
    const auto waiting = [] { return Hub().BuffManager().CurrentTotalNeedGainCoins(GroundPartType::Part1); };
    const Vec3 door =
        Constructions().InteractionTriggerForItemModel(*Constructions().ItemModel("Constructions_5_bank1"))->Position();
    PutAvatar(door.x, door.z);
    // The button's place is kept and both taps go straight to it, one after the other. Waiting for
    // the button again before the second tap would miss the case of a quick double tap.
    const engine::Vec2 button = Await("CollectButton");
    // Read before the taps, because collecting brings it to zero. Paying twice would leave the
    // balance at double this amount.
    const double stored = waiting();
    ASSERT_GE(stored, 500);
    hands.TapAt(button);
    hands.TapAt(button);
    EXPECT_NEAR(Coins(), stored, 0.01);
    EXPECT_GE(Diamonds(), 2);
    EXPECT_NEAR(waiting(), 0, 0.01);
    ExpectSteering();
}

// The dialog is handed a vehicle directly instead of having one found in the park. It shares its
// window with lost property, so one group must show and the other be hidden.
TEST_F(Pickups, AVehicleIsOfferedForRentButPaysNothing)
{
    using RewardType = ZOKM::KRGame::Model::PropMetaModel::RewardType;
    EventItemDialog::PropModel vehicle;
    vehicle.ID = "vehicle";
    vehicle.MetaModel.CurrentRewardType = RewardType::UserSpeed;
    vehicle.MetaModel.rewardParameter = 600;
    auto& dialog = Dialogs().GetEventItemDialog();
    dialog.Initialize(vehicle).Show(vehicle);
    play.Wait(0.5s);
    EXPECT_TRUE(dialog.vehicleGroup->IsActive());
    EXPECT_FALSE(dialog.lostPropertyGroup->IsActive());
    EXPECT_EQ(dialog.adButtonText->GetText(), "Rent");
    EXPECT_EQ(dialog.closeButtonText->GetText(), "No, thanks");
    EXPECT_EQ(RandomDropPropsManager::PropModelEarnings(vehicle), 0);
    TapTwice("KeepButton");
    EXPECT_EQ(Coins(), 0);
    // A rate of 1 means no speeding up: the tap closes the offer without starting the boost.
    EXPECT_EQ(Hub().BuffManager().CurrentRateFor(BuffManager::GrowthType::VehicleDriving), 1);
    const auto events = SentEvents();
    EXPECT_EQ(std::ranges::count(events, "dialog_find_vehicle/show"), 1);
    // Reported once although the button was tapped twice.
    EXPECT_EQ(std::ranges::count(events, "find_vehicle_find_vehicle/claim_without_ad"), 1);
    ExpectSteering();
}

TEST_F(Pickups, TheBanksWalkInZoneAloneOpensTheCollectionOfItsArea)
{
    Nests().IncreaseGoodsForNestID("nest_1", 500, 0);
    play.Restart();
    engine::Object* door =
        Constructions().InteractionTriggerForItemModel(*Constructions().ItemModel("Constructions_5_bank1"));
    ASSERT_TRUE(door);
    auto* walkIn = door->Get<ZOKA::Game::PlayRoom::BankTriggerPresenter>();
    ASSERT_TRUE(walkIn);
    PutAvatar(door->Position().x, door->Position().z);
    Await("CollectButton");
    // He is led out so that the collection closes. The last check would say nothing if it were
    // still open from the first visit.
    hands.Steer({1, 0}, 1.5s);
    play.Wait(0.5s);
    EXPECT_FALSE(Dialogs().GetOneTimeGainGoodsDialog().IsShowing());

    // Switched off, it leaves the zone doing nothing: the bank is not also reached another way.
    walkIn->SetEnabled(false);
    PutAvatar(door->Position().x, door->Position().z);
    // A second is long enough for another way into the collection to show itself.
    play.Wait(1s);
    EXPECT_FALSE(Dialogs().GetOneTimeGainGoodsDialog().IsShowing());
}

/// A young park, where what is lost lies with room about it.
class LostItems : public MoneyTest {
protected:
    void SetUp() override
    {
        MoneyTest::SetUp();
        Build(play, {"Constructions_1_damen1"});
        SetLevel(play, GuideManager::beginnerLevel);
    }
};

// The one offset that finds the item comes last, as its dialog then stays open until it is
// answered at the end. Three units to the side, five in front and 3.5 behind must not find it,
// while 2.4 in front must.
TEST_F(LostItems, OneIsFoundWhereTheKeeperIsDrawnOverItAndNoFartherOff)
{
    ASSERT_TRUE(play.WaitUntil(
        [] { return !engine::SceneTree().GetAllInChildren<RandomDropPropPresenter>(engine::Inactive::Skip).empty(); },
        60s));
    const engine::Ref item =
        *engine::SceneTree().GetAllInChildren<RandomDropPropPresenter>(engine::Inactive::Skip).front();
    // Where it has grass about it, and no ring.
    const Vec3 at = item->Self().Position() + Vec3(1, 0, -6);
    item->Self().SetPosition(at);
    // Whether it is loaded is asked first, so the dialog is not fetched before it exists.
    const auto isFound = [] { return Dialogs().EventItemDialogLoaded() && Dialogs().GetEventItemDialog().IsShowing(); };
    // In front of it, toward the camera, his hat is drawn over it from farther off than his body reaches.
    for (const auto& [offset, found] : {std::pair{Vec3(3, 0, 0), false},
                                        {Vec3(0, 0, -5), false},
                                        {Vec3(0, 0, 3.5f), false},
                                        {Vec3(0, 0, -2.4f), true}}) {
        SCOPED_TRACE(fmt::format("{}, {}", offset.x, offset.z));
        // Put there at once, he is drawn on the way between for a moment, and the camera follows him a while.
        item->Self().SetActive(false);
        // The item is switched off during the move, so he cannot find it in passing; it returns
        // once he and the camera have settled.
        PutAvatar(at.x + offset.x, at.z + offset.z);
        play.Wait(1.5s);
        item->Self().SetActive(true);
        // Makes sure he stands where he was put, or a miss could come from his place and not from
        // the item's reach.
        ASSERT_LT(LevelDistance(hands.AvatarPosition(), at + offset), 0.3f);
        // The camera closes in on it first.
        play.Wait(1s);
        EXPECT_EQ(isFound(), found);
    }
    TapTwice("GiveBackButton");
    EXPECT_FALSE(item);
    ExpectSteering();
}

} // namespace
