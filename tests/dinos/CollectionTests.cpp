/*
 * Drives the dinosaur list, the prize dialog and the stroking game by taps and drags, then checks
 * what the player ends up with. Each fixture first raises the level to 7, and the stroking one
 * also starts the game itself, so a test begins in mid-play. Results are read from the roster,
 * from a dinosaur's mood and from the text on screen. Where a screen was opened, the touch count
 * from TouchGate has to return to the value noted before it, or touch would stay blocked or be
 * freed too early.
 */
#include "dinos/DinoTest.h"

#include "dinos/actor/DinoPresenter.h"
#include "dinos/collection/DinoMapDialog.h"
#include "dinos/collection/NewDinoDialog.h"
#include "sdk/local/LocalAdMediation.h"
#include "sdk/local/VideoScreen.h"

namespace {

using namespace playtest;
using testing::HasSubstr;
using Zone = NewDinoDialog::Bar::RewardType;

class CollectionTest : public DinoTest {
protected:
    /// What the rows in sight say.
    static std::vector<std::string> RowsInSight()
    {
        std::vector<std::string> rows;
        for (engine::Object* row : Dialogs().GetDinoMapDialog().scroller->VisibleCells())
            rows.push_back(Hands::Read("DinoMapDialog/" + row->Name()));
        return rows;
    }
};

TEST_F(CollectionTest, StacksAlikeDinosaursUnderTheirHeadings)
{
    SetLevel(play, 7);
    // Three dino_1, two of them at level 1, and one dino_2 make four dinosaurs. Only equals in
    // both species and level share a tile, so the level 2 Triceratops gets its own tile and the
    // other two read "X2".
    for (const auto& [species, level] : {std::pair{"dino_1", 1}, {"dino_1", 2}, {"dino_1", 1}, {"dino_2", 1}})
        Own(species, level);
    AddFossils(3);
    const int openGate = TouchGate();
    hands.Tap("DinoMapButton");
    play.Wait(0.5s);
    const auto rows = RowsInSight();
    EXPECT_THAT(rows.at(1), HasSubstr("X3"));
    EXPECT_THAT(rows.at(2), HasSubstr("4"));
    // [^X]* lets no count stand between the names, so the Stegosaurus and the first Triceratops
    // must be shown without one.
    EXPECT_THAT(rows.at(3), testing::MatchesRegex("Stegosaurus[^X]*Triceratops[^X]*Triceratops X2.*"));

    // Down to the species not owned yet, and back up, by finger.
    const engine::Vec2 screen = engine::ScreenSize();
    const engine::Vec2 low = screen * engine::Vec2(0.5f, 0.2f), high = screen * engine::Vec2(0.5f, 0.75f);
    for (int i = 0; i < 6; ++i) {
        hands.Drag(low, high);
        play.Wait(0.3s);
    }
    EXPECT_THAT(RowsInSight().front(), testing::StartsWith("?"));
    for (int i = 0; i < 6; ++i) {
        hands.Drag(high, low);
        play.Wait(0.3s);
    }
    EXPECT_EQ(RowsInSight(), rows);
    hands.Tap("Row5/Tile0");
    EXPECT_FALSE(Dialogs().DinoInfoDialogLoaded());
    // Row 3 is the row of owned dinosaurs matched above, with the Stegosaurus as its first tile.
    // Row 5 holds nothing that opens the info dialog.
    hands.Tap("Row3/Tile0");
    play.Wait(0.5s);
    EXPECT_THAT(hands.Read("DinoInfoDialog/Panel"), HasSubstr("Stegosaurus"));
    hands.Tap("DinoInfoDialog/CloseButton");
    hands.Tap("DinoMapDialog/CloseButton");
    EXPECT_EQ(TouchGate(), openGate);
}

class PrizeTest : public DinoTest {
protected:
    void SetUp() override
    {
        DinoTest::SetUp();
        SetLevel(play, 7);
    }

    void OfferAndWatchVideoAt(const std::string& species, Zone zone)
    {
        auto& dialog = Dialogs().GetNewDinoDialog();
        dialog.SetInfo(*Hub().DinoManager().MetaModel(species)).Show();
        play.Wait(4s);
        play.WaitUntil([&] { return dialog.slidingRewardBarPresenter->CurrentRewardType.Value() == zone; });
        // The click is called directly, in the frame in which the zone matched. A finger's tap
        // could take further frames, and the bar might slide on to another zone.
        dialog.dinoRewardButton->onClick();
    }
};

TEST_F(PrizeTest, AVideoReplacesThePrizeByItsZoneOnce)
{
    struct Case {
        std::string species;
        Zone zone;
        std::string granted;
        std::size_t count;
    };
    // Grows with each case: three entries, then eight, then nine. Comparing the entire roster each
    // time also shows that earlier prizes are neither repeated nor lost.
    std::vector<std::string> expected;
    for (const auto& [species, zone, granted, count] : {Case{"dino_1", Zone::X3, "dino_1/1", 3},
                                                        {"dino_102", Zone::Max, "dino_102/1", 5},
                                                        {"dino_3", Zone::Max, "dino_103/1", 1}}) {
        OfferAndWatchVideoAt(species, zone);
        ASSERT_TRUE(play.WaitUntil([] { return Hands::Reachable("NewDinoDialog/ClaimButton"); },
                                   sdk::VideoScreen::LENGTH + 15s));
        // With the claim button up, the two other ways to take the prize must be gone, or one
        // prize could be taken twice.
        EXPECT_FALSE(Shows("NewDinoDialog/DinoRewardButton") || Shows("NewDinoDialog/CloseButton"));
        hands.Tap("NewDinoDialog/ClaimButton");
        play.Wait(1s);
        expected.insert(expected.end(), count, granted);
        EXPECT_EQ(Roster(), expected);
    }
    play.Restart();
    EXPECT_EQ(Roster(), expected);
}

TEST_F(PrizeTest, AVideoThatFailsLeavesThePlainPrize)
{
    sdk::LocalAds().Rewarded().failsToDisplay = true;
    OfferAndWatchVideoAt("dino_1", Zone::X4);
    const auto& zone = Dialogs().GetNewDinoDialog().slidingRewardBarPresenter->CurrentRewardType;
    // The video was asked for on X4, so a reading of X2 shows that the bar has not stayed frozen
    // where it was clicked.
    EXPECT_TRUE(play.WaitUntil([&] { return zone.Value() == Zone::X2; }));
    EXPECT_TRUE(Shows("NewDinoTip"));
    TapOnceShown("NewDinoDialog/CloseButton");
    EXPECT_THAT(Roster(), ElementsAre("dino_1/1"));
}

class StrokingTest : public DinoTest {
protected:
    void SetUp() override
    {
        DinoTest::SetUp();
        SetLevel(play, 7);
        OpenPlots(play, {"Ground_2_0"}, true);
        // Mood sinks with time but rests at 90, so the restart and the walk cannot change this
        // starting value.
        Own("dino_1", 1, "nest_1")->emotion = 90;
        play.Restart();
        openGate = TouchGate();
        const engine::Vec3 place = DinoPresenter::All().at(0)->Self().Position();
        PutAvatar(place.x, place.z - 6);
        // The dinosaur may wander off during the walk, so each of up to five attempts aims at its
        // latest position and stops once the button shows.
        for (int attempt = 0; attempt < 5 && !Shows("StrokeButton"); ++attempt)
            hands.TryWalkTo(DinoPresenter::All().at(0)->Self().Position(), 1, [] { return Shows("StrokeButton"); });
        hands.Tap("StrokeButton");
        play.Wait(1.1s);
    }

    // The game must be over at the moment of the call. Mood and touch count are read only 1.5
    // seconds later, when the closing has run its course.
    void ExpectItOverWithMood(int mood)
    {
        EXPECT_FALSE(DinoPresenter::isStrokingDino());
        play.Wait(1.5s);
        EXPECT_EQ(DinoPresenter::All().at(0)->model->emotion, mood);
        EXPECT_EQ(TouchGate(), openGate);
    }

    void Rub(engine::Seconds duration)
    {
        hands.Drag(engine::ScreenSize() * 0.3f, engine::ScreenSize() * 0.7f, duration);
    }

    int openGate = 0;
};

TEST_F(StrokingTest, TenPatsCheerADinosaurUp)
{
    for (int pat = 0; pat < 10; ++pat) {
        // Checked before each pat, so the game may not end before the tenth one.
        ASSERT_TRUE(DinoPresenter::isStrokingDino());
        play.Wait(0.3s);
        hands.TapAt(engine::ScreenSize() / 2.0f);
    }
    ExpectItOverWithMood(100);
}

TEST_F(StrokingTest, RubbingTakesOverThreeSeconds)
{
    // Rubbing adds up over separate strokes: 3.2 seconds are not enough, and 2 more finish the
    // game.
    Rub(3.2s);
    ASSERT_TRUE(DinoPresenter::isStrokingDino());
    Rub(2s);
    ExpectItOverWithMood(100);
}

TEST_F(StrokingTest, AStillFingerAndClosingEarlyGiveNothing)
{
    // Held for longer than the 5.2 seconds of rubbing that win the game, yet without movement, so
    // the time must not count.
    hands.TapAt(engine::ScreenSize() / 2.0f, 6s);
    hands.Tap("StrokeDinoGame/CloseButton");
    ExpectItOverWithMood(90);
    EXPECT_THAT(SentEvents(), Contains("mini_game_stroke_dino/close"));
}

} // namespace
