/*
 * Checks the senior tourists who come by helicopter: inviting one, keeping the pending one over a
 * restart, replacing one who was missed, and the way the helicopter takes off. Each test begins
 * with the landing field built and level 7 reached. The tests follow the manager's pending tourist
 * on one side and count the seniors in the park on the other.
 */
#include "core/dialogs/DialogManager.h"
#include "core/storage/SavedState.h"
#include "sdk/local/VideoScreen.h"
#include "support/Sent.h"
#include "visitors/VisitorsTest.h"
#include "visitors/places/LandingFieldPresenter.h"

namespace {

using namespace KRGame;

class HelipadTest : public VisitorsTest {
protected:
    // The base call starts the game, which has to run before anything can be built in it or its
    // level set.
    void SetUp() override
    {
        GameTest::SetUp();
        playtest::Build(play, {LandingFieldManager::LANDING_OBJ_ID});
        playtest::SetLevel(play, 7);
    }

    // A reference to the manager's current entry, which changes when the tourist is replaced.
    // Tests that compare before and after therefore keep a copy.
    static const LandingFieldManager::Tourist& Pending() { return ConsFunctions().LandingManager().CurrentNPCModel(); }

    static int Seniors()
    {
        return CountVisitors([](const NPCModel& model) { return model.MetaData.IsSeniorTourist(); });
    }
};

TEST_F(HelipadTest, AnInvitedTouristIsFlownInAtOnce)
{
    const auto invited = Pending();
    const engine::Vec3 zone =
        Constructions().InteractionTriggerForItemModel(Construction(LandingFieldManager::LANDING_OBJ_ID))->Position();
    playtest::PutAvatar(zone.x, zone.z);
    hands.Tap("ApronDialog/InviteButton");
    // The invitation plays a video first, so the limit is its length plus 15 seconds for the
    // arrival.
    ASSERT_TRUE(play.WaitUntil([] { return Seniors() == 1; }, sdk::VideoScreen::LENGTH + 15s));
    EXPECT_THAT(SentEvents(), testing::Contains("construction_airport/invite").Times(1));
    // Ten more seconds show that the next tourist waits for a later time, and that the invited one
    // did not come twice.
    play.Wait(10s);
    EXPECT_NE(Pending(), invited);
    EXPECT_GT(Pending()->ExpectedArrivalTs, engine::UnixMs());
    EXPECT_EQ(Seniors(), 1);
}

TEST_F(HelipadTest, ThePendingTouristSurvivesARestartUnlessItsKindIsUnknown)
{
    const auto pending = Pending();
    play.Restart(30s);
    EXPECT_EQ(Pending()->ExpectedArrivalTs, pending->ExpectedArrivalTs);

    // Changed in place to a kind that the table lacks. After the restart, at() would throw if the
    // entry had been kept.
    Pending()->MetaData.NPCID = "Nobody";
    play.Restart();
    EXPECT_TRUE(Director().BaseNpcDataDict().at(Pending()->MetaData.NPCID).IsSeniorTourist());
}

TEST_F(HelipadTest, ATouristMissedBeforeTheFirstLookIsReplaced)
{
    play.Quit();
    play.Launch();
    // The arrival is moved a minute into the past as soon as the presenter exists, before it has
    // had time to look.
    ASSERT_TRUE(play.WaitUntil([] { return engine::FindComponent<ZOKA::Game::PlayRoom::LandingFieldPresenter>(); }));
    Pending()->ExpectedArrivalTs = engine::UnixMs() - 60'000;
    play.Wait(4s);
    EXPECT_GT(Pending()->ExpectedArrivalTs, engine::UnixMs());
}

TEST_F(HelipadTest, TheHelicopterLiftsOffSlowlyAndGathersSpeed)
{
    const engine::Vec3 zone =
        Constructions().InteractionTriggerForItemModel(Construction(LandingFieldManager::LANDING_OBJ_ID))->Position();
    playtest::PutAvatar(zone.x, zone.z);
    hands.Tap("ApronDialog/InviteButton");
    ASSERT_TRUE(play.WaitUntil([] { return Seniors() == 1; }, sdk::VideoScreen::LENGTH + 15s));
    const engine::Object& helicopter =
        *engine::FindComponent<ZOKA::Game::PlayRoom::LandingFieldPresenter>()->helicopter;
    const engine::Vec3 pad = helicopter.Position();
    // The first movement of more than 0.01 marks the start of the climb, so the waits below count
    // from there and not from the landing.
    ASSERT_TRUE(play.WaitUntil([&] { return glm::distance(helicopter.Position(), pad) > 0.01f; }, 6s));

    // Half a second into its climb it is still over the pad; over the last half second it flies fastest.
    play.Wait(0.5s);
    const float early = glm::distance(helicopter.Position(), pad);
    EXPECT_LT(early, 3);
    play.Wait(3s);
    const engine::Vec3 late = helicopter.Position();
    play.Wait(0.4s);
    // The last stretch lasts 0.4 seconds against 0.5 for the first, so covering twice the distance
    // takes about 2.5 times the average speed.
    EXPECT_GT(glm::distance(helicopter.Position(), late), 2 * early);
}

} // namespace
