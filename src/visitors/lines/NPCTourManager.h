#pragma once

#include "core/base/SingletonMono.h"
#include "visitors/lines/NPCCheckInQueue.h"
#include "visitors/lines/NPCSightseeingSpots.h"

namespace KRGame {
class NPCModel;
}

/// The tour, and the lines and viewing spots along it. A stop is in the park once its line has been made.
class NPCTourManager : public ZOKA::Utility::SingletonMono<NPCTourManager> {
public:
    template <class T>
    using ByID = engine::OrderedMap<std::string, std::unique_ptr<T>>;
    using Wickets = std::vector<std::unique_ptr<NPCQueue>>;

    NPCTourManager();

    Wickets gate1NPCQueues;
    Wickets gate2NPCQueues;
    Wickets gate3NPCQueues;
    ByID<NPCQueue> ShopQueue;
    ByID<NPCCheckInQueue> EntertainmentQueue;
    ByID<NPCSightseeingSpots> NestSightseeingPosts;

    static void GenerateTourOrderForNPCModel(KRGame::NPCModel& visitor);
    static std::vector<engine::Vec3> GetNPCStraightQueuePositions(engine::Vec3 start, engine::Vec3 second, int count);

    // Each makes it on the first call. Null for an id that is no such stop.
    NPCQueue* InitShopQueue(const std::string& id);
    NPCCheckInQueue* InitEntertainmentQueue(const std::string& id);
    NPCSightseeingSpots* InitNestSightseeingPosts(const std::string& id);

    // Null until it has been made.
    NPCQueue* FindShopQueue(const std::string& id) const { return Find(ShopQueue, id); }
    NPCCheckInQueue* FindEntertainmentQueue(const std::string& id) const { return Find(EntertainmentQueue, id); }
    NPCSightseeingSpots* FindSightseeingSpots(const std::string& id) const { return Find(NestSightseeingPosts, id); }

private:
    /// Where visitors stand.
    struct Places {
        struct Ride {
            std::vector<engine::Vec3> checkInPlaces;
            std::vector<engine::Vec3> ridePlaces;

            void Describe(engine::Record& record) { record("checkInPlaces", checkInPlaces)("ridePlaces", ridePlaces); }
        };

        std::map<std::string, std::vector<engine::Vec3>> shops;
        std::map<std::string, Ride> rides;
        std::map<std::string, NPCSightseeingSpots::Groups> nests;

        void Describe(engine::Record& record) { record("shops", shops)("rides", rides)("nests", nests); }
    };

    template <class T>
    static T* Find(const ByID<T>& made, const std::string& id)
    {
        const auto* found = made.Find(id);
        return found ? found->get() : nullptr;
    }

    Places places;
};
