#pragma once

#include "economy/wallets/Turnover.h"
#include "engine/base/Event.h"

/// The diamond wallet. It holds whole diamonds, and never refuses: whoever spends compares the price first.
class DiamondManager : public engine::Owner {
public:
    struct Keys {
        static constexpr std::string_view DIAMOND_KEY = "KR.StorageKeys.DiamondManager.DIAMOND_KEY";
    };

    static constexpr std::int64_t InitialDiamond = 0;

    void Awake();
    void Save();
    void ReportProgress() { turnover.Report(diamond); }
    // The balance outlives a park restart.
    void RebornNeeded() {}
    void ResetAll() {}
    bool IsAwaked() const { return isAwaked; }

    double Diamond() const { return diamond; }
    void IncreaseDiamond(double count);
    /// Adds them, and lets them fly from the avatar to the HUD.
    void Reward(double count);
    /// `itemName` tells analytics what was bought, and may be empty.
    void ConsumeDiamond(double count, std::string_view itemName);
    /// With the error click and a toast when there are too few.
    bool CanAffordOrComplain(double price) const;

    engine::Event<double> OnDiamondChanged;
    engine::Event<> OnAwaked;

private:
    double diamond = 0;
    // Since the last progress report, for analytics alone.
    double tmpCostDiamond = 0;
    double tmpIncreaseDiamond = 0;
    Turnover turnover{"diamond", tmpCostDiamond, tmpIncreaseDiamond};
    bool isAwaked = false;
};
