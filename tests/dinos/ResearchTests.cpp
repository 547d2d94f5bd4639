/*
 * Checks fossil research at two depths. One fixture calls the research manager directly, setting
 * diamonds, benches and end times itself; the other builds the research centre and plays through
 * its dialog with taps, steering and waits. Both read the same live manager, so a tap in the
 * dialog can be checked against the bench models and the warehouse list. Fossils pass from the
 * backpack to the warehouse, then to a bench, and leave it as a dinosaur once their end time has
 * passed. Restarts with a time away stand in for waiting.
 */
#include "dinos/DinoTest.h"

#include "core/storage/SavedState.h"
#include "dinos/research/BackpackManager.h"
#include "dinos/research/ResearchCenterDialog.h"
#include "dinos/research/ResearchCreatureManager.h"
#include "playscreen/player/AvatarRoute.h"

namespace {

using namespace KRGame;
using namespace playtest;
using testing::HasSubstr;
using testing::SizeIs;

constexpr auto CENTRE = "Constructions_3_research";
constexpr auto KIND = "fossil_npc_task";

// Gives a reference into the live list, so tests can also write a bench's state. It is looked up
// anew on each call, so no test carries a reference across play.Restart(). An index past the end
// throws from at().
auto& Bench(std::size_t index)
{
    return Research().CurrentWorkbenchModels().at(index);
}

const FossilList& Warehouse()
{
    return Research().CurrentNotClonedFossilModels();
}

class ResearchRulesTest : public DinoTest {
protected:
    // Returns a copy of the stocked fossil, whose fresh ID lets a test name that one fossil later
    // even when others share its kind.
    static FossilModel Stocked(const std::string& kind = KIND)
    {
        const FossilModel fossil{.ID = engine::NewGuid(), .MetaID = kind};
        Research().PutFossilInWareHouse({fossil});
        return fossil;
    }
};

TEST_F(ResearchRulesTest, BenchesCostExactlyTheirPrice)
{
    // One diamond short of the 200 that the second bench costs. The 1000 set next then pay for 200
    // and 800 exactly, which is why the balance must end at 0.
    SetDiamonds(199);
    EXPECT_FALSE(Research().TryUnlockNewWorkbench(Bench(1)));
    SetDiamonds(1000);
    EXPECT_TRUE(Research().TryUnlockNewWorkbench(Bench(1)));
    // Unlocking an open bench again must fail without a charge, or the 800 for the next bench
    // would no longer be there.
    EXPECT_FALSE(Research().TryUnlockNewWorkbench(Bench(1)));
    EXPECT_TRUE(Research().TryUnlockNewWorkbench(Bench(2)));
    EXPECT_EQ(Diamonds(), 0);
}

TEST_F(ResearchRulesTest, AFossilTakesOneFreeBench)
{
    // Two benches are open from here on and both get filled below, so the third fossil has nowhere
    // to go and stays in the warehouse.
    Bench(1).IsUnlocked = true;
    const FossilModel known = Stocked(), unknown = Stocked("petrified_sock"), third = Stocked();
    EXPECT_TRUE(Research().PutFossilIntoWorkbench(known));
    // Refused although the second bench is still free: a fossil that is already being researched
    // cannot take another.
    EXPECT_FALSE(Research().PutFossilIntoWorkbench(known));
    EXPECT_TRUE(Research().PutFossilIntoWorkbench(unknown));
    EXPECT_FALSE(Research().PutFossilIntoWorkbench(third));
    EXPECT_THAT(Warehouse(), ElementsAre(testing::Field(&FossilModel::ID, third.ID)));
    // Exact equality needs the clock to stand still between placing a fossil and this check, so no
    // wait may come in between. A known kind takes 15 minutes, an unknown one 60.
    EXPECT_EQ(Bench(0).CloningFossilModel->EndCloningTSUseMS - engine::UnixMs(), 900'000);
    EXPECT_EQ(Bench(1).CloningFossilModel->EndCloningTSUseMS - engine::UnixMs(), 3'600'000);

    EXPECT_FALSE(Research().OpenFossilFromWorkbench(Bench(0)));
    // Just past the longer of the two times, so both fossils are finished and the warehouse must
    // have come through the restart.
    play.Restart(61min);
    EXPECT_THAT(Warehouse(), SizeIs(1));
    EXPECT_TRUE(Research().OpenFossilFromWorkbench(Bench(0)));
    // An unknown kind yields no dinosaur, yet opening it still empties the bench, as the next
    // check shows.
    EXPECT_FALSE(Research().OpenFossilFromWorkbench(Bench(1)));
    EXPECT_FALSE(Bench(0).CloningFossilModel || Bench(1).CloningFossilModel);
}

TEST_F(ResearchRulesTest, SpeedingUpCostsTenForEachTenMinutesBegun)
{
    // Time left in milliseconds against the price: -1 once finished, 0 below half a minute, then
    // 10 for each ten minutes begun. 599'999 is still in the first ten minutes, 600'000 begins the
    // second, and 1'200'001 is in the third and costs 30.
    for (const auto& [left, price] :
         {std::pair{0, -1}, {29'999, 0}, {30'000, 10}, {599'999, 10}, {600'000, 20}, {1'200'001, 30}}) {
        FossilModel fossil{.EndCloningTSUseMS = engine::UnixMs() + left};
        EXPECT_EQ(Research().SpeedUpCost(fossil), price) << left;
        SetDiamonds(20);
        // With 20 diamonds the prices 10 and 20 can be paid and 30 cannot. At 0 and -1 there is
        // nothing to sell, so the call must return false and leave the balance alone.
        const bool isSold = price == 10 || price == 20;
        EXPECT_EQ(Research().TrySpeedUpFossil(fossil), isSold) << left;
        EXPECT_EQ(Diamonds(), isSold ? 20 - price : 20) << left;
    }
}

TEST_F(ResearchRulesTest, SpeciesAreDrawnByTheirShares)
{
    // With 5000 draws the standard deviation of a share is at most about 0.007, so the tolerance
    // of 0.015 is roughly two of them. Fewer draws would need a wider tolerance.
    constexpr int DRAWS = 5000;
    std::map<std::string, double> shares;
    for (int i = 0; i < DRAWS; ++i) {
        // An end time of 1 ms is long past, so the bench can be opened at once. It is filled again
        // on each pass because opening empties it.
        Bench(0).CloningFossilModel = FossilModel{.MetaID = KIND, .EndCloningTSUseMS = 1};
        const DinoPtr dino = Research().OpenFossilFromWorkbench(Bench(0));
        ASSERT_TRUE(dino);
        shares[dino->metaID] += 1.0 / DRAWS;
    }
    for (const auto& [species, share] : Research().FossilsMetaDataDict().at(KIND).ProbabilityModels)
        EXPECT_NEAR(shares[species], share, 0.015) << species;
}

TEST_F(ResearchRulesTest, DamagedOrShortListsAreFilledUp)
{
    using Keys = ResearchCreatureManager::Keys;
    // One bench where the test needs three, and a fossil list cut off in the middle. Both must be
    // written before Awake().
    SavedState::SaveText(Keys::STORAGE_WORKBENCH_KEY, R"([{"unlock_type":99,"is_unlocked":true}])", SavedState::Plain);
    SavedState::SaveText(Keys::STORAGE_RESEARCHING_KEY, "[{", SavedState::Plain);
    Research().Awake();
    EXPECT_EQ(Bench(2).Cost, 800);
    EXPECT_THAT(Warehouse(), IsEmpty());
}

TEST_F(ResearchRulesTest, TheBackpackKeepsUnknownKindsButDoesNotListThem)
{
    for (const auto* kind : {KIND, KIND, "petrified_sock"})
        Hub().BackpackManager().Append(kind);
    play.Restart();
    const auto& backpack = Hub().BackpackManager();
    // It was appended last but stands first in the list.
    EXPECT_EQ(backpack.CurrentFossilModels().at(0).MetaID, "petrified_sock");
    // Equal kinds are counted together: the two known fossils make one pair with the count 2, and
    // the unknown kind makes none.
    EXPECT_THAT(backpack.StorageFossilMetaModelTuple(), ElementsAre(testing::Pair(testing::NotNull(), 2)));
}

class ResearchCentreTest : public DinoTest {
protected:
    void SetUp() override
    {
        DinoTest::SetUp();
        SetLevel(play, 7);
        Build(play, {CENTRE});
    }

    // Needs at least one fossil. Visiting the centre moves the backpack's fossils to the
    // warehouse, and the two taps pick the first fossil shown and start it on a bench.
    void DeliverAndStart(int fossils)
    {
        AddFossils(fossils);
        VisitConstruction(CENTRE);
        TapOnceShown("Row0/Fossil1");
        hands.Tap("ResearchButton");
        play.Wait(1s);
    }
};

TEST_F(ResearchCentreTest, AFossilIsDeliveredSpedUpAndClaimed)
{
    DeliverAndStart(6);
    EXPECT_THAT(Hub().BackpackManager().CurrentFossilModels(), IsEmpty());
    // Six were delivered and one went to the bench, so five are listed and the second row ends
    // here.
    EXPECT_TRUE(Shows("Row1/Fossil1"));
    EXPECT_FALSE(Shows("Row1/Fossil2"));
    // The dialog's Bench1 is Bench(0) in the model. The last digit is left out because the seconds
    // already spent may vary.
    EXPECT_THAT(hands.Read("Bench1"), HasSubstr("00:14:5"));

    // Just under 15 minutes are left, so the second ten minutes have begun and the price is 20.
    // One diamond less must leave the fossil on its bench.
    SetDiamonds(19);
    hands.Tap("Bench1");
    EXPECT_TRUE(Bench(0).CloningFossilModel);
    SetDiamonds(20);
    hands.Tap("Bench1");
    EXPECT_EQ(Diamonds(), 0);
    TapOnceShown("NewDinoDialog/CloseButton");
    EXPECT_THAT(Roster(), SizeIs(1));
    play.Wait(1s);
    EXPECT_TRUE(hands.Reachable("Row0/Fossil1"));
    play.Restart();
    EXPECT_THAT(Roster(), SizeIs(1));
    EXPECT_THAT(Warehouse(), SizeIs(5));
}

TEST_F(ResearchCentreTest, ResearchEndsWhileAwayAndItsPrizeSurvivesQuitting)
{
    DeliverAndStart(1);
    play.Restart(15min);
    VisitConstruction(CENTRE);
    TapOnceShown("Bench1");
    // Quits before the prize dialog is closed, so the dinosaur must already be saved when the
    // bench is opened.
    play.Restart();
    EXPECT_THAT(Roster(), SizeIs(1));
    EXPECT_FALSE(Bench(0).CloningFossilModel);
}

TEST_F(ResearchCentreTest, ADragThatBeginsOnTheSheetStaysWithItAndOneBesideItWalksTheKeeperAway)
{
    AddFossils(30);
    VisitConstruction(CENTRE);
    auto& sheet = Dialogs().GetResearchCenterDialog();
    ASSERT_TRUE(play.WaitUntil([&] { return sheet.IsShowing(); }, 2s));
    // Lets the sheet come to rest, so that the drags start from where it stays.
    play.Wait(0.5s);
    const engine::Vec3 stood = hands.AvatarPosition();
    EXPECT_THAT(hands.DragsOnCardThatSteer(*sheet.bgImageRect), IsEmpty());
    hands.Steer({0, -1}, 1s);
    EXPECT_GT(LevelDistance(hands.AvatarPosition(), stood), 2);
}

TEST_F(ResearchCentreTest, TheDialogLingersForAMomentAfterLeaving)
{
    const engine::Vec3 away = hands.AvatarPosition();
    VisitConstruction(CENTRE);
    play.Wait(1s);
    // The reference turns false once the dialog is destroyed, which tells a dialog that lingered
    // from a new one opened in its place.
    const engine::Ref dialog(Dialogs().GetResearchCenterDialog());
    PutAvatar(away.x, away.z);
    play.Wait(0.3s);
    VisitConstruction(CENTRE);
    play.Wait(1s);
    EXPECT_TRUE(dialog && hands.Reachable("Bench1"));
    PutAvatar(away.x, away.z);
    play.Wait(1s);
    EXPECT_FALSE(dialog);

    AddFossils(1);
    VisitConstruction(CENTRE);
    // He leaves before the dialog has settled. The fossil must still be delivered, and the dialog
    // must not stay open behind him.
    play.Wait(0.2s);
    PutAvatar(away.x, away.z);
    play.Wait(2s);
    EXPECT_THAT(Warehouse(), SizeIs(1));
    EXPECT_FALSE(Shows("Bench1"));
}

} // namespace
