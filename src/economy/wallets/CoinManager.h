#pragma once

#include "economy/wallets/Turnover.h"
#include "engine/base/Event.h"

namespace ZOKM::KRGame::Model {
class ConstructionItemModel;
}

namespace KRGame {

struct GroundItemModel;

/// The coin wallet. It never refuses: whoever spends compares the price first.
class CoinManager : public engine::Owner {
public:
    struct Keys {
        static constexpr std::string_view COIN_KEY = "KR.StorageKeys.CoinManager.COIN_KEY";
    };

    static constexpr double InitialCoin = 1000;

    void Awake();
    void Save();
    void ReportProgress() { turnover.Report(coin); }
    // The balance outlives a park restart.
    void RebornNeeded() {}
    void ResetAll() {}

    double CurrentCoin() const { return coin; }
    void IncreaseCoin(double count);
    /// Adds them, and lets them fly from the avatar to the HUD.
    void Reward(double count);
    void IncreaseCoinForMainMissionReward(double count);
    /// Does nothing for a negative count.
    void ConsumeCoin(double count);
    void ConsumeCoinForUpgradeConsLevel(double count) { ConsumeCoin(count); }
    void ConsumeCoinForUpgradeConsAbility(double count) { ConsumeCoin(count); }
    void ConsumeCoinForUnlockNPC(double count) { ConsumeCoin(count); }
    void ConsumeCoinForUnlockDinoPlace(double count) { ConsumeCoin(count); }

    // One step's payment in a zone. Each takes no more than is left of the price.
    void ConsumeCoinForUnlockGroundLv1(double consumeCoin, GroundItemModel& groundModel);
    void ConsumeCoinForUpgradeGroundToLv2(double onceCoin, GroundItemModel& groundModel);
    void ConsumeCoinForUnlockConstruction(double consumeCoin,
                                          ZOKM::KRGame::Model::ConstructionItemModel& constructionItemModel);

    engine::Event<double> OnCoinChanged;

private:
    void Announce();
    void OfferHelpIfBroke(bool stillUnpaid) const;

    double coin = 0;
    // Since the last progress report, for analytics alone.
    double tmpCostCoin = 0;
    double tmpIncreaseCoin = 0;
    Turnover turnover{"coin", tmpCostCoin, tmpIncreaseCoin};
};

} // namespace KRGame
