/*
 * Checks a visitor's way through the park at three levels: the model's list of purposes, the
 * presenter that walks it and shows bars and effects, and the lines and sightseeing spots where
 * visitors wait. Model tests step through purposes without letting time pass. The others place
 * visitors in the running park, let game time go by and look at where they stand or which purpose
 * is current. Line tests build their own queues and mark guests as busy, so that the route does
 * not pull them away.
 */
#include "core/kit/Kit.h"
#include "dinos/nests/NestManager.h"
#include "economy/boosts/BuffManager.h"
#include "engine/render/ParticleSystem.h"
#include "visitors/VisitorsTest.h"
#include "visitors/actor/NPCDropMoneyPresenter.h"
#include "visitors/actor/NPCUIPresenter.h"
#include "visitors/lines/NPCTourManager.h"
#include "visitors/lines/Tour.h"

namespace {

using namespace KRGame;
using engine::Vec3;
using playtest::AddVisitor;
using RouteTest = VisitorsTest;

// Takes the model by value and steps that copy on. Marking a purpose Done moves to the next, and
// the loop ends when none is left.
std::vector<std::string> Walk(NPCModel model)
{
    std::vector<std::string> names;
    for (; model.CurrentPurposeModel(); model.ChangeStatus(NPCModel::PurposeStatus::Done))
        names.push_back(model.CurrentPurposeModel()->Destination.Name);
    return names;
}

TEST_F(RouteTest, LeadsFromTheGateRoundTheWholeTourAndBackToTheShip)
{
    std::vector<std::string> tour;
    for (const TourStop& stop : TourStops())
        tour.emplace_back(stop.id);
    ASSERT_EQ(tour.size(), 44);

    std::set<std::string> starts;
    std::set<bool> directions;
    for (int i = 0; i < 40; ++i) {
        const auto names = Walk(*Director().GenerateRandomNpcModel());
        // 47 is the gate, the 44 stops of the tour, Leave and the end of the wharf.
        ASSERT_EQ(names.size(), 47);
        EXPECT_EQ(names[0], "TicketGateTag.Gate1");
        EXPECT_EQ(names[45], "Leave");
        EXPECT_EQ(names[46], "Wharf1End");

        // Cuts off the gate in front and the last two names, which leaves just the stops.
        std::vector stops(names.begin() + 1, names.end() - 2);
        starts.insert(stops.front());
        // Brings any start and direction back to the tour's own order. For a tour A B C D, the
        // route C B A D is rotated to A D C B; that differs from the tour, so all behind A is
        // reversed, which gives A B C D.
        std::ranges::rotate(stops, std::ranges::find(stops, tour.front()));
        directions.insert(stops == tour);
        if (stops != tour)
            std::reverse(stops.begin() + 1, stops.end());
        EXPECT_EQ(stops, tour);
    }
    // If all 44 stops are equally likely to come first, 40 routes begin at about 26 different
    // ones, so 15 leaves ample room for chance. Both directions must turn up as well.
    EXPECT_GT(starts.size(), 15);
    EXPECT_EQ(directions.size(), 2);
}

TEST_F(RouteTest, SkipsAheadButNeverPastItsEndOrBack)
{
    const auto model = Director().GenerateRandomNpcModel();
    const auto clone = model->Clone();
    EXPECT_TRUE(model->SetPurposeToID(SHOP));
    EXPECT_EQ(model->CurrentPurposeModel()->Destination.Name, SHOP);
    EXPECT_EQ(clone->CurrentPurposeModel()->Purpose, Purpose::CheckIn);
    // An unknown stop is reported with false, yet the model still moves: it runs through the stops
    // that remain and halts at Leave.
    EXPECT_FALSE(model->SetPurposeToID("nowhere"));
    EXPECT_EQ(model->CurrentPurposeModel()->Purpose, Purpose::Leave);

    // Being sent to Leave resets the status from Task to Move. Once the model is at Over, neither
    // forced change has an effect: the purpose stays, and so does the status Arrive.
    clone->ChangeStatus(Status::Task);
    clone->ForceChangeToLeaveStatus();
    EXPECT_EQ(clone->CurrentPurposeModel()->Purpose, Purpose::Leave);
    EXPECT_EQ(clone->CurrentPurposeStatus, Status::Move);
    clone->ForceChangeToOverStatus();
    clone->ChangeStatus(Status::Arrive);
    clone->ForceChangeToLeaveStatus();
    clone->ForceChangeToOverStatus();
    EXPECT_EQ(clone->CurrentPurposeModel()->Purpose, Purpose::Over);
    EXPECT_EQ(clone->CurrentPurposeStatus, Status::Arrive);
}

TEST_F(RouteTest, StopsThatAreNotInTheParkArePassedOver)
{
    // No shop has been built here, so by the time AddVisitor returns the visitor has passed over
    // it and all later stops.
    const NPCPresenter& visitor = AddVisitor(SHOP, {0, 3, 0});
    EXPECT_EQ(visitor.NpcModel->CurrentPurposeModel()->Purpose, Purpose::Leave);
    EXPECT_EQ(visitor.visitCount, 1);
}

TEST_F(RouteTest, AVisitorWithoutARouteIsTakenOutOfThePark)
{
    // Built directly from the kind's data and not by one of the director's route generators, so
    // the model has no purposes to follow.
    const auto model = std::make_shared<NPCModel>(Director().BaseNpcDataDict().at(CAT), NPCModel::Level::normal);
    Director().GeneratedInitializeNPC(*model);
    // A Ref can be tested after its object is gone, which the check below depends on; a plain
    // reference would dangle.
    const engine::Ref<NPCPresenter> visitor = Director().GenerateNPCPresenter(model, {0, 3, 0});
    play.Wait(1s);
    EXPECT_FALSE(visitor);
    EXPECT_FALSE(IsInPark(model->ID));
    EXPECT_EQ(Director().TotalNPCCount(), 0);
}

TEST_F(RouteTest, AFullLineSendsTheVisitorOnAfterTwoSeconds)
{
    playtest::Build(play, {SHOP});
    // A maximum of 0 makes the line full with nobody in it.
    NPCTourManager::Instance().FindShopQueue(SHOP)->SetMaxLength(0);
    const NPCModel& model = *AddVisitor(SHOP, {0.33f, 3, 62.16f}).NpcModel;
    // The two checks, at 2.3 and 2.7 seconds, enclose the two-second wait and leave a little time
    // for reaching the line.
    play.Wait(2.3s);
    EXPECT_EQ(model.CurrentPurposeModel()->Destination.Name, SHOP);
    EXPECT_EQ(model.CurrentPurposeStatus, Status::DoSomething);
    play.Wait(0.4s);
    EXPECT_NE(model.CurrentPurposeModel()->Destination.Name, SHOP);
}

TEST_F(RouteTest, WalksAsFastOutOfViewAsInView)
{
    playtest::FullPark(play);
    playtest::PutAvatar(-3, 30);
    play.Wait(1s);
    // The first visitor starts beside the avatar, the second far off at x = 136, and the ASSERT
    // makes sure that they really differ in being in view.
    for (const auto& [start, inView] : {std::pair(Vec3{-3, 3, 30}, true), {{136, 3, 90}, false}}) {
        NPCPresenter& visitor = AddVisitor("nest_5", start);
        play.Wait(0.5s);
        ASSERT_EQ(PlayRoom::NPC::NPCAI::IsInView(visitor.Self().Position()), inView);
        const float before = visitor.Agent->RemainingDistance();
        play.Wait(2s);
        // Nine units less to go after two seconds is 4.5 units a second, the same for both.
        EXPECT_NEAR(before - visitor.Agent->RemainingDistance(), 9, 0.5) << inView;

        visitor.SetIsInterrupted(true);
        const Vec3 held = visitor.Self().Position();
        play.Wait(1s);
        // A squared distance, so an interrupted visitor may drift by less than 0.1 units.
        EXPECT_LT(engine::SqrDistance(held, visitor.Self().Position()), 0.01);
    }
}

TEST_F(RouteTest, AProgressBarCallsBackOnce)
{
    NPCPresenter& visitor = AddVisitor(SHOP, {0, 3, 0});
    int calls = 0;
    bool cutShort = false;
    // A bar of no length calls back before ShowProgressBar returns, and leaves no child object
    // behind.
    visitor.NpcUIPresenter->ShowProgressBar(0s, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(visitor.NpcUIPresenter->Self().ChildCount(), 0);

    visitor.NpcUIPresenter->ShowProgressBar(
        3s, [&] { ++calls; }, [&] { return cutShort; });
    play.Wait(1s);
    EXPECT_EQ(calls, 1);
    // Cutting the bar short still calls back, and early. The last wait runs past the full three
    // seconds, where a second call from the same bar would show.
    cutShort = true;
    play.Wait(0.6s);
    EXPECT_EQ(calls, 2);
    play.Wait(2s);
    EXPECT_EQ(calls, 2);
}

TEST_F(RouteTest, EffectsAreMadeWhenFirstShown)
{
    NPCPresenter& visitor = AddVisitor(SHOP, {0, 3, 0});
    const auto effects = [&] {
        // Counts inactive effects too, so one that was made beforehand and hidden would be
        // noticed.
        return visitor.Self().GetAllInChildren<engine::ParticleSystem>(engine::Inactive::Include).size();
    };
    EXPECT_EQ(effects(), 0);
    visitor.NpcUIPresenter->ShowExpression(NPCPresenter::AnimationState::Angry);
    visitor.NpcUIPresenter->ShowExpression(NPCPresenter::AnimationState::happy);
    // Two expressions in a row leave a single effect, not one for each.
    EXPECT_EQ(effects(), 1);
    visitor.NpcDropMoneyPresenter->PlayOnce(0s);
    EXPECT_EQ(effects(), 2);
}

TEST_F(RouteTest, MoneyCountsDoubleInGoldButASeniorTouristsDiamondsStayPlain)
{
    // Looks only below the money presenter, so effects of expressions are not counted.
    const auto bursts = [](NPCPresenter& visitor) {
        visitor.NpcDropMoneyPresenter->PlayOnce(0s);
        return visitor.NpcDropMoneyPresenter->Self().GetAllInChildren<engine::ParticleSystem>();
    };
    // The gold burst below depends on this boost, which the test expects to be running from the
    // start.
    ASSERT_TRUE(Hub().BuffManager().doubleCoinBuffModel.IsActive());
    const auto gold = bursts(AddVisitor(SHOP, {0, 3, 0}));
    ASSERT_EQ(gold.size(), 1);
    EXPECT_EQ(gold[0]->settings.sprite, kit::IconSprite("Coin"));

    const auto senior = std::ranges::find_if(Director().BaseNpcDataDict(),
                                             [](const auto& entry) { return entry.second.IsSeniorTourist(); });
    ASSERT_NE(senior, Director().BaseNpcDataDict().end());
    const auto model = Director().GenerateBasicRouteNPCModel(senior->first, NPCModel::Level::Important);
    const auto plain = bursts(*Director().GenerateNPCPresenter(model, {2, 3, 0}));
    ASSERT_EQ(plain.size(), 1);
    EXPECT_EQ(plain[0]->settings.sprite, kit::IconSprite("Diamond"));
    EXPECT_LT(plain[0]->settings.burst, gold[0]->settings.burst);
}

/// Its guests count as being served, so that only the line moves them.
class LineTest : public VisitorsTest {
protected:
    // All places of a row share the given x, so a test can tell by x alone which row a guest was
    // sent to.
    static std::vector<Vec3> Places(float x, int count)
    {
        return NPCTourManager::GetNPCStraightQueuePositions({x, 3, 4}, {x, 3, 2}, count);
    }

    static NPCPresenter& Guest()
    {
        NPCPresenter& visitor = AddVisitor(SHOP, {0, 3, -4});
        visitor.NpcModel->ChangeStatus(Status::DoSomething);
        return visitor;
    }
};

TEST_F(LineTest, ReportsEachHeadOnceWhenItHasArrived)
{
    NPCQueue line(Places(0, 2), {0, 3, 6}, 10);
    // The length follows the two places, not the 10 passed last, so the third guest below is
    // turned away.
    EXPECT_EQ(line.MaxLength(), 2);
    std::vector<NPCPresenter*> heads;
    line.NPCBehavior = [&](NPCPresenter& head) {
        EXPECT_LT(engine::SqrDistance(head.Self().Position(), line.Positions[0]), 0.8);
        heads.push_back(&head);
    };
    NPCPresenter &first = Guest(), &second = Guest();
    EXPECT_TRUE(line.Enqueue(first) && line.Enqueue(second));
    EXPECT_FALSE(line.Enqueue(Guest()));
    // The second guest is not reported while the first holds the head. Only after the Dequeue does
    // it move up and get its own call.
    play.Wait(5s);
    EXPECT_THAT(heads, testing::ElementsAre(&first));
    EXPECT_EQ(line.Dequeue(), &first);
    play.Wait(3s);
    EXPECT_THAT(heads, testing::ElementsAre(&first, &second));
    EXPECT_EQ(line.Dequeue(), &second);
    EXPECT_EQ(line.Dequeue(), nullptr);
}

TEST_F(LineTest, BothStagesOfARideShareOneCapacity)
{
    NPCCheckInQueue line(Places(2, 4), Places(-2, 4), {2, 3, 6}, {-2, 3, 6});
    line.SetMaxLength(2);
    NPCPresenter& first = Guest();
    line.Enqueue(first);
    // The first guest moves on to the second stage but still counts: with one more in the first
    // stage the limit of 2 is reached. Dequeue takes from the second stage, which frees one place.
    line.MoveToBuildingQueue();
    EXPECT_TRUE(line.Enqueue(Guest()));
    EXPECT_FALSE(line.Enqueue(Guest()));
    EXPECT_EQ(line.Dequeue(), &first);
    EXPECT_EQ(line.RemainingCapacity(), 1);
}

TEST_F(LineTest, ANestOpensSpotsWithItsPlotsUpToFive)
{
    NPCSightseeingSpots spots("nest_1", {0, 3, 9}, {Places(2, 3), Places(-2, 3)});
    // A reference into the nest's live model, so each assignment below changes the number of open
    // spots at once.
    int& plots = Nests().NestModelForID("nest_1")->CurrentStorageModel.NestGroundCompleteCount;
    EXPECT_FALSE(spots.NPCEnterSightseeingSpots(Guest()));
    plots = 1;
    std::set<float> taken;
    NPCPresenter* last = nullptr;
    for (int i = 0; i < 3; ++i) {
        last = &Guest();
        ASSERT_TRUE(spots.NPCEnterSightseeingSpots(*last));
        // One plot opens the three spots of the first row, at x = 2, and three different z values
        // show that no spot is given twice.
        EXPECT_EQ(last->CurrentAgentDestination().x, 2);
        taken.insert(last->CurrentAgentDestination().z);
    }
    EXPECT_EQ(taken.size(), 3);
    EXPECT_TRUE(spots.IsFull());
    EXPECT_TRUE(spots.NPCExitSightseeingSpots(*last));
    EXPECT_FALSE(spots.NPCExitSightseeingSpots(*last));
    // Two plots would make six spots, but five is the limit. Two guests are still inside, which
    // leaves three.
    plots = 2;
    EXPECT_EQ(spots.RemainingCapacity(), 3);
}

} // namespace
