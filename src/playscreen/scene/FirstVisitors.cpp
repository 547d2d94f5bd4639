/*
 * Puts a first crowd into the lines of shops and rides and the viewing spots of nests, a short
 * while after the start. Schedule notes the open attractions and works out one share for all of
 * them from the parking places; after the delay, Fill looks the lines up again and admits visitors
 * up to that share. The visitors who could be made are then handed over together to get their
 * ships.
 */
#include "playscreen/scene/FirstVisitors.h"

#include "dinos/nests/NestManager.h"
#include "park/constructions/ConstructionManager.h"
#include "visitors/actor/NPCModel.h"
#include "visitors/actor/NPCPresenter.h"
#include "visitors/director/NPCManager.h"
#include "visitors/lines/NPCCheckInQueue.h"
#include "visitors/lines/NPCQueue.h"
#include "visitors/lines/NPCSightseeingSpots.h"
#include "visitors/lines/NPCTourManager.h"
#include "visitors/places/ParkingLotManager.h"

namespace FirstVisitors {
namespace {

using namespace KRGame;

constexpr auto DELAY = 1.5s;
constexpr float SHARE_OF_PARKING = 0.6f;
constexpr float LARGEST_SHARE = 0.8f;

/// A line, or a nest's viewing spots, as it is at one moment.
struct Place {
    std::string id;
    int capacity = 0;
    bool isFull = false;
    std::function<void(NPCPresenter&)> admit;
};

/// Where visitors may go.
struct Attractions {
    // Both lists are read once, when the object is made, and copies keep them. Places looks up the
    // lines themselves anew at each call.
    std::vector<ConstructionItemModel*> constructions = Constructions().IsEnableForNpcToVisitCons();
    std::vector<NestModel*> nests = Nests().NPCVisitableNestModels();

    std::vector<Place> Places() const;
};

// Works for any line with MaxLength, IsFull and Enqueue; viewing spots name these differently and
// are added by hand. An attraction that has no line is passed over.
template <class Line>
void AddLine(std::vector<Place>& places, const std::string& id, Line* line)
{
    if (line)
        places.push_back(
            {id, line->MaxLength(), line->IsFull(), [line](NPCPresenter& visitor) { line->Enqueue(visitor); }});
}

std::vector<Place> Attractions::Places() const
{
    using Type = ConstructionItemModel::FunctionType;
    auto& tour = NPCTourManager::Instance();
    std::vector<Place> places;
    for (const ConstructionItemModel* model : constructions) {
        const std::string& id = model->ConstructionID;
        if (model->Function() == Type::GoldEarning)
            AddLine(places, id, tour.FindShopQueue(id));
        else if (model->Function() == Type::EntertainmentFacilities)
            AddLine(places, id, tour.FindEntertainmentQueue(id));
    }
    for (const NestModel* nest : nests) {
        if (auto* spots = tour.FindSightseeingSpots(nest->nestID)) {
            places.push_back({nest->nestID, spots->MaxCapacity(), spots->IsFull(),
                              [spots](NPCPresenter& visitor) { spots->NPCEnterSightseeingSpots(visitor); }});
        }
    }
    return places;
}

/// Null when none could be made.
std::shared_ptr<NPCModel> PutVisitorAt(const Place& place)
{
    auto& director = NPCManager::Instance();
    const auto model = director.GenerateRandomNpcModel();
    if (!model || !model->SetPurposeToID(place.id))
        return nullptr;
    NPCPresenter* visitor = director.GenerateNPCPresenter(model, model->CurrentPurposeModel()->Destination.Position);
    if (!visitor)
        return nullptr;
    visitor->NpcModel->ChangeStatus(NPCModel::PurposeStatus::DoSomething);
    place.admit(*visitor);
    visitor->Teleport(visitor->CurrentAgentDestination());
    director.GeneratedInitializeNPC(*model);
    return model;
}

void Fill(const Attractions& attractions, float share)
{
    std::vector<std::shared_ptr<NPCModel>> visitors;
    for (const Place& place : attractions.Places()) {
        // This counts attempts: a visitor who could not be made is not tried again, so a place may
        // get fewer.
        for (int left = place.isFull ? 0 : CountFor(share, place.capacity); left > 0; --left) {
            if (auto visitor = PutVisitorAt(place))
                visitors.push_back(std::move(visitor));
        }
    }
    ParkingLotManager::Instance().GenerateShipsForInitialNPCs(visitors);
}

} // namespace

// With 20 parking places and room for 40, the share is 20 * 0.6 / 40 = 0.3, which makes about 12
// visitors. With room for only 10 it would be 1.2, and is held at 0.8 so that lines keep some
// room. No room at all gives 0 instead of a division by zero.
float Share(int parkingPlaces, int capacity)
{
    if (capacity == 0)
        return 0;
    return std::min(static_cast<float>(parkingPlaces) * SHARE_OF_PARKING / static_cast<float>(capacity), LARGEST_SHARE);
}

// In the usual rounding mode halves go to the even number: a share of 0.5 gives 2 for a capacity
// of 5, and 0 for a capacity of 1.
int CountFor(float share, int capacity)
{
    return static_cast<int>(std::nearbyint(share * static_cast<float>(capacity)));
}

void Schedule(const engine::Owner& owner)
{
    const Attractions attractions;
    int capacity = 0;
    for (const Place& place : attractions.Places())
        capacity += place.capacity;
    const float share = Share(ParkingLotManager::Instance().MaxParkingLotPlaces(), capacity);
    // The lambda outlives this call, so it takes its own copies.
    engine::After(owner, DELAY, [attractions, share] { Fill(attractions, share); });
}

} // namespace FirstVisitors
