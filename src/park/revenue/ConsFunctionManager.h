#pragma once

#include "engine/time/Timer.h"
#include "park/constructions/ConstructionItemModel.h"
#include "park/revenue/ConsFunctionStoredModel.h"

namespace PlayRoom::Constructions {
class FerrisWheelManager;
class PirateShipManager;
class WaterSlidesManager;
} // namespace PlayRoom::Constructions

namespace KRGame {

class LandingFieldManager;
class NPCModel;
class ResearchCreatureManager;
class TicketGateManager;
class WharfManager;

/// The money side of the park's wharves, gates, shops and rides, and the owner of the managers that run them.
class ConsFunctionManager : public engine::Owner {
public:
    struct Keys {
        static constexpr std::string_view STORAGE_KEY = "KR.StorageKeys.ConsFunctionManager.STORAGE_KEY";
        static constexpr std::string_view LATEST_CAL_TS_KEY = "KR.StorageKeys.ConsFunctionManager.LATEST_CAL_TS_KEY";
        static constexpr std::string_view NEED_SHOW_TRIGGER = "KR.StorageKeys.ConsFunctionManager.NEED_SHOW_TRIGGER";
    };

    /// By the number of the park's area, as text: "1", "2", "3".
    using AreaTotals = engine::OrderedMap<std::string, double>;

    ConsFunctionManager();
    ~ConsFunctionManager();

    void Awake();
    bool Save();
    void RebornNeeded();

    KRGame::WharfManager& WharfManager() const { return *wharf; }
    KRGame::TicketGateManager& TicketGateManager() const { return *ticketGate; }
    ResearchCreatureManager& ResearchManager() const { return *research; }
    LandingFieldManager& LandingManager() const { return *landing; }
    ::PlayRoom::Constructions::PirateShipManager& PirateShipManager() const { return *pirateShip; }
    ::PlayRoom::Constructions::FerrisWheelManager& FerrisWheelManager() const { return *ferrisWheel; }
    ::PlayRoom::Constructions::WaterSlidesManager& WaterSlidesManager() const { return *waterSlides; }

    /// Gives each displayed construction with a function key its store.
    void RefreshFunctionModels();
    /// Null until the construction is built and has a store.
    ConsFunctionStoredModel* GoodsStoredModel(const std::string& constructionId);
    /// 0 for null, and for a construction that earns nothing.
    static double SingleConsModelMaxGains(ConstructionItemModel* model);

    /// A fare goes to the store, or to the wallet when the player served in person.
    void OnNPCPayForConsID(const std::string& constructionID, const NPCModel& npcModel, bool isArtificial);
    void IncreaseSingleGoods(ConstructionItemModel& model, double coins, double diamonds);
    /// Pays a store out. `isManual` when the player collects it at the building.
    void GainSingleGoodsFor(const std::string& constructionId, bool isManual);
    void GainAllGoods(GroundPartType partType);

    /// The estimated coins per minute of gates, shops and rides, with the running boosts if `needBuff`.
    double CreateCoinsPerMinWithAllowance(bool needBuff) const;
    const AreaTotals& CurrentTotalCoinCountDictionary() const { return totalCoins; }
    const AreaTotals& CurrentTotalDiamondCountDictionary() const { return totalDiamonds; }
    const AreaTotals& CurrentTotalCoinCapacityDictionary() const { return totalCapacity; }

private:
    static constexpr int NOT_LOADED = -999;

    void LoadNeedShowTrigger();
    void MakeSubManagers();
    void AwakeSubManagers();
    void LoadStores();
    void SaveLatestDealtTS() const;
    void RefreshGoods();
    void BookAbsence(std::int64_t milliseconds);
    void RefreshAreaTotals();
    float AdmittedPerMin(float arrivingPerMin) const;
    /// A copy, since paying out can change the set.
    std::vector<ConstructionItemModel*> FunctionSet() const;

    engine::OrderedMap<std::string, ConstructionItemModel*> consFunctionItemDict;
    /// By function key.
    engine::OrderedMap<std::string, ConsFunctionStoredModel> consFunctionStorageDict;
    /// The Unix millisecond from which revenue while away is counted.
    std::int64_t latestDealtTS = 0;
    std::unique_ptr<KRGame::WharfManager> wharf;
    std::unique_ptr<KRGame::TicketGateManager> ticketGate;
    std::unique_ptr<ResearchCreatureManager> research;
    std::unique_ptr<LandingFieldManager> landing;
    std::unique_ptr<::PlayRoom::Constructions::PirateShipManager> pirateShip;
    std::unique_ptr<::PlayRoom::Constructions::FerrisWheelManager> ferrisWheel;
    std::unique_ptr<::PlayRoom::Constructions::WaterSlidesManager> waterSlides;
    AreaTotals totalCoins;
    AreaTotals totalDiamonds;
    AreaTotals totalCapacity;
    bool needRefreshGoods = true;
    int needShowTrigger = NOT_LOADED;
    engine::Timer timer;
};

} // namespace KRGame

/// Short for the construction manager's function manager.
KRGame::ConsFunctionManager& ConsFunctions();
