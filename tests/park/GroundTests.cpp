/*
 * Checks how plots of ground are put on sale, paid for, upgraded and restored from a save. One
 * test relates a small table of plots on its own; the fixture's tests run a played game, walking
 * the keeper onto zones or calling the coin manager directly, then read the outcome from models,
 * boards and coins. The helpers look things up through the hub on each call, so a test that
 * restarts the game asks again rather than reusing what it held. Several tests change the live
 * models in place, which the game then works from.
 */
#include "core/events/NotificationCenter.h"
#include "core/helpers/GameHelper.h"
#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "core/storage/SavedState.h"
#include "economy/level/LevelManager.h"
#include "economy/wallets/CoinManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "park/constructions/ConstructionManager.h"
#include "park/ground/GroundItemPresenter.h"
#include "park/ground/GroundManager.h"
#include "park/ground/GroundManagerHelper.h"
#include "park/ground/GroundObjManager.h"
#include "park/ground/PriceBoardPresenter.h"
#include "playtest/Shortcuts.h"
#include "support/GameTest.h"

namespace {

using namespace KRGame;
using namespace playtest;
using testing::ElementsAre;

GroundItemModel& Plot(const std::string& id)
{
    return Hub().groundManager().GroundItemModels().at(id);
}

engine::Object& PlotObject(const std::string& id)
{
    return engine::Ref(Hub().groundObjManage().GroundItemPresenterForGID(id))->Self();
}

double Coins()
{
    return Hub().coinManage().CurrentCoin();
}

TEST(GroundTable, APlotIsBoughtFromTheEdgeOfItsSource)
{
    // Each plot names the side on which its source lies, so the source gets its board on the
    // opposite side: Ground_1_0 has its source "Down", which gives the middle plot an "up" board.
    // The middle's own "right": true is there to be overruled, and the lower-case "left" of
    // Ground_0_1 is there to go unmatched.
    auto plots = *engine::FromJson<GroundItemModelMap>(R"({
        "Ground_0_0": {"id": "Ground_0_0", "source_trigger_direction": "Down", "trigger_direction": {"right": true}},
        "Ground_1_0": {"id": "Ground_1_0", "row": 1, "source_trigger_direction": "Down"},
        "Ground_0_-1": {"id": "Ground_0_-1", "column": -1, "source_trigger_direction": "Right"},
        "Ground_0_1": {"id": "Ground_0_1", "column": 1, "source_trigger_direction": "left"}})");
    GroundManagerHelper::Relate(plots);

    const GroundItemModel& middle = plots.at("Ground_0_0");
    // Neighbours come from row and column: column -1 is to the left, and with no plot in row -1
    // the lower target stays empty.
    EXPECT_EQ(middle.RelationModel.leftTargetID, "Ground_0_-1");
    EXPECT_EQ(middle.RelationModel.downTargetID, "");
    const auto& sides = middle.TriggerDirection;
    EXPECT_THAT((std::array{sides.up, sides.down, sides.left, sides.right}), ElementsAre(true, false, true, false));
}

class Ground : public GameTest {
protected:
    // Coins are taken over time while the keeper stands in a zone, so the stay lasts three seconds
    // after the walk. `zone` is a path below the plot's object.
    void StandIn(const std::string& plot, std::string_view zone)
    {
        const engine::Vec3 place = PlotObject(plot).At(zone).Position();
        hands.TryWalkTo(place, 1);
        play.Wait(3s);
    }

    void RestartWithStates(std::string_view text)
    {
        // The full save must come before the text is put in, or it would write the real states
        // over it.
        Hub().TrySave(true);
        SavedState::SaveText(GroundManager::Keys::RESTRICTION_MODELS_KEY, text);
        play.Frame();
        play.Kill();
        play.Start();
    }
};

TEST_F(Ground, APlotIsBoughtInSeveralStaysAcrossARestart)
{
    // The first stay spends all the coins and leaves 0.4 owing, an amount that has to survive the
    // restart.
    const double price = Plot("Ground_1_0").UnlockPrice;
    SetCoins(price - 0.4);
    StandIn("Ground_0_0", "PriceBoards/Up");
    EXPECT_EQ(Coins(), 0);
    play.Restart();
    EXPECT_NEAR(Plot("Ground_1_0").UnlockPriceLeft(), 0.4, 1e-9);
    const auto& board = PlotObject("Ground_0_0").At("PriceBoards/Up/PriceBoard").Require<PriceBoardPresenter>();
    EXPECT_TRUE(board.Self().IsActive());
    // The 0.4 still owed is shown rounded up, as a whole coin.
    EXPECT_EQ(board.priceText->GetText(), "1");

    std::vector<std::string> unlocked;
    Bus().AddObserver(scope, EventName::GroundUnlocked,
                      [&](const EventArgs& args) { unlocked.push_back(args[0].Text()); });
    // More than enough this time: only the missing 0.4 may be taken, so 10 becomes 9.6.
    SetCoins(10);
    StandIn("Ground_0_0", "PriceBoards/Up");
    EXPECT_THAT(unlocked, ElementsAre("Ground_1_0"));
    EXPECT_NEAR(Coins(), 9.6, 1e-9);
    EXPECT_FALSE(board.Self().IsActive());
    hands.WalkTo({-5, 3, 13});
}

TEST_F(Ground, ABoardTellsWhatHoldsItsPlotBack)
{
    GroundItemModel& next = Plot("Ground_1_0");
    auto& origin = *Hub().groundObjManage().GroundItemPresenterForGID("Ground_0_0");
    const auto& board = origin.Self().At("PriceBoards/Up/PriceBoard").Require<PriceBoardPresenter>();
    const engine::Object& zone = origin.Self().At("PriceBoards/Up/Trigger");
    const std::int64_t level = Hub().levelManager().Level();
    const int open = Hub().groundManager().UnlockedGroundCount();
    const struct {
        std::int64_t unlockLevel, unlockGroundCount;
        bool shown;
        std::string text;
        // A pointer to the member, so that each case can name the one icon its board should show.
        const engine::Ref<engine::Object> PriceBoardPresenter::*icon;
    } cases[]{
        {level + 1, 0, true, fmt::format("Lv{}", level + 1), &PriceBoardPresenter::levelSprite},
        {level + 2, 0, false, "", nullptr},
        {0, open + 3, true, fmt::format("{}/{}", open, open + 3), &PriceBoardPresenter::parcelSprite},
        {0, 0, true, KrHelper::DisplayCoin(next.UnlockPrice), &PriceBoardPresenter::coinSprite},
    };
    for (const auto& [unlockLevel, unlockGroundCount, shown, text, icon] : cases) {
        next.UnlockLevel = unlockLevel;
        next.UnlockGroundCount = unlockGroundCount;
        // The needs were written straight into the model, so the presenter has to be told to look
        // again.
        origin.RefreshStatus();
        EXPECT_EQ(board.Self().IsActiveSelf(), shown) << unlockLevel;
        EXPECT_TRUE(zone.IsActiveSelf()) << unlockLevel;
        if (!shown)
            continue;
        EXPECT_EQ(board.priceText->GetText(), text);
        // Going through all four icons also catches a second one left on beside the right one.
        for (const auto each : {&PriceBoardPresenter::levelSprite, &PriceBoardPresenter::parcelSprite,
                                &PriceBoardPresenter::coinSprite, &PriceBoardPresenter::groundLv2Sprite})
            EXPECT_EQ((board.*each)->IsActiveSelf(), each == icon) << text;
    }
}

TEST_F(Ground, APlotThatIsHeldBackTakesNoCoins)
{
    // Without this, unchanged coins would prove nothing about a plot that is held back.
    ASSERT_FALSE(Hub().groundManager().IsForSale(Plot("Ground_0_1")));
    EXPECT_THAT(Hub().groundManager().LockableGroundIDs(), ElementsAre("Ground_1_0"));
    StandIn("Ground_0_0", "PriceBoards/Right");
    EXPECT_EQ(Coins(), CoinManager::InitialCoin);
}

TEST_F(Ground, APenIsPreviewedAndThenBuilt)
{
    OpenPlots(play, {"Ground_2_0"});
    engine::Object& level2 = PlotObject("Ground_2_0").At("Surface/Level2");
    // Asks for the material on each call, since the same object is seen through as a preview and
    // solid once built.
    const auto isTranslucent = [&] {
        return level2.GetInChildren<engine::MeshRenderer>()->Materials()[0]->translucent;
    };
    EXPECT_FALSE(level2.IsActive());

    const engine::Vec3 zone = PlotObject("Ground_2_0").At("Surface/Level1/UnlockToLv2").Position();
    // Beside the mark, where he is not drawn over it.
    PutAvatar(zone.x + 3.5f, zone.z);
    play.Wait(0.2s);
    EXPECT_TRUE(level2.IsActive());
    EXPECT_TRUE(isTranslucent());

    // Read after the preview, so that the difference is the upgrade's price alone.
    const double before = Coins();
    hands.TryWalkTo(zone, 1);
    ASSERT_TRUE(play.WaitUntil([] { return Plot("Ground_2_0").IsLevel2(); }));
    EXPECT_NEAR(before - Coins(), Plot("Ground_2_0").UpgradeL2Price, 1e-6);
    play.Wait(1s);
    EXPECT_TRUE(level2.IsActive());
    EXPECT_FALSE(isTranslucent());
    EXPECT_FALSE(PlotObject("Ground_2_0").At("Surface/Level1").IsActive());
}

/// A part of `price` that, paid before the rest, leaves the sum of the two a rounding error short of it.
double AwkwardPart(double price)
{
    // Tries each thousandth of the price in turn. The subtraction and the addition both round, so
    // the two parts may add up to slightly less than the price; 0 means that no such part was
    // found.
    for (int thousandths = 1; thousandths < 1000; ++thousandths) {
        const double part = price * thousandths / 1000;
        if (part + (price - part) < price)
            return part;
    }
    return 0;
}

// A plot with no price is passed over, as its payment could not be split in two.
std::string LockedPlot()
{
    for (const auto& [id, plot] : Hub().groundManager().GroundItemModels()) {
        if (plot.IsLocked() && plot.UnlockPrice > 0)
            return id;
    }
    return "";
}

TEST_F(Ground, WhatIsLeftToPayCompletesAPurchaseWhateverTheRounding)
{
    // Opened before the cases are listed, so that LockedPlot() picks from the plots still locked
    // afterwards.
    OpenPlots(play, {"Ground_2_0"});
    // Member pointers let one loop run both purchases: which price to set, how to pay it and how
    // to tell that it is done.
    struct Case {
        std::string id;
        double GroundItemModel::*price;
        void (CoinManager::*pay)(double, GroundItemModel&);
        bool (GroundItemModel::*isDone)() const;
    };
    const Case cases[]{
        {LockedPlot(), &GroundItemModel::UnlockPrice, &CoinManager::ConsumeCoinForUnlockGroundLv1,
         &GroundItemModel::IsUnlocked},
        {"Ground_2_0", &GroundItemModel::UpgradeL2Price, &CoinManager::ConsumeCoinForUpgradeGroundToLv2,
         &GroundItemModel::IsLevel2},
    };
    for (const auto& [id, price, pay, isDone] : cases) {
        GroundItemModel& plot = Plot(id);
        // The shipped prices are whole numbers, but a table may give any.
        plot.*price = 1000.1;
        const double part = AwkwardPart(plot.*price);
        ASSERT_GT(part, 0) << id;
        SetCoins(part);
        (Hub().coinManage().*pay)(part, plot);
        // The second payment is the rest as the subtraction rounds it, so the sum of both is just
        // under the price, and the purchase must complete all the same.
        SetCoins(plot.*price - part);
        (Hub().coinManage().*pay)(Coins(), plot);
        EXPECT_TRUE((plot.*isDone)()) << id;
        EXPECT_EQ(Coins(), 0) << id;
    }

    ConstructionItemModel& gate = *Constructions().ItemModel("Constructions_1_damen1");
    ASSERT_FALSE(gate.Restriction);
    // A reference into the gate's model, so that setting it changes the price that the coin
    // manager charges.
    double& price = gate.MetaData.BuildMetaModel.UnlockPrice;
    price = 1000.1;
    // The same price as in the loop gives the same part, already asserted there to be above 0.
    const double part = AwkwardPart(price);
    SetCoins(part);
    Hub().coinManage().ConsumeCoinForUnlockConstruction(part, gate);
    SetCoins(price - part);
    Hub().coinManage().ConsumeCoinForUnlockConstruction(Coins(), gate);
    EXPECT_TRUE(gate.IsUnlocked());
    EXPECT_EQ(Coins(), 0);
    play.Wait(1s);
}

TEST_F(Ground, OddSavesStillStart)
{
    // Text that cannot be parsed leaves only the first plot open, as in a new game.
    RestartWithStates("{not json");
    EXPECT_THAT(Hub().groundManager().UnlockedGroundIDs(), ElementsAre("Ground_0_0"));

    // A null state, a plot that is not in the table, a plot at level 2, and one at level 0 whose
    // paid coins far exceed its price.
    RestartWithStates(R"({"Ground_0_1": null, "Nowhere": {"level": 1}, "Ground_2_0": {"level": 2},
                          "Ground_1_0": {"level": 0, "consumedUnlockLv1Coin": 1e9}})");
    const GroundManager& grounds = Hub().groundManager();
    // The overpaid plot counts as unlocked despite its level 0, while the null and the unknown
    // entries add nothing.
    EXPECT_THAT(grounds.UnlockedGroundIDs(), ElementsAre("Ground_0_0", "Ground_1_0", "Ground_2_0"));
    // A plot at level 2 is listed under both levels.
    EXPECT_THAT(grounds.UnlockedGroundLv1IDs(), ElementsAre("Ground_2_0"));
    EXPECT_THAT(grounds.UnlockedGroundLv2IDs(), ElementsAre("Ground_2_0"));
}

} // namespace
