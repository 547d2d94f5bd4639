#pragma once

#include "engine/data/OrderedMap.h"
#include "engine/tween/Tween.h"
#include "visitors/places/WharfManager.h"

#include <deque>

/// The harbours and their ships. A visitor who comes by ship books a berth for its whole stay.
class ParkingLotManager : public engine::Component {
public:
    using WharfTag = KRGame::WharfManager::WharfTag;
    using Markers = std::vector<engine::Ref<engine::Object>>;

    static constexpr auto wharf1Id = "Constructions_3_matou1";
    static constexpr auto wharf2Id = "Constructions_7_matou2";
    static constexpr auto wharf3Id = "Constructions_7_matou3";

    struct ParkingSpace {
        int Index = 0;
        engine::Vec3 Position = engine::ZERO;
        engine::Quat Rotation = engine::UNROTATED;
        engine::Ref<engine::Object> Ship;
        /// The moves that bring it here.
        engine::Tween Arrival;
    };

    struct ParkingLot {
        static constexpr int NO_SPACE = -1;

        KRGame::WharfManager::WharfTag WharfTag{};
        bool IsUnlocked = false;
        std::vector<ParkingSpace> ParkingSpaces;
        /// The index of each visitor's space, by its id.
        std::unordered_map<std::string, int> ParkedSpace;
        engine::Vec3 WharfPoint{0, -0.4f, -19.34f};
        /// Bookings, with or without a space.
        int OccupiedCount = 0;
        int ParkingSpaceCount = 0;

        int EmptyParkingSpaceCount() const { return ParkingSpaceCount - OccupiedCount; }
    };

    /// Made on first use, and kept across scenes.
    static ParkingLotManager& Instance();
    static void DestroyImmediate();
    /// Wharf 1's for any tag but the other two.
    static const char* ConstructionIdOf(WharfTag wharfTag);

    Markers wharf1ParkingSpaceTransforms;
    Markers wharf2ParkingSpaceTransforms;
    Markers wharf3ParkingSpaceTransforms;
    engine::Seconds CameraMoveDuration = 1s;
    engine::OrderedMap<WharfTag, ParkingLot> ParkingLots;
    /// The ships' moves that are under way. Destroying the harbours stops them where they are.
    std::vector<engine::Tween> animSequences;

    void Initialize();
    void RebornNeeded() { ParkingLots.clear(); }
    void RefreshParkingSpaceCount();
    WharfTag RandomUnlockedUnfullParkingLot() const;
    int MaxParkingLotPlaces() const;

    // Each callback runs when the ship lies at the wharf.

    /// False when the harbour is locked or full.
    bool SingleShipEnter(const std::string& npcID, WharfTag wharfTag, engine::Action onArrived);
    /// Frees the booking at once. Without one, the callback runs at once too.
    void SingleShipExit(const std::string& npcID, engine::Action onBoarding);
    bool SingleTaxiShipEnter(WharfTag wharfTag, engine::Action onArrived);
    void SingleTaxiShipExit(WharfTag wharfTag, engine::Action onBoarding);

    /// Deals the visitors to the harbours in turn, each with a ship that is moored already.
    void GenerateShipsForInitialNPCs(const std::vector<std::shared_ptr<KRGame::NPCModel>>& npcModels);
    bool GenerateSingleShip(ParkingLot& parkingLot, const KRGame::NPCModel& npcModel);

    void OnPlayerEnterTrigger(WharfTag wharfTag) const;
    void OnPlayerExitTrigger() const;

    engine::Object& GetSingleShip();
    engine::Object& GetSingleTaxiShip();
    void PutShipBackToPool(engine::Object& ship);
    void PutTaxiShipBackToPool(engine::Object& ship);

    /// The liner lies across the way in to wharf 1 while it visits. A ship bound there stops its `moves` and waits, in
    /// sight or not; once the liner has gone, the ships that waited go on one after the other.
    void WaitForTheWayIn(engine::Object& ship, engine::Tween moves, bool inSight);
    /// Ships between their last stop and the far side of the liner's place.
    void StartCrossing(engine::Object& ship, const engine::Tween& moves);
    void EndCrossing(const engine::Object& ship);
    /// The liner is coming: the ships that are crossing its place speed up.
    void HurryAcross();

private:
    void OnDestroy() override;
    const Markers& MarkersOf(WharfTag wharfTag) const;
    void Run(const engine::Tween& moves);
    /// In from the sea, a stop at the wharf, and out again.
    void CallAtWharf(engine::Object& ship, const ParkingLot& parkingLot, engine::Action atWharf, engine::Action atSea);

    void WhenTheLinerHasGone();
    void LetTheWaitingGoOn();

    std::deque<engine::Ref<engine::Object>> ships;
    std::deque<engine::Ref<engine::Object>> taxiShips;
    /// Ships and their moves, in the order they stopped for the liner.
    std::deque<std::pair<engine::Ref<engine::Object>, engine::Tween>> waitingForTheWayIn;
    std::vector<std::pair<engine::Ref<engine::Object>, engine::Tween>> crossing;
    bool initialized = false;
};
