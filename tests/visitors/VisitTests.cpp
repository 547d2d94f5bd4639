/*
 * Follows visitors through the park: their ships and the liner at the harbour, the lines at the
 * counters, the tour, the takings and the way home, along with the shifts that the keeper serves
 * at a counter himself. Tests build the park they need, let game time run, and read the Director's
 * visitors, the harbour's berths and each building's takings. Where visitors must not arrive by
 * themselves, the wharf's berths are closed first. Shifts start by standing on a counter's
 * check-in ring and end by steering off it, and the screen tests compare projected boxes while a
 * shift is on.
 */
#include "core/dialogs/DialogManager.h"
#include "economy/boosts/BuffManager.h"
#include "economy/pickups/RandomDropPropsManager.h"
#include "economy/wallets/CoinManager.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FloatingSign.h"
#include "park/constructions/ConstructionDialog.h"
#include "park/constructions/ConstructionItemPresenter.h"
#include "park/constructions/ConstructionObjManager.h"
#include "playscreen/player/AvatarRoute.h"
#include "playscreen/player/CharacterManager.h"
#include "progression/missions/MainMissionsManager.h"
#include "progression/navigation/ArrowGuiderPresenter.h"
#include "progression/navigation/ArrowNavigationHelper.h"
#include "services/cloud/ABManager.h"
#include "support/Seen.h"
#include "visitors/VisitorsTest.h"
#include "visitors/lines/NPCTourManager.h"
#include "visitors/places/ArtificialCheckinManager.h"
#include "visitors/places/InspectorPresenter.h"

namespace {

using namespace KRGame;
using engine::Vec3;
using VisitTest = VisitorsTest;
using Mission = MainMissionsManager::MainMissionSingleModel;

// Works only for a construction that stands and has a check-in trigger, as neither pointer is
// checked. Each caller passes the gate, after opening it.
Vec3 CheckInZoneOf(const std::string& id)
{
    return Constructions().ObjManager().ConstructionItemPresenterForConstructionID(id)->CheckInTrigger()->Position();
}

// Waits as long as the next test allows for its first landing, so the missing gate is what keeps
// visitors away.
TEST_F(VisitTest, NobodyComesBeforeTheGateStands)
{
    play.Wait(70s);
    EXPECT_EQ(Director().TotalNPCCount(), 0);
}

// Follows one visitor through every stage in order. Each wait must succeed before the next begins,
// and the takings are read at the stage that should have paid them: the gate once the tour starts,
// the shop at its end, the wharf after the departure.
TEST_F(VisitTest, AVisitorLandsPaysToursPaysAgainAndSailsAway)
{
    playtest::Build(play, {GATE, SHOP, ParkingLotManager::wharf1Id});
    playtest::SetLevel(play, 7);
    playtest::Grow(GATE);
    playtest::Grow(SHOP);
    play.Restart();
    const auto isLanding = [](const auto& entry) {
        const NPCModel& model = *entry.second->NpcModel;
        // Leaves out the twins, because the berth and the whole trip are checked on a visitor who
        // came by a ship of its own.
        return !model.isDoubleTmpNPC && model.CurrentPurposeModel()->Purpose == Purpose::CheckIn;
    };
    const auto& visitors = Director().ActiveNPCPresenters;
    ASSERT_TRUE(play.WaitUntil([&] { return std::ranges::any_of(visitors, isLanding); }, 70s));
    // Copies the entry out of the map. The id and the pointer are still needed after the visitor
    // has left and its entry is gone.
    const auto [id, visitor] = *std::ranges::find_if(visitors, isLanding);
    EXPECT_TRUE(HasBerth(id));

    const NPCModel& model = *visitor->NpcModel;
    ASSERT_TRUE(play.WaitUntil([&] { return model.IsOnTour(); }, 30s));
    EXPECT_GT(Takings(GATE), 0);
    ASSERT_TRUE(play.WaitUntil([&] { return model.CurrentPurposeModel()->Purpose == Purpose::Over; }, 200s));
    // One visit is the gate itself, so two means at least one stop on the tour.
    EXPECT_GE(visitor->visitedCount, 2);
    EXPECT_GT(Takings(SHOP), 0);

    // Emptied now that the tour is over, so whatever lies there after the visitor has gone was
    // paid on the way out.
    ConsFunctions().GoodsStoredModel(ParkingLotManager::wharf1Id)->coin = 0;
    ASSERT_TRUE(play.WaitUntil([&] { return !IsInPark(id); }, 30s));
    EXPECT_GT(Takings(ParkingLotManager::wharf1Id), 0);
    EXPECT_FALSE(HasBerth(id));
    EXPECT_FALSE(visitor->Self().IsActive());
}

TEST_F(VisitTest, EachShipBringsATwinUntilTheHarbourIsFull)
{
    int coming = 0;
    // One call more than there are berths. Twelve ships bring a visitor and a twin each, 24 in
    // all, and the thirteenth finds no place and adds nothing.
    for (int i = 0; i < 13; ++i)
        coming += Director().TryGenerateWharfNPC(CAT, Wharf::Wharf1);
    EXPECT_EQ(coming, 24);
    EXPECT_EQ(Director().TotalNPCCount(), 24);
    EXPECT_EQ(Harbours().RandomUnlockedUnfullParkingLot(), Wharf::Unknown);
    // The total already counts everyone on the way, while ActiveNPCPresenters fills as they land:
    // the twelve visitors first, and their twins within the next half second.
    play.Wait(5.25s);
    EXPECT_EQ(Director().ActiveNPCPresenters.size(), 12);
    play.Wait(0.5s);
    EXPECT_EQ(CountVisitors(&NPCModel::isDoubleTmpNPC), 12);

    // No gate lets them in, so they all go home, and the next ones take over their objects.
    ASSERT_TRUE(play.WaitUntil([] { return Director().TotalNPCCount() == 0; }, 60s));
    EXPECT_EQ(Harbours().ParkingLots.at(Wharf::Wharf1).OccupiedCount, 0);
    playtest::AddVisitor(SHOP, {0, 3, 0});
    // Counts inactive objects too. It stays at 24 because the added visitor takes over an idle
    // one; a 25th would mean that objects aren't reused.
    EXPECT_EQ(engine::SceneTree().GetAllInChildren<NPCPresenter>(engine::Inactive::Include).size(), 24);
}

TEST_F(VisitTest, TheLinerBringsFifteenAndLeaves)
{
    OpenGate();
    std::set<std::string> extras;
    std::set<std::string> ownShips;
    // Looks on each frame, as no single moment need show everyone. Sets keep an id once, however
    // many frames it is seen in.
    play.onFrame.Add(scope, [&] {
        for (const auto& [id, visitor] : Director().ActiveNPCPresenters)
            (visitor->NpcModel->isDoubleTmpNPC ? extras : ownShips).insert(id);
    });
    // With its berths closed, the harbour takes no other ship.
    Harbours().ParkingLots.at(Wharf::Wharf1).ParkingSpaceCount = 0;
    Director().ManyTouristsNeedComing();
    // Held as a Ref, which turns false when the object is destroyed, so the same handle shows
    // first that the liner is there and later that it has gone.
    const engine::Ref<engine::Object> liner = engine::SceneTree().FindDescendant("Liner(Clone)");
    play.Wait(20s);
    ASSERT_TRUE(liner);
    EXPECT_FLOAT_EQ(liner->Position().x, 0.9f);
    play.Wait(15s);
    EXPECT_FALSE(liner);
    EXPECT_EQ(extras.size(), 15);
    EXPECT_TRUE(ownShips.empty());
}

/// Ships whose middle is inside the liner's hull as it lies now.
int ShipsInTheLiner()
{
    auto* liner = engine::SceneTree().FindDescendant("Liner(Clone)");
    if (!liner)
        return 0;
    // Grows to hold all of the liner's rendered parts, and is worked out anew on each call because
    // the liner moves.
    engine::Bounds hull;
    for (const auto* part : liner->GetAllInChildren<engine::Renderer>())
        hull.Include(part->WorldBounds());
    int inside = 0;
    for (const auto* ship : ParkingLotManager::Instance().Self().Children()) {
        const Vec3 at = ship->Position();
        // Matches both Ship and ship in a name. Only x and z are compared, so height plays no
        // part, and a ship that merely touches the hull with its bow isn't counted.
        inside += ship->IsActive() && ship->Name().find("hip") != std::string::npos && at.x > hull.min.x &&
                  at.x < hull.max.x && at.z > hull.min.z && at.z < hull.max.z;
    }
    return inside;
}

/// The visitors whose ships take berths at the main wharf while `send` runs.
std::vector<std::string> Berthed(const std::function<void()>& send)
{
    const auto& berths =
        ParkingLotManager::Instance().ParkingLots.at(KRGame::WharfManager::WharfTag::Wharf1).ParkedSpace;
    // A copy, while berths above is a reference to the live map, so the comparison sees what send
    // added. As sendTwo lets no time pass, the park's own ships can't slip in between.
    const auto before = berths;
    send();
    std::vector<std::string> newcomers;
    for (const auto& [id, berth] : berths) {
        if (!before.contains(id))
            newcomers.push_back(id);
    }
    return newcomers;
}

TEST_F(VisitTest, ShipsForTheMainWharfWaitWhileTheLinerLiesBeforeIt)
{
    // The park's own ships come and go as well, at times of their own.
    OpenGate();
    const auto sendTwo = [] {
        for (int i = 0; i < 2; ++i)
            Director().TryGenerateWharfNPC(CAT, Wharf::Wharf1);
    };
    const auto moored = Berthed(sendTwo);
    ASSERT_EQ(moored.size(), 2u);
    play.Wait(12s);
    // Twelve seconds are enough for a ship to land its visitor when nothing is in the way. That is
    // what gives the later check, that none of the new ones has landed, its meaning.
    ASSERT_TRUE(std::ranges::all_of(moored, IsInPark));

    Director().ManyTouristsNeedComing();
    play.Wait(2.5s);
    // Two moored ships are called home, and two more come in.
    for (const std::string& id : moored)
        Harbours().SingleShipExit(id, {});
    const auto coming = Berthed(sendTwo);
    ASSERT_EQ(coming.size(), 2u);
    int seen = 0;
    // Looks every tenth of a second for as long as the liner stays, and stops at the first ship
    // found inside it.
    while (Director().IsLinerVisiting() && seen == 0) {
        play.Wait(0.1s);
        seen += ShipsInTheLiner();
    }
    EXPECT_EQ(seen, 0) << "a ship sailed through the liner";

    // Then the ships that waited go on, and land their visitors.
    EXPECT_TRUE(std::ranges::none_of(coming, IsInPark));
    EXPECT_TRUE(play.WaitUntil([&] { return std::ranges::all_of(coming, IsInPark); }, 30s));
}

TEST_F(VisitTest, AShipAlreadyOnItsWayInWhenTheLinerComesStopsShortOfIt)
{
    OpenGate();
    // From far out at sea to the last stretch, and lying at the wharf.
    for (const auto underWay : {1.0s, 2.0s, 2.6s, 3.2s, 3.7s, 4.5s}) {
        SCOPED_TRACE(underWay.count());
        Director().TryGenerateWharfNPC(CAT, Wharf::Wharf1);
        play.Wait(underWay);
        Director().ManyTouristsNeedComing();
        int seen = 0;
        // A hundred looks, 0.05 seconds apart, cover the five seconds after the call.
        for (int sample = 0; sample < 100; ++sample) {
            play.Wait(0.05s);
            seen += ShipsInTheLiner();
        }
        EXPECT_EQ(seen, 0) << "a ship sailed through the liner";
        Director().ManyTouristsLeave();
        // Lets the liner and the ship clear the harbour, so the next round starts with open water.
        play.Wait(15s);
    }
}

TEST_F(VisitTest, AfterLongWalksTheLinerBringsAWave)
{
    OpenGate();
    ABManager::GetABDict()[ABManager::Keys::INTERSTITIAL_AD_V1_ENABLE] = true;
    // With its berths closed, the harbour takes no other ship.
    Harbours().ParkingLots.at(Wharf::Wharf1).ParkingSpaceCount = 0;
    std::set<std::string> extras;
    play.onFrame.Add(scope, [&] {
        for (const auto& [id, visitor] : Director().ActiveNPCPresenters) {
            // With the berths closed, anyone in the park must have come with the liner: an extra,
            // and one who belongs to the main wharf.
            EXPECT_TRUE(visitor->NpcModel->isDoubleTmpNPC);
            EXPECT_EQ(visitor->NpcModel->WharfTag, Wharf::Wharf1);
            extras.insert(id);
        }
    });
    // Searches again on each call, since the liner doesn't exist until the walking has called it.
    const auto linerIsHere = [] { return engine::SceneTree().FindDescendant("Liner(Clone)") != nullptr; };
    // Three minutes of walking call the first wave.
    for (int lap = 0; lap < 70 && !linerIsHere(); ++lap) {
        hands.Steer({1, 0}, 2s);
        hands.Steer({-1, 0}, 2s);
    }
    ASSERT_TRUE(linerIsHere());
    EXPECT_GT(engine::RunTime(), 180);
    EXPECT_EQ(Hub().BuffManager().manyTouristsComingDialogShownTotalCount, 1);
    // All fifteen have come by the time the liner is gone, so the ids are counted only after this
    // wait.
    EXPECT_TRUE(play.WaitUntil([&] { return !linerIsHere(); }, 40s));
    EXPECT_EQ(extras.size(), 15);
    // With a teller at the gate, the wave goes home by taxi.
    playtest::Grow(GATE);
    EXPECT_TRUE(play.WaitUntil([] { return Director().TotalNPCCount() == 0; }, 120s));
}

TEST_F(VisitTest, NobodyOutOfViewIsPosed)
{
    // A body is posed when its bounds, with some room to move, may be seen: so those just off the edge are too.
    constexpr float EDGE = 0.25f;
    const auto isFarOutOfView = [](engine::Vec3 point) {
        // The view runs from 0 to 1 both ways, and a z of zero or less is behind the camera. With
        // the margin, a visitor at x 1.1 isn't far off, and one at 1.3 is.
        const engine::Vec3 seen = engine::Camera::Main()->WorldToViewport(point);
        return seen.z <= 0 || seen.x < -EDGE || seen.x > 1 + EDGE || seen.y < -EDGE || seen.y > 1 + EDGE;
    };
    playtest::FullPark(play);
    playtest::PutAvatar(0, 45);
    playtest::AddVisitorsUpTo(300);
    play.Wait(3s);
    // Draws once more, so that the poses belong to the current frame. No frame may pass between
    // this and the loop, or PosedFrame would no longer equal FrameCount for anyone.
    play.display.Render();
    int posed = 0;
    int farOff = 0;
    for (const auto& [id, visitor] : Director().ActiveNPCPresenters) {
        for (const engine::ModelInstance* body : visitor->Self().GetAllInChildren<engine::ModelInstance>()) {
            if (!body->poseForDrawing)
                continue;
            const bool posedNow = body->PosedFrame() == engine::FrameCount();
            const bool far = isFarOutOfView(visitor->Self().Position());
            EXPECT_FALSE(far && posedNow) << id << " is posed out of view";
            posed += posedNow ? 1 : 0;
            farOff += far ? 1 : 0;
        }
    }
    // Both counts guard the check in the loop, which would pass as well if nobody were posed or
    // nobody stood out of view.
    EXPECT_GT(posed, 5);
    EXPECT_GT(farOff, 150);
}

TEST_F(VisitTest, TheHeadWaitsUntilThePlayerServesAndPaysIntoTheWallet)
{
    OpenGate();
    const NPCQueue& line = *NPCTourManager::Instance().gate1NPCQueues.front();
    Director().TryGenerateWharfNPC(CAT, Wharf::Wharf1);
    play.Wait(25s);
    ASSERT_GE(line.CurrentLength(), 2);
    // Kept as a pointer to the visitor, because the line moves up once it has been served and the
    // front is then someone else.
    const NPCPresenter* head = line.NPCS.front();
    EXPECT_EQ(head->visitedCount, 0);

    const double coins = Hub().coinManage().CurrentCoin();
    hands.WalkTo(CheckInZoneOf(GATE));
    ASSERT_TRUE(play.WaitUntil(ArtificialCheckinManager::isInArtificialCheckin));
    play.Wait(4s);
    EXPECT_EQ(head->visitedCount, 1);
    EXPECT_GT(Hub().coinManage().CurrentCoin(), coins);
    // What the player earns by serving goes straight to the wallet and not into the gate's store,
    // so the takings stay at zero while the coins rise.
    EXPECT_EQ(Takings(GATE), 0);
    EXPECT_TRUE(ArtificialCheckinManager::EverArtificialCheckIn());

    hands.Steer({0, -1}, 0.5s);
    // The manager and the building each keep their own flag for the shift, and leaving must clear
    // both.
    EXPECT_FALSE(ArtificialCheckinManager::isInArtificialCheckin());
    EXPECT_FALSE(Construction(GATE).IsArtificialCheckin());
}

TEST_F(VisitTest, SteppingBackOntoTheRingAfterAShiftServesAgainAtOnce)
{
    OpenGate();
    hands.WalkTo(CheckInZoneOf(GATE));
    ASSERT_TRUE(play.WaitUntil(ArtificialCheckinManager::isInArtificialCheckin));
    play.Wait(1s);
    // A short drag ends the shift, and leaves him beside the counter on the ring.
    hands.Steer({0, -1}, 0.15s);
    ASSERT_FALSE(ArtificialCheckinManager::isInArtificialCheckin());
    hands.Steer({0, 1}, 0.15s);
    // The bar over his head fills in a second.
    EXPECT_TRUE(play.WaitUntil(ArtificialCheckinManager::isInArtificialCheckin, 1.5s));

    // Off the ring, he is let go.
    hands.WalkTo(CheckInZoneOf(GATE) + engine::Vec3{0, 0, -8});
    play.Wait(2s);
    EXPECT_FALSE(ArtificialCheckinManager::isInArtificialCheckin());
}

TEST_F(VisitTest, BehindTheCounterTheGuideArrowShowsFromHimWhereverItPointsButAtTheCounter)
{
    OpenGate();
    const auto& arrow = *ArrowGuiderPresenter::Find();
    // The arrow may count as showing while it is scaled down to nothing, so its size is checked as
    // well.
    const auto seen = [&arrow] { return arrow.IsShowing() && arrow.arrow->Self().WorldScale().x > 0; };
    const Vec3 ring = CheckInZoneOf(GATE);
    hands.WalkTo(ring);
    ASSERT_TRUE(play.WaitUntil(ArtificialCheckinManager::isInArtificialCheckin));
    // Where he is drawn as he serves, which differs from his capsule. The arrow has to start from
    // this point for as long as the shift lasts.
    const Vec3 figure = Hub().CharacterManager().CurrentCharacterTransform().Position();

    // Sent to the counter that he serves at, it would point at his feet.
    ArrowNavigationHelper::TryGuideToMainTaskPosition(ring);
    play.Wait(0.5s);
    EXPECT_FALSE(seen());

    // Sent on, as the guide's next step is once the line is served, it shows at once, from where he is drawn.
    const Vec3 onward = ring + Vec3{0, 0, 20};
    ArrowNavigationHelper::TryGuideToMainTaskPosition(onward);
    play.Frame();
    play.Frame();
    EXPECT_TRUE(seen());
    EXPECT_LT(LevelDistance(arrow.arrow->Self().Position(), figure), 0.1f);

    // Off again, it is back on his capsule.
    hands.Steer({0, -1}, 0.5s);
    ASSERT_FALSE(ArtificialCheckinManager::isInArtificialCheckin());
    EXPECT_TRUE(seen());
    // Zero relative to its parent again: the offset to the drawn figure must not outlast the
    // shift.
    EXPECT_EQ(arrow.Self().LocalPosition(), engine::ZERO);
}

TEST_F(VisitTest, WhileTheKeeperServesBehindACounterNoSignCoversHim)
{
    playtest::FullPark(play);
    int counters = 0;
    // Where its card showed as he served, over the counter and beside him.
    int cardsShown = 0;
    using Building = ZOKM::KRGame::PlayRoom::ConstructionObjManager::ItemPresenter;
    for (const Building* building : engine::SceneTree().GetAllInChildren<Building>(engine::Inactive::Skip)) {
        // Buildings without a post, or with one that is switched off, have no counter to serve at.
        if (!building->CheckInTrigger() || !building->CheckInTrigger()->IsActive())
            continue;
        ++counters;
        SCOPED_TRACE(building->ConstructionID());
        // Walking off a counter, he may come upon something lost, whose dialog would keep him from the next.
        for (const auto* find : engine::SceneTree().GetAllInChildren<RandomDropPropPresenter>(engine::Inactive::Skip))
            RandomDropPropsManager::Instance().NeedRemove(find->propModel);
        // With takings in its store, the counter's own card shows over it.
        ConsFunctions().IncreaseSingleGoods(Construction(building->ConstructionID()), 1000, 0);
        const Vec3 ring = building->CheckInTrigger()->Position();
        playtest::PutAvatar(ring.x, ring.z);
        ASSERT_TRUE(play.WaitUntil(ArtificialCheckinManager::isInArtificialCheckin, 3s))
            << "he serves at every counter";
        // Once the camera has come close.
        play.Wait(1.5s);
        const Vec3 feet = Hub().CharacterManager().CurrentCharacterTransform().Position();
        // A box 0.9 wide from 0.3 to 3.2 above his feet, projected to the screen.
        const engine::ui::Box keeper =
            SeenBox(engine::Bounds{feet + Vec3(-0.45f, 0.3f, -0.45f), feet + Vec3(0.45f, 3.2f, 0.45f)});
        for (const auto* sign :
             engine::SceneTree().GetAllInChildren<engine::ui::FloatingSign>(engine::Inactive::Skip)) {
            // A sign that is off, has no box on the screen or has given way to others covers
            // nothing. The box must be tested before it is dereferenced below.
            if (!sign->IsEnabled() || !sign->ScreenBox() || sign->IsCrowdedOut())
                continue;
            EXPECT_FALSE(engine::ui::Overlap(*sign->ScreenBox(), keeper))
                << sign->Self().Parent()->Name() << " at " << Describe(*sign->ScreenBox()) << " covers him at "
                << Describe(keeper);
            // Counts only this building's own sign that has a panel. With 7 counters the check at
            // the end needs at least 4, since 7 / 2 is 3, so hiding the cards would not pass as
            // keeping them clear of him.
            cardsShown += sign->Self().IsChildOf(building->Self()) && sign->Self().Find("Face/Panel") ? 1 : 0;
        }
        hands.Steer({0, -1}, 0.5s);
        // The shift must be over before the next counter, or the wait there would succeed at once
        // on the flag left from this one.
        ASSERT_FALSE(ArtificialCheckinManager::isInArtificialCheckin());
    }
    EXPECT_GT(counters, 1);
    EXPECT_GT(cardsShown, counters / 2) << "cards showed beside him";
}

/// Where a person who stands at `feet` is drawn on the screen.
engine::ui::Box SeenFigure(Vec3 feet)
{
    // For feet at (10, 3, 20) the corners are (9.55, 3.3, 19.55) and (10.45, 6.2, 20.45). The same
    // box serves for the keeper and for an attendant.
    return SeenBox(engine::Bounds{feet + Vec3(-0.45f, 0.3f, -0.45f), feet + Vec3(0.45f, 3.2f, 0.45f)});
}

TEST_F(VisitTest, WhileTheKeeperServesTheAttendantStandsWhereItDoesNotCoverHim)
{
    playtest::FullPark(play);
    int served = 0;
    using Building = ZOKM::KRGame::PlayRoom::ConstructionObjManager::ItemPresenter;
    for (Building* building : engine::SceneTree().GetAllInChildren<Building>(engine::Inactive::Skip)) {
        // Gathered before the shift starts, while the attendants are at their posts. Only the
        // first is compared with the keeper.
        const auto attendants = building->Self().GetAllInChildren<InspectorPresenter>(engine::Inactive::Skip);
        if (!building->CheckInTrigger() || !building->CheckInTrigger()->IsActive() || attendants.empty())
            continue;
        SCOPED_TRACE(building->ConstructionID());
        const Vec3 ring = building->CheckInTrigger()->Position();
        playtest::PutAvatar(ring.x, ring.z);
        // A counter where no shift starts is passed over here instead of failing; the count at the
        // end still asks for at least four that did.
        if (!play.WaitUntil(ArtificialCheckinManager::isInArtificialCheckin, 3s))
            continue;
        ++served;
        // Once it has stepped aside and the camera has come close.
        play.Wait(2s);
        const engine::ui::Box keeper = SeenFigure(Hub().CharacterManager().CurrentCharacterTransform().Position());
        const engine::ui::Box attendant = SeenFigure(attendants.front()->Self().Position());
        EXPECT_FALSE(engine::ui::Overlap(keeper, attendant))
            << "the attendant at " << Describe(attendant) << ", the keeper at " << Describe(keeper);
        hands.Steer({0, -1}, 0.5s);
    }
    EXPECT_GT(served, 3);
}

TEST_F(VisitTest, WalkingOntoAStandsCoinRingAndItsCheckInRingAtOnceOpensNothingHalfway)
{
    playtest::SetLevel(play, 7);
    playtest::Build(play, {GATE, SHOP});
    auto& stand = *Constructions().ObjManager().ConstructionItemPresenterForConstructionID(SHOP);
    const Vec3 checkIn = stand.CheckInTrigger()->Position();
    // The stand has two rings: this one opens its dialog, and the check-in ring starts a shift.
    // They lie so close that one walk can touch both.
    const Vec3 coins = stand.Self().FindDescendant("InteractionTrigger")->Position();
    auto& dialog = Dialogs().GetConstructionDialog();
    // Toward where the two rings touch from every side, and along the front of both onto the check-in ring.
    const Vec3 between = (checkIn + coins) / 2.0f;
    const Vec3 front = checkIn + Vec3{0, 0, -0.9f};
    const std::pair<Vec3, Vec3> walks[] = {{between + Vec3{6, 0, 0}, between},  {between + Vec3{-6, 0, 0}, between},
                                           {between + Vec3{0, 0, -7}, between}, {between + Vec3{0, 0, 6}, between},
                                           {front + Vec3{6, 0, 0}, front},      {front + Vec3{-6, 0, 0}, front}};
    for (const auto& [start, goal] : walks) {
        SCOPED_TRACE(fmt::format("from {:.1f}, {:.1f}", start.x, start.z));
        playtest::PutAvatar(start.x, start.z);
        play.Wait(1s);
        bool wasShowing = false;
        float fullest = 0;
        int halfOpened = 0;
        // Made anew for each walk and declared after the variables that the callback writes to, so
        // the callback is removed before they go.
        const engine::Scope watching;
        // Spots a dialog that closes before it is fully there. If its alpha goes 0.3, 0.6 and it
        // then hides, fullest is 0.6 and the walk counts one. The exchange clears wasShowing, so
        // the hidden frames after it add nothing, and a dialog that reached 1 may close freely.
        play.onFrame.Add(watching, [&] {
            if (dialog.IsShowing()) {
                wasShowing = true;
                fullest = std::max(fullest, dialog.canvasGroup->Alpha());
            } else if (std::exchange(wasShowing, false) && fullest < 1) {
                ++halfOpened;
            }
            if (!dialog.IsShowing())
                fullest = 0;
        });
        // In short drags, with a look between them, as a player walks.
        for (int drag = 0; drag < 12; ++drag) {
            const Vec3 toward = goal - hands.AvatarPosition();
            // Stops when he is near enough or already serving. The distance check also keeps a
            // zero vector out of normalize, which would give no direction.
            if (std::hypot(toward.x, toward.z) < 0.4f || ArtificialCheckinManager::isInArtificialCheckin())
                break;
            hands.Steer(glm::normalize(engine::Vec2{toward.x, toward.z}), 0.2s);
            play.Wait(0.3s);
        }
        play.Wait(1.5s);
        EXPECT_EQ(halfOpened, 0) << "the stand's dialog began to open and closed again";
        // Nothing half opened isn't enough: the walk must also end in one of the two, or a stand
        // that ignored him would pass.
        EXPECT_TRUE(dialog.IsShowing() || ArtificialCheckinManager::isInArtificialCheckin());
        // Steers him off the rings, so that the next walk doesn't begin with this one's shift or
        // dialog.
        hands.Steer({0, -1}, 0.6s);
        play.Wait(1.5s);
    }
}

TEST_F(VisitTest, AKeeperWhoEndsAShiftAndWalksOffInShortDragsIsLetGo)
{
    OpenGate();
    hands.WalkTo(CheckInZoneOf(GATE));
    ASSERT_TRUE(play.WaitUntil(ArtificialCheckinManager::isInArtificialCheckin));
    play.Wait(1s);
    // Toward the camera, where the zone reaches farthest, with a look between the drags, as a player walks.
    for (int drag = 0; drag < 6; ++drag) {
        hands.Steer({0, -1}, 0.35s);
        play.Wait(0.7s);
        ASSERT_FALSE(ArtificialCheckinManager::isInArtificialCheckin()) << "after drag " << drag;
    }
    // Six drags must have carried him off for good, measured along the ground.
    const Vec3 away = hands.AvatarPosition() - CheckInZoneOf(GATE);
    EXPECT_GT(std::hypot(away.x, away.z), 5);
}

TEST_F(VisitTest, AGateMissionCountsTheVisitorsServedAtItsWickets)
{
    OpenGate();
    auto& missions = Hub().MainMissionsManager();
    // Claims the missions before it as if each were done.
    while (missions.GetCurrentModel()->ConditionType != Mission::MissionConditionType::ConsServeNpcCount ||
           missions.GetCurrentModel()->TargetID != GATE) {
        missions.GetCurrentModel()->HasFinished = true;
        missions.GetRewards();
    }
    const Mission& mission = *missions.GetCurrentModel();
    // With a target of one, the first visitor would finish the mission, and there would be no
    // count to compare for two.
    EXPECT_GT(mission.TargetCount, 1);
    Director().TryGenerateWharfNPC(CAT, Wharf::Wharf1);
    play.Wait(25s);
    hands.WalkTo(CheckInZoneOf(GATE));
    const auto passed = [] {
        // Anyone with a visit has been through the gate, as that is the first stop. The count is
        // taken from the visitors themselves, to be set against the mission's own.
        return std::ranges::count_if(Director().ActiveNPCPresenters,
                                     [](const auto& entry) { return entry.second->visitedCount > 0; });
    };
    ASSERT_TRUE(play.WaitUntil([&] { return passed() >= 2; }, 30s)) << missions.GetCurrentModel()->FinishedCount;
    EXPECT_EQ(missions.GetCurrentModel()->FinishedCount, passed());
}

TEST_F(VisitTest, ABuildingWithoutAPostStartsNoShift)
{
    OpenGate();
    ArtificialCheckinManager::StartArtificialCheckin(&Construction(ParkingLotManager::wharf1Id));
    EXPECT_FALSE(ArtificialCheckinManager::isInArtificialCheckin());
    // The same call for the gate does start a shift, so the first one was turned down because of
    // the building and not because of how it was called.
    ArtificialCheckinManager::StartArtificialCheckin(&Construction(GATE));
    EXPECT_TRUE(ArtificialCheckinManager::isInArtificialCheckin());
}

TEST_F(VisitTest, AutomaticWicketsAreCountedOnce)
{
    playtest::Build(play, {GATE, TicketGateManager::GateKeys::GATE_2_ID, TicketGateManager::GateKeys::GATE_3_ID});
    // Three gates that haven't been grown have one wicket each; counting any of them twice would
    // give more than 3.
    EXPECT_EQ(ConsFunctions().TicketGateManager().TotalCheckInCount(), 3);
}

TEST_F(VisitTest, ShipsComeAgainAfterARowWithoutVisitors)
{
    OpenGate();
    // Makes the rate zero and lets 70 seconds go by, so at least one full minute plans no visitors
    // at all. After the refresh, someone must come within about a minute: the planning has to go
    // on after an empty round.
    Director().genNPCCountPerMin = 0;
    play.Wait(70s);
    ASSERT_EQ(Director().TotalNPCCount(), 0);
    Director().RefreshGenNPCInfo();
    EXPECT_TRUE(play.WaitUntil([] { return Director().TotalNPCCount() > 0; }, 62s));
}

TEST_F(VisitTest, AnAttendantWithNowhereToGoStaysAtItsPost)
{
    auto& attendant = engine::Instantiate(InspectorPresenter::ADDRESS).Require<InspectorPresenter>();
    // No building has this id, so there is no way out to walk. GoOut must cope with that and leave
    // the attendant at the origin, where it was created.
    attendant.Init("nowhere");
    attendant.GoOut();
    play.Wait(1s);
    EXPECT_EQ(attendant.Self().Position(), engine::ZERO);
}

TEST_F(VisitTest, FirstVisitorsHoldOnePlaceEach)
{
    playtest::FullPark(play);
    play.Wait(3s);
    auto& tour = NPCTourManager::Instance();
    // Adds up the places held in shop lines, at rides and at nests. A visitor who held two would
    // be counted twice and push the sum above the number of visitors who are busy at a stop.
    int held = 0;
    for (const auto& [id, line] : tour.ShopQueue)
        held += line->CurrentLength();
    for (const auto& [id, line] : tour.EntertainmentQueue)
        held += line->CurrentLength();
    for (const auto& [id, spots] : tour.NestSightseeingPosts)
        held += spots->CurrentNPCCount();
    // Without enough places taken, the comparison below would hold for an empty park too.
    EXPECT_GT(held, 10);
    EXPECT_LE(held,
              CountVisitors([](const NPCModel& model) { return model.CurrentPurposeStatus == Status::DoSomething; }));
}

TEST_F(VisitTest, InTheFullParkEveryStopEarnsAndNobodyIsStuck)
{
    playtest::FullPark(play);
    playtest::GrowEntrance(play);
    // Compares the list itself with an empty one, so a failure prints the problems that were
    // found.
    EXPECT_THAT(playtest::Soak(play, 10).problems, testing::IsEmpty());
}

} // namespace
