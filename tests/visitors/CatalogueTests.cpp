/*
 * Checks which kinds of visitor the park knows, how further kinds are bought, and how the park's
 * growth sets the number of visitors. Most tests put the park and the wallets into a set state,
 * buy through a dialog or through the director, then compare the list of unlocked kinds with what
 * was paid. Some start the game again, to see that the result was saved. The last test needs no
 * game and only parses JSON.
 */
#include "core/dialogs/DialogManager.h"
#include "core/storage/SavedState.h"
#include "economy/wallets/CoinManager.h"
#include "economy/wallets/DiamondManager.h"
#include "engine/ui/Canvas.h"
#include "support/Sent.h"
#include "visitors/VisitorsTest.h"
#include "visitors/dialogs/NPCDialog.h"
#include "visitors/dialogs/NewNPCDialog.h"

namespace {

using namespace KRGame;
using testing::Contains;
using testing::ElementsAre;
using CatalogueTest = VisitorsTest;

constexpr auto RABBIT = "Rabbit_Tourist";
// Compared with a kind's UnlockType to tell whether its price is in diamonds; the tests take other
// values to mean coins.
constexpr int DIAMONDS = 1;

TEST_F(CatalogueTest, StartsWithThreeKindsAlsoAfterDamage)
{
    // This text is not valid JSON, so the restart has to fall back on the three kinds of the
    // start.
    SavedState::SaveText(NPCManager::Keys::UNLOCKED_NPC_ITEMS, "{]");
    play.Restart();
    EXPECT_THAT(Director().UnlockedNPCItemStrs(), ElementsAre(CAT, "Dog_A_Casual_B", "Chicken_Casual_A"));
    EXPECT_TRUE(Director().UnlockEnableNpcMetaData().empty());
    EXPECT_EQ(Director().UnlockUnableNPCMetaData().size(), 24) << "one for each nest, and no senior tourist";
    EXPECT_FLOAT_EQ(Director().NpcRealAvgRate(), 2);

    // An even draw gives each of three kinds about 1000 of 3000, with a standard deviation near
    // 26. The tolerance of 120 is more than four of these, so chance alone hardly fails the test.
    std::map<std::string, int> drawn;
    for (int i = 0; i < 3000; ++i)
        ++drawn[Director().RandomSelectSingleNpcID()];
    EXPECT_EQ(drawn.size(), 3);
    for (const auto& [id, count] : drawn)
        EXPECT_NEAR(count, 1000, 120) << id;
}

TEST_F(CatalogueTest, AKindWhoseNestIsEmptyCannotBeBought)
{
    playtest::SetCoins(1e6);
    // Three grounds for refusal: the rabbit's nest is empty, the cat is unlocked from the start,
    // and no kind is called Nobody. The coins would pay for a purchase, so an unchanged balance
    // shows that nothing was charged.
    for (const char* id : {RABBIT, CAT, "Nobody"})
        EXPECT_FALSE(Director().TryUnlockedNPC(id)) << id;
    EXPECT_EQ(Hub().coinManage().CurrentCoin(), 1e6);
}

TEST_F(CatalogueTest, AKindIsAnnouncedOnceAndBoughtAtItsPrice)
{
    playtest::SetLevel(play, 7);
    playtest::Build(play, {SHOP});
    int clues = 0;
    Director().OnNPCCluesShow = [&] { ++clues; };
    playtest::AddDino("dino_1", "nest_1");
    // Settling the first dino in the nest is what announces the kind: one callback and one "show"
    // event.
    Director().NestSettledDino("nest_1");
    EXPECT_EQ(clues, 1);
    EXPECT_THAT(SentEvents(), Contains("new_npc_dialog_single_npc/show").Times(1));
    // The figure looks out of the dialog all the while.
    const engine::Object& figure = *engine::SceneTree().FindDescendant(RABBIT);
    const auto& canvas = figure.GetInParent<engine::ui::Canvas>()->Self();
    // A z below -0.5 in the canvas's own space means that the figure faces within 60 degrees of
    // the canvas's negative z axis. Eight samples a second apart would also catch a figure that
    // slowly turns away.
    for (int sample = 0; sample < 8; ++sample) {
        EXPECT_LT(canvas.InverseTransformDirection(figure.TransformDirection(engine::FORWARD)).z, -0.5f);
        play.Wait(1s);
    }

    const double price = Director().BaseNpcDataDict().at(RABBIT).UnlockPrice;
    // One coin short, the tap must leave the dialog open. With the exact price it closes and the
    // balance ends at 0, which shows that the price is taken once and in full.
    playtest::SetCoins(price - 1);
    hands.Tap("NewNPCDialog/UnlockButton");
    EXPECT_TRUE(Dialogs().GetNewNPCDialog().IsShowing());
    playtest::SetCoins(price);
    hands.Tap("NewNPCDialog/UnlockButton");
    EXPECT_FALSE(Dialogs().GetNewNPCDialog().IsShowing());
    EXPECT_EQ(Hub().coinManage().CurrentCoin(), 0);
    EXPECT_GT(Director().NpcBasicAvgRate(), 1.05);

    // After the restart the kind must be in the saved list once, and no longer among those on
    // offer.
    play.Restart();
    EXPECT_THAT(Director().UnlockedNPCItemStrs(), Contains(RABBIT).Times(1));
    EXPECT_TRUE(Director().UnlockEnableNpcMetaData().empty());
}

TEST_F(CatalogueTest, AFewKindsAreSoldForDiamonds)
{
    std::vector<NPCMetaData> forDiamonds;
    for (const auto& [id, kind] : Director().BaseNpcDataDict()) {
        if (kind.UnlockType == DIAMONDS)
            forDiamonds.push_back(kind);
    }
    ASSERT_GE(forDiamonds.size(), 3);
    // A copy, for the park is started again.
    const NPCMetaData kind = forDiamonds.front();
    EXPECT_GT(kind.UnlockPrice, 0);
    EXPECT_LE(kind.UnlockPrice, 100) << "a few days of the daily diamonds";

    playtest::FullPark(play);
    // Plenty of coins, so that only the diamonds can be the reason for a refusal. A double holds
    // 1e15 exactly, which lets the test compare the balance with EXPECT_EQ afterwards.
    playtest::SetCoins(1e15);
    playtest::SetDiamonds(kind.UnlockPrice - 1);
    Dialogs().GetNewNPCDialog().SetInfo(kind).Show();
    hands.Tap("NewNPCDialog/UnlockButton");
    EXPECT_TRUE(Dialogs().GetNewNPCDialog().IsShowing()) << "one diamond short";
    playtest::SetDiamonds(kind.UnlockPrice);
    hands.Tap("NewNPCDialog/UnlockButton");
    EXPECT_FALSE(Dialogs().GetNewNPCDialog().IsShowing());
    EXPECT_EQ(Hub().diamondManager().Diamond(), 0);
    EXPECT_EQ(Hub().coinManage().CurrentCoin(), 1e15);
    EXPECT_THAT(Director().UnlockedNPCItemStrs(), Contains(kind.ID));
}

TEST_F(CatalogueTest, TheListSellsKindsWithoutRepeatingRows)
{
    playtest::FullPark(play);
    hands.Tap("NpcButton");
    hands.Tap("NPCDialog/Row3/UnlockButton");
    EXPECT_THAT(Director().UnlockedNPCItemStrs(), Contains(RABBIT));
    // The three kinds of the start and the 24 that belong to nests make 27. Buying one must not
    // add a row.
    EXPECT_EQ(Dialogs().GetNPCDialog().GetNumberOfCells(), 27);
    EXPECT_THAT(SentEvents(), Contains("new_npc_dialog_npc_list/unlock").Times(1));
    hands.Tap("NPCDialog/CloseButton");
    play.Wait(1s);
    // Closing has to unload the dialog, not just hide it, and the second's wait leaves time for
    // that.
    EXPECT_FALSE(Dialogs().NPCDialogLoaded());
}

TEST_F(CatalogueTest, TheCountOnTheButtonIsFullOnceEveryListedKindIsBought)
{
    playtest::FullPark(play);
    EXPECT_EQ(hands.Read("NpcButton"), fmt::format("{}/27", Director().UnlockedNPCMetaData().size()));
    // With nothing on offer the loop below would pass without buying anything.
    ASSERT_FALSE(Director().UnlockEnableNpcMetaData().empty());
    // The wallet that the kind is sold for is set to exactly its price before each purchase, so no
    // kind relies on money left from the one before.
    for (const NPCMetaData* kind : Director().UnlockEnableNpcMetaData()) {
        (kind->UnlockType == DIAMONDS ? playtest::SetDiamonds : playtest::SetCoins)(kind->UnlockPrice);
        EXPECT_TRUE(Director().TryUnlockedNPC(kind->ID)) << kind->ID;
    }
    play.Wait(1s);
    EXPECT_EQ(hands.Read("NpcButton"), "27/27");
}

TEST_F(CatalogueTest, ABiggerParkDrawsMoreVisitors)
{
    // Read before the park is filled, as the figure to beat.
    const int atFirst = Director().GenNPCCountPerMin();
    playtest::FullPark(play);
    EXPECT_GT(atFirst, 0);
    EXPECT_GT(Director().GenNPCCountPerMin(), atFirst);
    EXPECT_EQ(ConsFunctions().WharfManager().NPCTotalCountPerMin, Director().GenNPCCountPerMin());
}

TEST_F(CatalogueTest, TheRowInForceIsTheLastOneTheParkHasGrownInto)
{
    // Returns a copy of the row, so the result does not depend on the table staying in place.
    const auto rowOf = [](const std::string& key) { return Director().BaseNPCGenerateDataDict().at(key); };
    ASSERT_FALSE(Director().BaseNPCGenerateKeys.empty());
    EXPECT_EQ(rowOf(Director().BaseNPCGenerateKeys.front()).NPCCountPerMin, Director().GenNPCCountPerMin());
    const std::size_t allRows = Director().BaseNPCGenerateDataDict().size();

    playtest::FullPark(play);
    // Rows that the park has outgrown are dropped from the front of the keys. With rows starting
    // at 0, 5 and 10 constructions and 7 built, the keys left are those of 5 and 10: the first is
    // in force, the second still ahead.
    const auto& keys = Director().BaseNPCGenerateKeys;
    const int built = Constructions().UnlockedConstructionsCount();
    ASSERT_LT(keys.size(), allRows);
    EXPECT_LE(rowOf(keys.front()).ConstructionMin, built);
    // In a park that has reached the last row, no second key is left to compare.
    if (keys.size() > 1)
        EXPECT_GT(rowOf(keys[1]).ConstructionMin, built);
    EXPECT_TRUE(std::ranges::is_sorted(keys, {}, [&](const std::string& key) { return rowOf(key).ConstructionMin; }));
    EXPECT_EQ(rowOf(keys.front()).NPCCountPerMin, Director().GenNPCCountPerMin());
}

TEST(VisitMetaData, ReadsItsPointsInOrderAndFacesForwardWithoutATarget)
{
    using Sight = NPCManager::VisitMetaData;
    const auto sight = engine::FromJson<Sight>(
        R"({"id": "nest_1", "positions": [{"x": 1, "y": 3, "z": 2}, {"x": -1, "y": 3, "z": 4}],
            "look_at_position": {"x": 13, "y": 3, "z": 38}})");
    ASSERT_TRUE(sight);
    EXPECT_EQ(sight->ID, "nest_1");
    EXPECT_THAT(sight->Positions(), ElementsAre(engine::Vec3(1, 3, 2), engine::Vec3(-1, 3, 4)));
    EXPECT_EQ(sight->LookAtPosition(), engine::Vec3(13, 3, 38));

    // Both lists of coordinates may be absent: the sight then has no points, and its target is one
    // unit along z.
    const auto bare = engine::FromJson<Sight>(R"({"id": "nest_2"})");
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->Positions().empty());
    EXPECT_EQ(bare->LookAtPosition(), engine::Vec3(0, 0, 1));
}

} // namespace
