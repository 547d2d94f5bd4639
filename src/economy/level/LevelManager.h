#pragma once

#include "engine/base/Event.h"
#include "engine/data/Record.h"

/// A row of the level table.
struct LevelInfoModel {
    enum class RewardType { None, Dino, Coin, Diamond };

    std::string id;
    int level = 0;
    /// Needed to leave the level. The reward is for reaching it.
    double exp = 0;
    std::string _rewardType;
    std::string rewardDinoID;
    double rewardCoin = 0;
    double rewardDiamond = 0;

    RewardType CurrentLevelRewardType() const;
    void Describe(engine::Record& record);
};

/// The player's level and experience.
class LevelManager : public engine::Owner {
public:
    struct Keys {
        static constexpr std::string_view LEVEL_KEY = "KR.StorageKeys.LevelManager.LEVEL_KEY";
        static constexpr std::string_view EXP_KEY = "KR.StorageKeys.LevelManager.EXP_KEY";
    };

    void Awake();
    bool Save();

    // A park restart, which the game never starts: the level stays.
    void RebornNeeded() {}
    void ResetAll() {}

    /// Also before the wake-up.
    int Level() const;
    double Exp() const;
    void SetExp(double value) { tmpExp = std::max(0.0, value); }
    /// The largest double past the table's last row.
    double CurrentLvMaxExp() const { return currentLvMaxExp; }
    /// Multiplies what visitors pay.
    double CurrentRatio() const;
    /// Null when the table has no such row.
    const LevelInfoModel* LevelInfo(int level) const { return levelInfos.Find(level); }

    /// Raises the level by one at most; the surplus is kept.
    void IncreaseExp(double value);
    void ConsumedCoinExchangeExp(double coin);

    engine::Event<int> OnLevelChanged;
    engine::Event<double> OnExpChanged;

private:
    void LevelUP();
    void RefreshGainRatio() const;
    void RefreshCurrentLvMaxExp();

    // Negative until read from the store.
    mutable int tmpLevel = -1;
    mutable double tmpExp = -1;
    /// Not above 0 until worked out.
    mutable double tmpGainRatio = -1;
    double currentLvMaxExp = 0;
    engine::OrderedMap<int, LevelInfoModel> levelInfos;
};
