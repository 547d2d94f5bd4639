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

    /// Also before the wake-up.
    int Level() const;
    double Exp() const { return tmpExp; }
    /// The largest double past the table's last row.
    double CurrentLvMaxExp() const;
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

    /// 0 until it is read.
    mutable int tmpLevel = 0;
    double tmpExp = 0;
    engine::OrderedMap<int, LevelInfoModel> levelInfos;
};
