/*
 * Sails ships between the open sea, three wharves and their berths, and keeps the bookings that go
 * with them. Voyage builds each trip as one tween sequence, which the manager keeps in
 * animSequences while it is under way. Trips at wharf 1 share their way in with the liner, so
 * callbacks inside the sequence stop the ship in waitingForTheWayIn or list it in crossing. Ships
 * that reach the sea go back to a pool, and new trips draw on that pool first. Initialize fills
 * ParkingLots, on which the bookings and trips depend.
 */
#include "visitors/places/ParkingLotManager.h"

#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "park/constructions/ConstructionManager.h"
#include "playscreen/camera/CameraManager.h"
#include "visitors/actor/NPCModel.h"
#include "visitors/director/NPCManager.h"

using namespace engine;
using KRGame::GameHelper;

namespace {

using Tag = ParkingLotManager::WharfTag;
using ParkingLot = ParkingLotManager::ParkingLot;
using ParkingSpace = ParkingLotManager::ParkingSpace;

constexpr float SEA_DISTANCE = 40;
/// From the wharf: where ships bound in hold while the liner lies before it, clear of its hull.
constexpr float HOLDING_DISTANCE = 10.5f;
constexpr float LANE_OFFSET = 5;
constexpr Seconds CROSSING_TIME = 4s;
constexpr Seconds TURN_TIME = 0.5s;
constexpr Seconds BOARDING_TIME = 0.5s;
constexpr Seconds LANE_TIME = 1.5s;
constexpr Seconds MOORING_TIME = 1s;
constexpr Seconds TIME_PER_UNIT = 0.1s;
constexpr float BROADSIDE = 90;

struct Held {
    Ref<ParkingLotManager> instance;
};

/// 0 for wharf 1, which lies in the middle; 1 for the one to the east, -1 for the one to the west.
float SideOf(Tag tag)
{
    return tag == Tag::Wharf2 ? 1.0f : tag == Tag::Wharf3 ? -1.0f : 0.0f;
}

Vec3 SeaPoint(const ParkingLot& lot)
{
    return lot.WharfPoint - FORWARD * SEA_DISTANCE;
}

Vec3 HoldingPoint(const ParkingLot& lot)
{
    return lot.WharfPoint - FORWARD * HOLDING_DISTANCE;
}

/// A crossing runs steadily to the holding point, and then slows down to the wharf, at one speed where the two meet.
constexpr Seconds OPEN_SEA_TIME =
    CROSSING_TIME * ((SEA_DISTANCE - HOLDING_DISTANCE) / (SEA_DISTANCE + HOLDING_DISTANCE));
// The first leg covers 40 - 10.5 = 29.5 units in 4 s * 29.5 / 50.5, about 2.34 s, or 12.6 units a
// second. That leaves about 1.66 s for the last 10.5 units, half that speed on average, which is
// what a move that slows evenly to a stop needs in order to begin at the full 12.6.
constexpr Seconds APPROACH_TIME = CROSSING_TIME - OPEN_SEA_TIME;

/// Where the lane passes a berth: behind the ship's stern.
Vec3 LanePoint(Vec3 berth, Quat heading)
{
    // A berth with a yaw of 180 has its lane 5 units further along FORWARD; one with a yaw of 0
    // has it 5 units back.
    return berth + FORWARD * (EulerAngles(heading).y > BROADSIDE ? LANE_OFFSET : -LANE_OFFSET);
}

float EitherBroadside()
{
    return GameHelper::random().Next(2) == 0 ? -BROADSIDE : BROADSIDE;
}

// Null when the first `among` spaces all have a ship. The count must not exceed the number of
// spaces, as std::span::first requires. The pointer leads into the lot's own vector, so callers
// can moor a ship through it.
ParkingSpace* FirstFreeSpace(ParkingLot& lot, std::size_t among)
{
    const auto spaces = std::span(lot.ParkingSpaces).first(among);
    const auto free = std::ranges::find_if(spaces, [](const ParkingSpace& space) { return !space.Ship; });
    return free == spaces.end() ? nullptr : &*free;
}

// A null space still counts as a booking, so OccupiedCount can exceed the number of ships at
// berths. The id must not be booked already: the map keeps one index for an id, while the count
// rises with every call.
void Book(ParkingLot& lot, const std::string& npcID, const ParkingSpace* space)
{
    lot.ParkedSpace[npcID] = space ? space->Index : ParkingLot::NO_SPACE;
    ++lot.OccupiedCount;
}

/// A ship's moves, one after the other. It ends with the ship.
class Voyage {
public:
    // The builder may go once the moves are built, because its own callbacks capture the ship and
    // a copy of the tween, and neither the builder nor the lot.
    Voyage(Object& ship, const ParkingLot& lot) : ship(ship), lot(lot), moves(Sequence(ship)) {}

    Voyage& FromTheSea()
    {
        ship.SetPosition(SeaPoint(lot)).LookAt(lot.WharfPoint);
        WaitForTheWayIn(Out::OfSight);
        moves.Append(MoveTo(ship, HoldingPoint(lot), OPEN_SEA_TIME).SetEase(Ease::Linear));
        // The liner may have come meanwhile.
        CrossTheLinersPlace([&] { moves.Append(MoveTo(ship, lot.WharfPoint, APPROACH_TIME)); });
        return *this;
    }

    Voyage& FromItsBerth()
    {
        // Read while the sequence is being built, so the ship must lie at its berth already when
        // this is called.
        const Vec3 lane = LanePoint(ship.Position(), ship.Rotation());
        WaitForTheWayIn(Out::InSight);
        moves.Append(MoveTo(ship, lane, MOORING_TIME));
        SailTo(Junction(lane), LANE_TIME);
        CrossTheLinersPlace([&] { SailTo(lot.WharfPoint, FairwayTime(lane)); });
        return *this;
    }

    Voyage& LieAlongside(float yaw, Action atWharf)
    {
        moves.Append(RotateTo(ship, {0, yaw, 0}, TURN_TIME))
            .AppendInterval(BOARDING_TIME)
            .AppendCallback(std::move(atWharf));
        return *this;
    }

    void ToBerth(const ParkingSpace& space)
    {
        const Vec3 lane = LanePoint(space.Position, space.Rotation);
        CrossTheLinersPlace([&] { SailTo(Junction(lane), FairwayTime(lane)); });
        SailTo(lane, LANE_TIME).SailTo(space.Position, MOORING_TIME);
    }

    void ToTheSea(Action atSea)
    {
        CrossTheLinersPlace([&] { SailTo(SeaPoint(lot), CROSSING_TIME); });
        // Runs after the callback that ends the crossing, so a ship is off that list before atSea
        // puts it back in a pool.
        moves.OnComplete(std::move(atSea));
    }

    const Tween& Moves() const { return moves; }

private:
    enum class Out { InSight, OfSight };

    /// Before each crossing of the liner's place. A ship waits at the wharf, at its berth, short of the liner or unseen
    /// out at sea, so that waiting ships never pile up in view.
    void WaitForTheWayIn(Out waiting)
    {
        // The check goes into the sequence as a callback, because what matters is whether the
        // liner is there when the ship gets to this point, not when the voyage is built.
        if (lot.WharfTag == Tag::Wharf1)
            moves.AppendCallback([held = moves, &ship = ship, waiting] {
                ParkingLotManager::Instance().WaitForTheWayIn(ship, held, waiting == Out::InSight);
            });
    }

    /// Waits where the ship is, in sight, and then makes the `legs` that pass the liner's place, in a hurry should the
    /// liner come meanwhile.
    void CrossTheLinersPlace(const std::function<void()>& legs)
    {
        if (lot.WharfTag != Tag::Wharf1)
            return legs();
        WaitForTheWayIn(Out::InSight);
        // Listed only after the wait, since from here on the ship no longer stops for the liner
        // and can only be hurried.
        moves.AppendCallback([held = moves, &ship = ship] { ParkingLotManager::Instance().StartCrossing(ship, held); });
        legs();
        moves.AppendCallback([&ship = ship] { ParkingLotManager::Instance().EndCrossing(ship); });
    }

    Vec3 Junction(Vec3 lane) const { return {lot.WharfPoint.x, lot.WharfPoint.y, lane.z}; }
    // At 0.1 s for each unit, a lane 12 units from the wharf takes 1.2 s in either direction.
    Seconds FairwayTime(Vec3 lane) const { return std::abs(lot.WharfPoint.z - lane.z) * TIME_PER_UNIT; }

    // A leg takes TURN_TIME longer than its duration, as the turn is finished before the move
    // begins.
    Voyage& SailTo(Vec3 point, Seconds duration)
    {
        moves.Append(TurnToFace(ship, point, TURN_TIME)).Append(MoveTo(ship, point, duration));
        return *this;
    }

    Object& ship;
    const ParkingLot& lot;
    Tween moves;
};

// The pool must not be empty. The ship comes out with the place and heading it was put away with,
// so the caller has to set them.
Object& TakeFrom(std::deque<Ref<Object>>& pool)
{
    Object& ship = *pool.front();
    pool.pop_front();
    return ship.SetActive(true);
}

} // namespace

ParkingLotManager& ParkingLotManager::Instance()
{
    auto& held = Single<Held>().instance;
    if (!held) {
        Object& object = Instantiate("Prefabs/ParkingLot").SetName("(singleton) ParkingLotManager");
        KeepAcrossScenes(object);
        held = object.Require<ParkingLotManager>();
    }
    return *held;
}

void ParkingLotManager::DestroyImmediate()
{
    if (const auto& held = Single<Held>().instance)
        engine::DestroyImmediate(&held->Self());
}

const char* ParkingLotManager::ConstructionIdOf(Tag wharfTag)
{
    return wharfTag == Tag::Wharf2 ? wharf2Id : wharfTag == Tag::Wharf3 ? wharf3Id : wharf1Id;
}

const ParkingLotManager::Markers& ParkingLotManager::MarkersOf(Tag wharfTag) const
{
    return wharfTag == Tag::Wharf2   ? wharf2ParkingSpaceTransforms
           : wharfTag == Tag::Wharf3 ? wharf3ParkingSpaceTransforms
                                     : wharf1ParkingSpaceTransforms;
}

void ParkingLotManager::Initialize()
{
    constexpr float WHARF_SPACING = 16.15f;
    constexpr int FIRST_WHARF_SPACES = 40;
    if (std::exchange(initialized, true))
        return;
    for (const Tag tag : {Tag::Wharf1, Tag::Wharf2, Tag::Wharf3}) {
        ParkingLot lot{.WharfTag = tag, .IsUnlocked = true, .ParkingSpaceCount = FIRST_WHARF_SPACES};
        lot.WharfPoint.x = SideOf(tag) * WHARF_SPACING;
        // Wharf 1 is open from the start with a fixed 40 places. The others go by their
        // construction, and one without a model counts as locked with no places.
        if (tag != Tag::Wharf1) {
            ConstructionItemModel* wharf = Constructions().ItemModel(ConstructionIdOf(tag));
            lot.IsUnlocked = wharf && wharf->IsUnlocked();
            lot.ParkingSpaceCount = lot.IsUnlocked ? wharf->MaxQueueCount() : 0;
        }
        for (const Object* marker : MarkersOf(tag))
            lot.ParkingSpaces.push_back(
                {static_cast<int>(lot.ParkingSpaces.size()), marker->Position(), marker->Rotation()});
        ParkingLots[tag] = std::move(lot);
    }
}

void ParkingLotManager::RefreshParkingSpaceCount()
{
    for (const auto& [tag, lot] : ParkingLots) {
        int index = 0;
        for (Object* marker : MarkersOf(tag))
            marker->SetActive(index++ < lot.ParkingSpaceCount);
    }
}

Tag ParkingLotManager::RandomUnlockedUnfullParkingLot() const
{
    std::vector<Tag> open;
    for (const auto& [tag, lot] : ParkingLots) {
        if (lot.IsUnlocked && lot.EmptyParkingSpaceCount() > 0)
            open.push_back(tag);
    }
    return open.empty() ? Tag::Unknown : open[GameHelper::random().Next(static_cast<int>(open.size()))];
}

int ParkingLotManager::MaxParkingLotPlaces() const
{
    int places = 0;
    for (const auto& [tag, lot] : ParkingLots)
        places += lot.IsUnlocked ? lot.ParkingSpaceCount : 0;
    return places;
}

// On false nothing is booked and onArrived does not run. When no space is left but the count still
// allows a booking, the ship drops the visitor at the wharf and goes straight back to sea.
bool ParkingLotManager::SingleShipEnter(const std::string& npcID, Tag wharfTag, Action onArrived)
{
    ParkingLot* lot = ParkingLots.Find(wharfTag);
    if (!lot || !lot->IsUnlocked || lot->EmptyParkingSpaceCount() <= 0)
        return false;
    Object& ship = GetSingleShip();
    ParkingSpace* space = FirstFreeSpace(*lot, lot->ParkingSpaces.size());
    if (space) {
        Voyage voyage(ship, *lot);
        voyage.FromTheSea()
            .LieAlongside(space->Position.x < lot->WharfPoint.x ? -BROADSIDE : BROADSIDE, std::move(onArrived))
            .ToBerth(*space);
        // Taken while the ship is still out at sea, so that the next arrival does not pick the
        // same space.
        space->Ship = ship;
        space->Arrival = voyage.Moves();
        Run(voyage.Moves());
    } else {
        CallAtWharf(ship, *lot, std::move(onArrived), [this, &ship] { PutShipBackToPool(ship); });
    }
    Book(*lot, npcID, space);
    return true;
}

void ParkingLotManager::SingleShipExit(const std::string& npcID, Action onBoarding)
{
    const auto harbour =
        std::ranges::find_if(ParkingLots, [&](const auto& entry) { return entry.second.ParkedSpace.contains(npcID); });
    if (harbour == ParkingLots.end()) {
        if (onBoarding)
            onBoarding();
        return;
    }
    ParkingLot& lot = harbour->second;
    const int index = lot.ParkedSpace.extract(npcID).mapped();
    --lot.OccupiedCount;

    if (index == ParkingLot::NO_SPACE) {
        Object& ship = GetSingleShip();
        CallAtWharf(ship, lot, std::move(onBoarding), [this, &ship] { PutShipBackToPool(ship); });
        return;
    }
    ParkingSpace& space = lot.ParkingSpaces.at(index);
    // A visitor who is turned away at the gates can be back before its ship has moored.
    space.Arrival.Complete();
    // Also one that was still waiting unseen for the liner to go.
    Object& ship = std::exchange(space.Ship, nullptr)->SetActive(true);
    // Built only after the arrival was completed, because FromItsBerth plans from where the ship
    // is now.
    Voyage voyage(ship, lot);
    voyage.FromItsBerth().LieAlongside(EitherBroadside(), std::move(onBoarding)).ToTheSea([this, &ship] {
        PutShipBackToPool(ship);
    });
    Run(voyage.Moves());
}

// Arriving and leaving by taxi are the same round trip. Nothing is booked, so a full harbour does
// not matter.
bool ParkingLotManager::SingleTaxiShipEnter(Tag wharfTag, Action onArrived)
{
    const ParkingLot* lot = ParkingLots.Find(wharfTag);
    if (!lot || !lot->IsUnlocked)
        return false;
    SingleTaxiShipExit(wharfTag, std::move(onArrived));
    return true;
}

void ParkingLotManager::SingleTaxiShipExit(Tag wharfTag, Action onBoarding)
{
    const ParkingLot& lot = ParkingLots.at(wharfTag);
    Object& ship = GetSingleTaxiShip();
    CallAtWharf(ship, lot, std::move(onBoarding), [this, &ship] { PutTaxiShipBackToPool(ship); });
}

void ParkingLotManager::CallAtWharf(Object& ship, const ParkingLot& parkingLot, Action atWharf, Action atSea)
{
    Voyage voyage(ship, parkingLot);
    voyage.FromTheSea().LieAlongside(EitherBroadside(), std::move(atWharf)).ToTheSea(std::move(atSea));
    Run(voyage.Moves());
}

void ParkingLotManager::WaitForTheWayIn(Object& ship, Tween moves, bool inSight)
{
    if (!NPCManager::Instance().IsLinerVisiting())
        return;
    moves.Pause();
    ship.SetActive(inSight);
    // Asked before the ship is added: the one that finds the queue empty starts the watch, and
    // those behind it rely on that.
    if (waitingForTheWayIn.empty())
        WhenTheLinerHasGone();
    waitingForTheWayIn.emplace_back(ship, std::move(moves));
}

void ParkingLotManager::StartCrossing(Object& ship, const Tween& moves)
{
    // Drops an entry left over from an earlier voyage, so that a ship is listed once at most.
    EndCrossing(ship);
    crossing.emplace_back(ship, moves);
}

void ParkingLotManager::EndCrossing(const Object& ship)
{
    // Also clears out entries whose moves are over, whichever ship they belong to. The normal
    // speed is restored because the same sequence goes on to the berth, the wharf or the sea.
    std::erase_if(crossing, [&](auto& each) {
        const bool isOver = each.first.Get() == &ship || !each.second.IsActive();
        if (isOver)
            each.second.SetTimeScale(1);
        return isOver;
    });
}

void ParkingLotManager::HurryAcross()
{
    // Three times as fast, so that a ship on its way across is past before the liner is there.
    constexpr float HURRY = 3;
    // The whole sequence speeds up, so a leg of 1.5 s takes 0.5 s, until EndCrossing sets the
    // normal speed again.
    for (auto& [ship, moves] : crossing)
        moves.SetTimeScale(HURRY);
}

void ParkingLotManager::WhenTheLinerHasGone()
{
    When(
        *this, [] { return !NPCManager::Instance().IsLinerVisiting(); }, [this] { LetTheWaitingGoOn(); });
}

void ParkingLotManager::LetTheWaitingGoOn()
{
    // Apart, or they would all meet in the lane.
    constexpr Seconds GAP = 0.8s;
    // The first ship leaves without a delay: three waiting ships go after 0, 0.8 and 1.6 s.
    Every(*this, 0s, GAP, [this](Tick& tick) {
        if (waitingForTheWayIn.empty())
            return tick.Stop();
        // The liner may return between two ticks. Ships still in the queue keep their order, and
        // the watch starts again.
        if (NPCManager::Instance().IsLinerVisiting()) {
            tick.Stop();
            return WhenTheLinerHasGone();
        }
        auto [ship, moves] = std::move(waitingForTheWayIn.front());
        waitingForTheWayIn.pop_front();
        // Moves that were completed while they waited are over, and their ship may be back in the pool.
        if (!moves.IsActive())
            return;
        if (ship)
            ship->SetActive(true);
        moves.Play();
    });
}

// Does not start anything. It records the moves so that OnDestroy can kill them, whose callbacks
// refer to this manager, and drops those that are over so that the list does not keep growing.
void ParkingLotManager::Run(const Tween& moves)
{
    std::erase_if(animSequences, [](const Tween& each) { return !each.IsActive(); });
    animSequences.push_back(moves);
}

void ParkingLotManager::OnDestroy()
{
    for (Tween& moves : animSequences)
        moves.Kill();
    animSequences.clear();
}

void ParkingLotManager::GenerateShipsForInitialNPCs(const std::vector<std::shared_ptr<KRGame::NPCModel>>& npcModels)
{
    std::deque<ParkingLot*> turns;
    for (auto& [tag, lot] : ParkingLots) {
        if (lot.IsUnlocked)
            turns.push_back(&lot);
    }
    // A harbour goes to the back of the line after a booking and drops out at its turn once it is
    // full. With room for 2 and 1 and four visitors, the harbours are served in the order 1, 2, 1,
    // and the fourth visitor gets no ship.
    for (auto visitor = npcModels.begin(); visitor != npcModels.end() && !turns.empty(); turns.pop_front()) {
        ParkingLot& lot = *turns.front();
        if (lot.EmptyParkingSpaceCount() <= 0)
            continue;
        (*visitor)->WharfTag = lot.WharfTag;
        if (!GenerateSingleShip(lot, **visitor))
            continue;
        ++visitor;
        turns.push_back(&lot);
    }
}

bool ParkingLotManager::GenerateSingleShip(ParkingLot& parkingLot, const KRGame::NPCModel& npcModel)
{
    const int usable = std::min(static_cast<int>(parkingLot.ParkingSpaces.size()), parkingLot.ParkingSpaceCount);
    if (!parkingLot.IsUnlocked || parkingLot.OccupiedCount >= usable)
        return false;
    ParkingSpace* space = FirstFreeSpace(parkingLot, usable);
    if (space)
        space->Ship = GetSingleShip().SetPosition(space->Position).SetRotation(space->Rotation);
    Book(parkingLot, npcModel.ID, space);
    return true;
}

void ParkingLotManager::OnPlayerEnterTrigger(Tag wharfTag) const
{
    if (wharfTag != Tag::Unknown)
        KRGame::Hub().CameraManager().MoveMainCameraToWorldPositionWithLocalRotate(
            {SideOf(wharfTag) * 16.4f, 37.5f, -65}, {40, 0, 0}, CameraMoveDuration);
}

void ParkingLotManager::OnPlayerExitTrigger() const
{
    KRGame::Hub().CameraManager().ResetMainCameraPositionAndRotation(CameraMoveDuration);
}

Object& ParkingLotManager::GetSingleShip()
{
    constexpr int SHIP_KINDS = 7;
    if (!ships.empty())
        return TakeFrom(ships);
    // The upper bound of Next is exclusive, hence the + 1 to reach the seventh kind.
    return GameHelper::InstantiateGameObject(
        fmt::format("Prefabs/Vehicle/ship{}", GameHelper::random().Next(1, SHIP_KINDS + 1)), &Self());
}

Object& ParkingLotManager::GetSingleTaxiShip()
{
    return taxiShips.empty() ? GameHelper::InstantiateGameObject("Prefabs/Vehicle/taxiShip", &Self())
                             : TakeFrom(taxiShips);
}

void ParkingLotManager::PutShipBackToPool(Object& ship)
{
    ships.emplace_back(ship.SetActive(false));
}

void ParkingLotManager::PutTaxiShipBackToPool(Object& ship)
{
    taxiShips.emplace_back(ship.SetActive(false));
}
