/*
 * Builds the lines and viewing spots of the tour and lays out each visitor's route. The gate lines
 * are made in the constructor; those of shops, rides and nests are made on request, by joining a
 * stop from TourStops() with the standing places read from the layout table under the same id.
 */
#include "visitors/lines/NPCTourManager.h"

#include "core/helpers/GameHelper.h"
#include "visitors/actor/NPCModel.h"
#include "visitors/lines/Tour.h"

using KRGame::GameHelper;
using KRGame::NPCModel;

namespace {

constexpr int SHOP_LINE_LENGTH = 10;

NPCTourManager::Wickets WicketsAt(std::initializer_list<float> xs)
{
    NPCTourManager::Wickets wickets;
    for (const float x : xs) {
        // Places run away from the wicket at z 13.27, in steps of 2: 11.27, 9.27, 7.27 and 5.27.
        // Each line is held by pointer, since the shared timer keeps a reference to it and it must
        // not move.
        const auto places = NPCTourManager::GetNPCStraightQueuePositions({x, 3, 11.27f}, {x, 3, 9.27f}, 4);
        wickets.push_back(std::make_unique<NPCQueue>(places, engine::Vec3{x, 3, 13.27f}));
    }
    return wickets;
}

// The kind must match too, so a nest's id given to InitShopQueue finds nothing. The pointer goes
// into the static table and outlives the local span.
const TourStop* FindStop(std::string_view id, TourStop::Kind kind)
{
    const auto stops = TourStops();
    const auto found = std::ranges::find(stops, id, &TourStop::id);
    return found != stops.end() && found->kind == kind ? &*found : nullptr;
}

} // namespace

NPCTourManager::NPCTourManager()
    : gate1NPCQueues(WicketsAt({1.35f, 3.81f, 6.2f})), gate2NPCQueues(WicketsAt({13.69f, 17.15f, 20.54f, 23.89f})),
      gate3NPCQueues(WicketsAt({-13.69f, -17.15f, -20.54f, -23.89f})),
      places(GameHelper::ReadTable<Places>("Layout/Tour").value())
{}

void NPCTourManager::GenerateTourOrderForNPCModel(NPCModel& visitor)
{
    const auto stops = TourStops();
    const int count = static_cast<int>(stops.size());
    const int start = GameHelper::random().Next(count);
    // Adding count - 1 steps backwards without a negative remainder: with 5 stops and start 1 the
    // order is 1, 0, 4, 3, 2. Either way each stop is appended once.
    const int step = GameHelper::random().Next(2) == 0 ? 1 : count - 1;
    for (int i = 0; i < count; ++i) {
        const TourStop& stop = stops[(start + i * step) % count];
        const auto purpose =
            stop.kind == TourStop::Kind::Nest ? NPCModel::Purpose::Nest : NPCModel::Purpose::Construction;
        visitor.Append({purpose, {std::string(stop.id), stop.checkPoint}});
    }
}

std::vector<engine::Vec3> NPCTourManager::GetNPCStraightQueuePositions(engine::Vec3 start, engine::Vec3 second,
                                                                       int count)
{
    std::vector<engine::Vec3> positions;
    for (int i = 0; i < count; ++i)
        positions.push_back(start + (second - start) * static_cast<float>(i));
    return positions;
}

NPCQueue* NPCTourManager::InitShopQueue(const std::string& id)
{
    // Ten is only an upper bound: with 6 places the line starts at 6. The layout table must have
    // an entry for the id, or at() throws.
    if (const TourStop* stop = FindStop(id, TourStop::Kind::Shop); stop && !ShopQueue.contains(id))
        ShopQueue[id] = std::make_unique<NPCQueue>(places.shops.at(id), stop->facingPoint, SHOP_LINE_LENGTH);
    return FindShopQueue(id);
}

NPCCheckInQueue* NPCTourManager::InitEntertainmentQueue(const std::string& id)
{
    if (const TourStop* stop = FindStop(id, TourStop::Kind::Ride); stop && !EntertainmentQueue.contains(id)) {
        const Places::Ride& ride = places.rides.at(id);
        // The ride's places and point come before those of the wicket. Both pairs have the same
        // types, so a swap would compile unnoticed.
        EntertainmentQueue[id] =
            std::make_unique<NPCCheckInQueue>(ride.ridePlaces, ride.checkInPlaces, stop->ridePoint, stop->facingPoint);
    }
    return FindEntertainmentQueue(id);
}

NPCSightseeingSpots* NPCTourManager::InitNestSightseeingPosts(const std::string& id)
{
    if (const TourStop* stop = FindStop(id, TourStop::Kind::Nest); stop && !NestSightseeingPosts.contains(id))
        NestSightseeingPosts[id] = std::make_unique<NPCSightseeingSpots>(id, stop->facingPoint, places.nests.at(id));
    return FindSightseeingSpots(id);
}
