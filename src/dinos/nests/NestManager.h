#pragma once

#include "dinos/nests/NestModel.h"
#include "dinos/roster/DinoModel.h"

namespace KRGame {

class NPCModel;

/// The nests and what they earn.
class NestManager : public engine::Owner {
public:
    struct Keys {
        static constexpr std::string_view NEST_SAVED_KEY = "KR.StorageKeys.NestManager.NEST_SAVED_KEY";
        static constexpr std::string_view REFRESH_GOODS_TS_KEY = "KR.StorageKeys.NestManager.REFRESH_GOODS_TS_KEY";
    };
    using Table = engine::OrderedMap<std::string, NestMetadataModel>;
    /// By the area's number, as text.
    using AreaTotals = engine::OrderedMap<std::string, double>;

    static constexpr auto NEST_1_ID = "nest_1";
    /// The most visitors that a nest serves in a minute.
    static constexpr float MAX_FLOW = 6;

    void Awake();
    bool Save();
    void ReportProgress();

    // Nests, in the table's order. They live as long as the manager.
    const Table& MetaModels() const { return metaModels; }
    /// Null for an unknown id.
    NestModel* NestModelForID(const std::string& nestID) { return nestModels.Find(nestID); }
    std::vector<NestModel*> UnlockedNestModels();
    std::vector<NestModel*> NPCVisitableNestModels();
    std::vector<NestModel*> UnlockedEmptyNests();
    NestModel* UnlockedNestForDinoType(int type);
    static bool IsGroundIDRelateNest(const std::string& nestID, const std::string& groundID);
    static std::string NestNavTag(std::string_view nestID);
    /// In the player's language.
    std::string TitleOf(const NestModel& nest) const;
    /// The name that the table gives the nest, which missions use too, while its title is another: a shared pen's,
    /// once a group lives there. Empty otherwise.
    std::string PlaceOf(const NestModel& nest) const;
    static engine::SpritePtr IconOf(const NestModel& nest);

    void NestGroundCompleted(const std::string& groundID);
    void NestConstructionCompleted(const std::string& nestID, int weight);
    void RefreshQueues();

    // Who lives where.
    DinoList NestedDinoModelsWithNestID(const std::string& nestID) const;
    /// The homeless that may move in.
    DinoList UnNestedDinoModelsWithNestID(const std::string& nestID) const;
    int DinoPlaceCurrentCount(const std::string& nestID) const;
    /// The caller sees to it that there is room.
    bool SettleDinoToNest(const DinoPtr& dino, const std::string& nestID);
    void TakeOutDinoFromNest(const DinoPtr& dino);
    void DinoStatusChanged();
    int UnNestedDinoCount() const { return unNestedDinoCount; }

    // Prices.
    /// Per cent.
    int DecorateValueForNestID(const std::string& nestID) const;
    /// In half stars, 1..10.
    int StarValueForNestID(const std::string& nestID) const;
    /// What its dinosaurs are worth in their moods, before decoration and bonuses.
    double NestDinoVisitPrice(const std::string& nestID) const;
    double NestDinoVisitPriceWithoutEmotion(const std::string& nestID) const;
    static float CurrentEarningRate();
    /// What a visitor of rate 1 pays.
    double NestVisitPrice(const std::string& nestID) const;
    double CoinCapacityForNestModel(const NestModel& nest) const;
    /// The estimated coins per minute, with the running boosts if `needBuff`.
    double CreateCoinsPerMinWithAllowance(bool needBuff);
    std::int64_t CreateBasicCoinsPerMin();

    // Stores.
    void OnNPCPayForNestID(const std::string& nestID, const NPCModel& visitor);
    void IncreaseGoodsForNestID(const std::string& nestID, std::int64_t coins, std::int64_t diamonds);
    void GainSingleGoodsFor(NestModel& nest, bool manual);
    void GainAllGoods(GroundPartType part);
    /// With the nest's id, whenever money comes into its store.
    engine::Event<const std::string&> OnGoodsStored;
    const AreaTotals& CurrentTotalCoinCountDictionary() const { return coinTotals; }
    const AreaTotals& CurrentTotalDiamondCountDictionary() const { return diamondTotals; }
    const AreaTotals& CurrentTotalCoinCapacityDictionary() const { return capacityTotals; }

private:
    using Saved = engine::OrderedMap<std::string, std::optional<NestModel::StorageModel>>;

    void LoadMetas();
    void LoadNests();
    void EvictSurplus();
    NestModel* OpenNest(const std::string& nestID);

    void StartGoodsClock();
    void SaveGoodsClock() const;
    void RefreshGoods();
    void BookTimeAway(std::int64_t ms);
    void RebuildTotals();
    void StoreCoins(NestModel& nest, double coins);
    void StoreDiamonds(NestModel& nest, double diamonds);

    Table metaModels;
    engine::OrderedMap<std::string, NestModel> nestModels;
    int unNestedDinoCount = 0;

    /// Unix milliseconds.
    std::int64_t latestRefreshGoodsTS = 0;
    bool needRefreshGoods = true;
    engine::Timer goodsTimer;
    AreaTotals coinTotals;
    AreaTotals diamondTotals;
    AreaTotals capacityTotals;
};

/// Short for `Hub().NestManager()`.
NestManager& Nests();

} // namespace KRGame
