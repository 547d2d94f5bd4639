#pragma once

#include "core/GroundPartType.h"
#include "engine/data/Record.h"
#include "park/ground/GroundSide.h"

namespace KRGame {

enum class GroundLevel { Locked = 0, Level1 = 1, Level2 = 2 };
enum class GroundAltitude { Altitude1 = 1, Altitude2 = 2 };
enum class GroundType { Ground = 1, Bridge = 2, Slope = 3 };

/// A plot's neighbours. An id is empty where the park has none.
struct GroundRelationModel {
    std::string groundID;
    std::string upTargetID;
    std::string downTargetID;
    std::string leftTargetID;
    std::string rightTargetID;

    const std::string& TargetID(GroundSide side) const
    {
        return OnSide(side, upTargetID, downTargetID, leftTargetID, rightTargetID);
    }
};

/// The sides of a plot on which its neighbour is bought.
struct UnlockGroundTriggerInfoModel {
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;

    bool Has(GroundSide side) const { return OnSide(side, up, down, left, right); }
    void Mark(GroundSide side) { OnSide(side, up, down, left, right) = true; }
};

/// One plot of the park's grid: its row of the table, and what has been paid into it.
struct GroundItemModel {
    /// What is saved of a plot.
    struct RestrictionModel {
        GroundLevel level = GroundLevel::Locked;
        double consumedUnlockLv1Coin = 0;
        double consumedUnlockLv2Coin = 0;

        void UpdateConsumedLv1Coin(double total) { consumedUnlockLv1Coin = total; }
        void UpdateConsumedLv2Coin(double total) { consumedUnlockLv2Coin = total; }
        void Describe(engine::Record& record);
    };

    std::string GroundID;
    GroundLevel MaxLevel = GroundLevel::Locked;
    /// The plot that must be complete before this one's level 2 is offered; empty for none.
    std::string UpgradeL2PreID;
    double UpgradeL2Price = 0;
    /// 0 for a plot that is open from the start.
    double UnlockPrice = 0;
    std::int64_t UnlockGroundCount = 0;
    std::int64_t UnlockLevel = 0;
    /// Along z.
    int Row = 0;
    /// Along x.
    int Column = 0;
    GroundAltitude Altitude = GroundAltitude::Altitude1;
    std::string type;
    GroundRelationModel RelationModel;
    /// The side on which lies the plot that this one is bought from.
    std::string SourceTriggerDirection;
    UnlockGroundTriggerInfoModel TriggerDirection;
    GroundPartType Part = GroundPartType::Part1;
    /// None until the first payment.
    std::optional<RestrictionModel> CurrentRestrictionModel;

    GroundLevel Level() const { return CurrentRestrictionModel ? CurrentRestrictionModel->level : GroundLevel::Locked; }
    bool IsUnlocked() const { return Level() != GroundLevel::Locked; }
    bool IsLocked() const { return !IsUnlocked(); }
    bool IsLevel2() const { return Level() == GroundLevel::Level2; }
    bool IsAtMaxLevel() const { return CurrentRestrictionModel && Level() == MaxLevel; }
    /// Open, and below its highest level.
    bool NeedsUpgrade() const { return Level() > GroundLevel::Locked && Level() < MaxLevel; }
    bool IsTypeGround() const { return type == "ground"; }
    GroundType Type() const;

    double UnlockPriceLeft() const;
    double UpgradeL2PriceLeft() const;
    /// Where its pivot stands, from the grid's origin.
    engine::Vec3 GridOffset() const;

    void Describe(engine::Record& record);
};

/// By id, in the table's order. Plots never move in memory.
using GroundItemModelMap = engine::OrderedMap<std::string, GroundItemModel>;

} // namespace KRGame
