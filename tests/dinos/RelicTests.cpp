/*
 * Tests digging up eggs at a relic site and the return of eggs to sites that were dug before.
 * DigTest plays it in the scene: standing on the ring fills a timer, the egg game opens, four
 * counted taps break the egg and the dinosaur is claimed, with interruptions, restarts and
 * obstacles tried at each stage. Its two Expect helpers describe the only outcomes allowed, egg
 * still in the ground or egg hatched, and check the saved record, the scene and the roster
 * together. RevivalTest needs no scene steps: it saves a table of sites, moves the clock and lets
 * a new RelicManager read it.
 */
#include "dinos/DinoTest.h"
#include "support/Seen.h"

#include "core/storage/SavedState.h"
#include "dinos/actor/DinoPresenter.h"
#include "dinos/relics/RelicFossilAnimationPresenter.h"
#include "dinos/relics/RelicManager.h"
#include "dinos/relics/RelicPresenter.h"
#include "dinos/relics/SmashEggGamePresenter.h"
#include "dinos/relics/StrokeDinoGamePresenter.h"
#include "economy/pickups/DropItemPresenters.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameComposer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "playscreen/player/DinoLookAhead.h"

namespace {

using namespace playtest;

constexpr auto SITE = "relic_2_0";

// Opens the plot of the one site that all these tests use and offers the ways to stand by it, tap
// the egg and judge the outcome.
class DigTest : public DinoTest {
protected:
    void SetUp() override
    {
        DinoTest::SetUp();
        OpenPlots(play, {"Ground_2_0"});
        // Noted when the plot is open and before any game starts. Tests compare with it afterwards
        // to see that a game has given back the touch it took.
        openGate = TouchGate();
    }

    // Looked up anew at each call, so it gives the current record after a restart too.
    static RelicManager::RelicModel& Record() { return *Hub().RelicManager().RelicModelForID(SITE); }
    static bool IsInEggGame() { return engine::FindComponent<SmashEggGamePresenter>(); }

    // The distance is along negative z, so 0 is the middle of the ring and larger values lead away
    // from it on one side.
    void Stand(float distanceFromSite, engine::Seconds duration)
    {
        PutAvatar(DigSite(SITE).Position().x, DigSite(SITE).Position().z - distanceFromSite);
        play.Wait(duration);
    }

    // The pause comes before each tap, including the first: four knocks at the default take 1.2
    // seconds, and the function returns right after the last tap.
    void Knock(int times, engine::Seconds pause = 0.3s)
    {
        for (int i = 0; i < times; ++i) {
            play.Wait(pause);
            hands.TapAt(engine::ScreenSize() / 2.0f);
        }
    }

    // Also demands an empty roster, so it suits only tests that have given the player no dinosaur.
    static void ExpectTheEggInTheGround()
    {
        EXPECT_TRUE(Record().IsShowing);
        EXPECT_EQ(Record().DugTimes, 0);
        EXPECT_TRUE(DigSite(SITE).At("Relic").IsActive());
        EXPECT_THAT(Roster(), IsEmpty());
    }

    // The whole site is switched off here, while for an unbroken egg the relic below it must be
    // active. The roster must hold one dinosaur and no second.
    static void ExpectTheEggHatched()
    {
        EXPECT_FALSE(Record().IsShowing);
        EXPECT_EQ(Record().DugTimes, 1);
        EXPECT_FALSE(DigSite(SITE).IsActive());
        EXPECT_THAT(Roster(), ElementsAre("dino_1/1"));
    }

    int openGate = 0;
};

TEST_F(DigTest, AnInterruptedDigStartsOver)
{
    Stand(0, 2s);
    // Clear of where his figure is drawn over the ring.
    Stand(7, 2s);
    // The dig takes about three seconds. Had the first two been kept, 2.8 more would have been
    // plenty; no game at 2.8 and one at 3.3 means that the count began again from nothing.
    Stand(0, 2.8s);
    EXPECT_FALSE(IsInEggGame());
    play.Wait(0.5s);
    EXPECT_TRUE(IsInEggGame());
}

// The tutorial's site lies beside the hidden mark of a plot that is not yet for sale, whose zone stays: that zone must
// not keep him from the ring that he is seen on.
TEST_F(DigTest, TheDigStartsWhereverHisFigureIsDrawnOverTheRingFromEverySide)
{
    engine::Object& site = DigSite(SITE);
    engine::ui::Image& progress = *site.Require<RelicPresenter>().progress;
    const engine::Vec3 centre = site.Position();
    // His feet off the paint, which reaches 1.7 from the middle, yet his figure over it: up the screen it reaches far
    // in front of his feet, beside him and behind him by its width.
    const std::array<std::pair<std::string_view, engine::Vec2>, 6> places{{{"below", {0, -2.6f}},
                                                                           {"below", {0, -4.5f}},
                                                                           {"above", {0, 2}},
                                                                           {"left", {-2, 0}},
                                                                           {"right", {2, 0}},
                                                                           {"below right", {1.5f, -2.5f}}}};
    for (const auto& [side, offset] : places) {
        PutAvatar(centre.x, centre.z - 9);
        play.Wait(0.5s);
        // The bar is emptied while he stands nine units away, so any filling after the next
        // placement comes from that place alone.
        progress.SetFillAmount(0);
        // The offset's second part goes to z, as the places are given on the ground.
        PutAvatar(centre.x + offset.x, centre.z + offset.y);
        play.Wait(0.5s);
        EXPECT_GT(progress.FillAmount(), 0)
            << "standing " << side << " the ring at " << offset.x << ", " << offset.y << " from its middle, no dig";
    }
    // Half a second at each place is too short to finish a dig, and the visits must not have added
    // up to one either.
    ExpectTheEggInTheGround();
}

TEST_F(DigTest, FourTapsHatchADinosaurThatIsClaimedOnce)
{
    hands.WalkTo(DigSite(SITE).Position());
    ASSERT_TRUE(play.WaitUntil(IsInEggGame));
    Knock(4);
    TapOnceShown("NewDinoDialog/ClaimButton");
    // The button is located after the first tap has claimed the prize, while it is still on
    // screen. The second tap at that point tries to claim again, and one dinosaur and one event
    // show that it did not.
    const engine::Vec2 claim = *engine::ui::ScreenPositionOf(*engine::ui::FindOnScreen("ClaimButton").at(0));
    hands.TapAt(claim);
    play.Wait(2s);
    ExpectTheEggHatched();
    EXPECT_EQ(TouchGate(), openGate);
    EXPECT_THAT(SentEvents(), Contains("mini_game_smash_egg/done").Times(1));
    // The same check after a restart shows that the result was saved and not only displayed.
    play.Restart();
    ExpectTheEggHatched();
}

// At 0.15 seconds apart only every second tap counts, so six taps make three, one short of
// breaking the egg. A single tap after a normal pause is then the fourth.
TEST_F(DigTest, OnlyEverySecondOfTooQuickTapsCounts)
{
    DigUpEgg(play, SITE);
    Knock(6, 0.15s);
    play.Wait(2s);
    ASSERT_TRUE(IsInEggGame());
    Knock(1);
    play.Wait(1s);
    EXPECT_FALSE(IsInEggGame());
}

TEST_F(DigTest, TheBrokenEggFlashesAsTheGameEnds)
{
    // Collects the width of each sprite named Flash that can be seen, meaning active, not fully
    // transparent and not shrunk to nothing. An empty list therefore means no visible flash, even
    // if its object still exists.
    const auto flashes = [] {
        std::vector<float> scales;
        for (const auto* light : engine::SceneTree().GetAllInChildren<engine::SpriteRenderer>(engine::Inactive::Skip)) {
            if (light->Self().Name() == "Flash" && light->Alpha() > 0 && light->Self().WorldScale().x > 0)
                scales.push_back(light->Self().WorldScale().x);
        }
        return scales;
    };
    DigUpEgg(play, SITE);
    Knock(4);
    // The last tap alone shows no flash yet. It appears once the game has gone, one flash about 10
    // wide, and is over a second later.
    EXPECT_THAT(flashes(), IsEmpty());
    ASSERT_TRUE(play.WaitUntil([] { return !IsInEggGame(); }));
    play.Wait(0.1s);
    EXPECT_THAT(flashes(), ElementsAre(testing::FloatNear(10, 1e-4f)));
    play.Wait(1s);
    EXPECT_THAT(flashes(), IsEmpty());
}

TEST_F(DigTest, ClosingEvenAfterTheLastTapPutsTheEggBack)
{
    DigUpEgg(play, SITE);
    // The fourth tap has landed, but the game is closed before it ends by itself. Until then the
    // egg counts as unbroken.
    Knock(4);
    hands.Tap("SmashEggGame/CloseButton");
    play.Wait(2s);
    ExpectTheEggInTheGround();
    EXPECT_FALSE(Dialogs().NewDinoDialogLoaded());
    EXPECT_EQ(TouchGate(), openGate);
}

TEST_F(DigTest, LeavingTheGameWithAnUnbrokenEggLeavesItInTheGround)
{
    DigUpEgg(play, SITE);
    play.Restart();
    ExpectTheEggInTheGround();

    DigUpEgg(play, SITE);
    Knock(4);
    // The second case is harsher than the first: the egg has had its four taps when the game
    // crashes, and still nothing may have been recorded.
    CrashAndRestart();
    ExpectTheEggInTheGround();
}

TEST_F(DigTest, TheEggGameGoesOnAfterAPauseAndAnUnclaimedPrizeIsKept)
{
    DigUpEgg(play, SITE);
    // Two taps before the pause and two after it make the four that are needed, so the count has
    // to survive the time in the background.
    Knock(2);
    play.SpendInBackground(5s);
    Knock(2);
    play.Wait(1.5s);
    // The prize is on offer but not yet in the roster. That it is there after the crash shows that
    // the hatching was recorded before the claim.
    EXPECT_THAT(Roster(), IsEmpty());
    CrashAndRestart();
    ExpectTheEggHatched();
}

TEST_F(DigTest, ADinosaurInFrontOffersNoGameOfItsOwnMeanwhile)
{
    const engine::Vec3 site = DigSite(SITE).Position();
    // He has to be at the site first, because the dinosaur is placed by the direction in which he
    // looks there.
    Stand(0, 0.1s);
    const engine::Vec3 ahead = engine::FindComponent<KRGame::DinoLookAhead>()->Self().Forward();
    DinoPresenter::Spawn(Own("dino_1"), site + ahead * 3.0f, nullptr).StopMove(true);
    play.Wait(2s);
    // The button must have been on offer before the game, or its absence later would prove
    // nothing.
    ASSERT_TRUE(Shows("FeedingButton"));
    ASSERT_TRUE(play.WaitUntil(IsInEggGame));
    // The waits add up: the checks fall 0.2 and 2.2 seconds after the game has opened.
    for (const auto wait : {0.2s, 2.0s}) {
        play.Wait(wait);
        EXPECT_FALSE(Shows("FeedingButton"));
    }
}

TEST_F(DigTest, ADigWaitsWhileADinosaurIsStrokedAndStartsOverOnceTheScreenIsFree)
{
    const auto isStroking = [] { return engine::FindComponent<StrokeDinoGamePresenter>() != nullptr; };
    const engine::Vec3 site = DigSite(SITE).Position();
    Stand(0, 0.1s);
    const engine::Vec3 ahead = engine::FindComponent<KRGame::DinoLookAhead>()->Self().Forward();
    auto dino = Own("dino_1");
    // Content enough to be met, and not so content as to want no stroking.
    dino->emotion = 50;
    DinoPresenter::Spawn(dino, site + ahead * 3.0f, nullptr).StopMove(true);
    // The limit of 2.5 seconds lies below the three that a dig takes, so stroking can begin before
    // the egg game would.
    ASSERT_TRUE(play.WaitUntil([] { return Shows("StrokeButton"); }, 2.5s));
    hands.Tap("StrokeButton");
    ASSERT_TRUE(play.WaitUntil(isStroking, 0.5s));
    // Well past the three seconds that the dig would have needed.
    play.Wait(5s);
    EXPECT_FALSE(IsInEggGame());
    EXPECT_TRUE(Record().IsShowing);

    hands.Tap("StrokeDinoGame/CloseButton");
    ASSERT_TRUE(play.WaitUntil([&] { return !isStroking(); }, 0.5s));
    // The dig is begun again in full, the keeper still standing there.
    play.Wait(2.5s);
    EXPECT_FALSE(IsInEggGame());
    EXPECT_TRUE(play.WaitUntil(IsInEggGame, 2s));
}

TEST_F(DigTest, PickupsBesideTheSiteAreLeftOutOfTheEggGame)
{
    // Between the close-up's camera and the egg, out of the avatar's reach.
    const engine::Vec3 site = DigSite(SITE).Position();
    engine::Object& diamond = engine::Instantiate(BaseDropItemPresenter::AddressOf("ThrownDiamond"),
                                                  site + engine::Vec3{1, 0, -2.5f}, engine::UNROTATED);
    diamond.Require<BaseDropItemPresenter>().GenerateParticle();
    engine::Object& litter =
        engine::Instantiate("Prefabs/Rubbish/Rubbish", site + engine::Vec3{-1, 0, -2.5f}, engine::UNROTATED);
    // The frame is composed first, so that visibility is judged for the camera in use at that
    // moment. One visible part is enough to count as seen.
    const auto seen = [&](engine::Object& pickup) {
        engine::FrameComposer::Compose();
        return std::ranges::any_of(pickup.GetAllInChildren<engine::Renderer>(),
                                   [](const engine::Renderer* part) { return part->IsVisible(); });
    };
    Stand(0, 0.5s);
    // Both are in view before the game, so their absence during it is the game's doing.
    ASSERT_TRUE(seen(diamond));
    ASSERT_TRUE(seen(litter));

    ASSERT_TRUE(play.WaitUntil(IsInEggGame));
    play.Wait(1.5s);
    EXPECT_FALSE(seen(diamond));
    EXPECT_FALSE(seen(litter));
}

TEST_F(DigTest, NothingThatStandsBeforeTheEggHidesItInTheCloseUp)
{
    DigUpEgg(play, SITE);
    play.Wait(1.5s);
    const auto& game = *engine::FindComponent<SmashEggGamePresenter>();
    const engine::Camera& camera = *game.Self().GetInChildren<engine::Camera>();
    const engine::Bounds egg = game.Self().At("Egg").GetInChildren<engine::MeshRenderer>()->WorldBounds();
    const engine::Vec2 size = play.display.Size();
    const engine::Vec3 seen = camera.WorldToViewport(egg.Centre());
    // Turns a viewport position into an index in the captured picture. The viewport counts y from
    // the bottom and the picture its rows from the top, hence 1 - y: in a picture of 100 by 50 the
    // middle is row 25, column 50, index 2550.
    const auto pixel = static_cast<std::size_t>(int((1 - seen.y) * size.y) * int(size.x) + int(seen.x * size.x));
    play.display.Render();
    const glm::u8vec3 alone = play.display.Capture().at(pixel);
    // The egg itself must not be strongly blue, or a blue board in front of it could not be told
    // apart.
    ASSERT_LT(alone.b, 200) << "the egg's shell, with nothing before it";

    // A plain blue board, as a lamp post, a fence or a building would stand between the camera and the egg.
    constexpr float BOARD = 0.3f;
    engine::Object& board = CoverBoard(camera, {3, 3, BOARD});
    const engine::Vec3 towardCamera = glm::normalize(camera.Self().Position() - egg.Centre());
    // Half the diagonal of the egg's box reaches at least as far as the egg does in any direction,
    // so the board never cuts into it.
    const float eggReach = glm::length(egg.Size()) / 2;
    for (const float gap : {0.1f, 1.0f, 4.0f}) {
        // Half the board's thickness is added so that `gap` is the free space up to its near face:
        // with a reach of 1 and a gap of 0.1 the centre lies 1.25 from the egg's.
        board.SetPosition(egg.Centre() + towardCamera * (eggReach + gap + BOARD / 2));
        const glm::u8vec3 covered = play.display.Capture().at(pixel);
        EXPECT_NEAR(covered.b, alone.b, 10) << "a board " << gap << " before the egg";
        EXPECT_NEAR(covered.r, alone.r, 10) << "a board " << gap << " before the egg";
    }
}

TEST_F(DigTest, AFlyingFossilTurnsIntoAnIconAndLeavesNothingBehind)
{
    auto& effect = DigSite(SITE).AddChild("Effect").Add<RelicFossilAnimationPresenter>();
    effect.fossil3DObj = "Fossil";
    effect.fossil2DSprite = engine::LoadSprite("Icon_Fossil");
    // Counted after the effect was added, so the one extra child seen during the flight is the
    // flying piece alone.
    const int children = DigSite(SITE).ChildCount();
    effect.PlayOnce();
    play.Wait(0.8s);
    EXPECT_EQ(DigSite(SITE).ChildCount(), children + 1);
    // The flight is under way at 0.8 seconds and must have cleaned up after itself by 1.3.
    play.Wait(0.5s);
    EXPECT_EQ(DigSite(SITE).ChildCount(), children);
    EXPECT_FALSE(engine::SceneTree().FindDescendant("FlyingFossil"));
}

// Tests the manager on its own saved data. No site needs to exist in the scene, so tables of any
// size can be tried.
class RevivalTest : public DinoTest {
protected:
    /// The species in the eggs that show, when sites that held "dino_2" have been left alone for a time.
    std::vector<std::string> EggsAfter(engine::Seconds away, int dug, int showing)
    {
        // The first `dug` sites are already dug and hidden and the others show their egg; they all
        // hold "dino_2".
        RelicManager::Table sites;
        for (int i = 0; i < dug + showing; ++i)
            sites[std::to_string(i)] = {std::to_string(i), true, i < dug, i >= dug, "dino_2"};
        // A first manager wakes and is gone before the table is saved, so nothing it does can
        // replace the table. The clock then moves, and the second manager wakes that much later
        // and finds it.
        RelicManager().Awake();
        SavedState::Save(RelicManager::Keys::RELIC_MODELS_SAVED_KEY, sites);
        play.clock.Advance(away);

        RelicManager relics;
        relics.Awake();
        std::vector<std::string> eggs;
        for (const auto& [id, site] : sites) {
            if (relics.RelicModelForID(id)->IsShowing)
                eggs.push_back(relics.RelicModelForID(id)->DinoMetaID);
        }
        return eggs;
    }
};

TEST_F(RevivalTest, OneSiteComesBackEachHalfHourUpToAFifthFromLevelSeven)
{
    SetLevel(play, 6);
    // Below level seven nothing returns, though the same time brings three eggs one level higher.
    EXPECT_THAT(EggsAfter(95min, 50, 0), IsEmpty());
    SetLevel(play, 7);
    struct Case {
        engine::Seconds away;
        int dug, showing;
        std::size_t eggs;
    };
    // In 95 minutes there are three full half hours, well below the limit of ten for 50 sites.
    // Nine dug and one showing make ten sites, whose fifth is two, so only one returns. Three
    // sites still get one. Five showing out of ten are already above the limit and stay as they
    // are, and a clock that went back brings none.
    for (const auto [away, dug, showing, eggs] :
         {Case{29min, 50, 0, 0}, {95min, 50, 0, 3}, {99h, 9, 1, 2}, {99h, 3, 0, 1}, {99h, 5, 5, 5}, {-99h, 9, 0, 0}})
        EXPECT_EQ(EggsAfter(away, dug, showing).size(), eggs) << dug << " dug, " << away.count() << " s";
}

TEST_F(RevivalTest, NewEggsHoldOwnedSpeciesAndSeldomRareOnes)
{
    SetLevel(play, 7);
    // Nothing is owned yet, so the site keeps the species it held. Once another is owned, new eggs
    // hold that one and "dino_2" no longer appears.
    EXPECT_THAT(EggsAfter(1h, 5, 0), ElementsAre("dino_2"));
    Own("dino_101");
    EXPECT_THAT(EggsAfter(1h, 10, 0), ElementsAre("dino_101", "dino_101"));
    Own("dino_3");
    // 500 hours are 1000 half hours, more than needed, so the limit decides: a fifth of 2000 sites
    // is 400.
    const auto eggs = EggsAfter(500h, 2000, 0);
    ASSERT_EQ(eggs.size(), 400u);
    // About one egg in ten is expected to be the rare one. The choice is random, so anything from
    // 20 to 60 passes.
    EXPECT_NEAR(std::ranges::count(eggs, "dino_101"), 40, 20);
    EXPECT_THAT(eggs, testing::Each(testing::AnyOf("dino_101", "dino_3")));
}

} // namespace
