#pragma once

#include "engine/base/Owner.h"
#include "park/ground/GroundItemModel.h"

namespace KRGame {

/// The park's plots: which are open, which can be bought, and what paying into one does.
class GroundManager : public engine::Owner {
public:
    struct Keys {
        static constexpr auto RESTRICTION_MODELS_KEY = "KR.StorageKeys.GroundManager.RESTRICTION_MODELS_KEY";
        static constexpr auto UNLOCKED_GROUND_LV1_KEY = "KR.StorageKeys.GroundManager.UNLOCKED_GROUND_LV1_KEY";
        static constexpr auto UNLOCKED_GROUND_LV2_KEY = "KR.StorageKeys.GroundManager.UNLOCKED_GROUND_LV2_KEY";
    };

    // The tutorial's plots.
    static constexpr auto GROUND_1_0_ID = "Ground_1_0";
    static constexpr auto GROUND_2_0_ID = "Ground_2_0";
    static constexpr auto GROUND_2_1_ID = "Ground_2_1";
    /// Further north.
    static constexpr auto GROUND_5_0_ID = "Ground_5_0";

    void Awake();
    bool Save();
    void ReportProgress();
    /// Forgets the plots' states. The lists of what was ever opened stay.
    void RebornNeeded();
    void ResetAll() {}

    GroundItemModelMap& GroundItemModels() { return groundItemModels; }
    int TotalGroundCount() const { return static_cast<int>(groundItemModels.size()); }
    int UnlockedGroundCount() const { return unlockedGroundCount; }
    const std::vector<GroundPartType>& UnlockedGroundPartTypes() const { return unlockedGroundPartTypes; }
    /// Every plot that was ever bought, or upgraded, in that order.
    const std::vector<std::string>& UnlockedGroundLv1IDs() const { return unlockedGroundLv1IDs; }
    const std::vector<std::string>& UnlockedGroundLv2IDs() const { return unlockedGroundLv2IDs; }

    /// Null for an id that the table lacks.
    GroundItemModel* ItemModel(const std::string& gid) { return groundItemModels.Find(gid); }
    /// The neighbour on the side of that name, or null.
    GroundItemModel* ItemModel(const std::string& originModelGID, std::string_view targetPositionName);
    GroundItemModel* Neighbour(const GroundItemModel& origin, GroundSide side);

    bool IsGroundLockedByGameLevel(const GroundItemModel* model) const;
    bool IsGroundCountLocked(const GroundItemModel* model) const;
    /// Locked, and held back by neither the player's level nor the number of plots.
    bool IsForSale(const GroundItemModel& model) const;
    // The id must be in the table.
    bool IsGroundUnlocked(const std::string& gid) const { return groundItemModels.at(gid).IsUnlocked(); }
    int GroundLevelForGID(const std::string& gid) const { return static_cast<int>(groundItemModels.at(gid).Level()); }

    std::vector<std::string> UnlockedGroundIDs() const;
    std::vector<std::string> IncompleteUnlockGroundIDs() const;
    std::vector<std::string> MaxLevelGroundIDs() const;
    /// The plots that can be bought now.
    std::vector<std::string> LockableGroundIDs();

    // The first of those with the least left to pay, or null.
    GroundItemModel* LeastCostLockingGroundItemModel();
    GroundItemModel* LeastCostLockingNeedUpgradeGroundItemModel();
    GroundItemModel* LeastCostCoinAvailableLockingGroundItemModel();
    GroundItemModel* LeastCostCoinAvailableLockingUpgradeGroundItemModel();

    // For the wallet, which has taken the coins already.
    void ConsumeCoinToUnlockGroundLv1(GroundItemModel& model, double coin);
    void ConsumeCoinToUnlockGroundLv2(GroundItemModel& model, double coin);
    void TryUnlockGroundLv1(GroundItemModel& model);
    void TryUnlockGroundLv2(GroundItemModel& model);

private:
    using Predicate = bool (GroundItemModel::*)() const;
    using PriceLeft = double (GroundItemModel::*)() const;

    void AttachSavedStates();
    void RefreshRestrictionModels();
    void UpdateGroundCountInfo();
    std::vector<std::string> IDsWhere(Predicate holds) const;
    GroundItemModel* Cheapest(const std::vector<std::string>& ids, PriceLeft priceLeft);

    GroundItemModelMap groundItemModels;
    bool isLoaded = false;
    int unlockedGroundCount = 0;
    std::vector<GroundPartType> unlockedGroundPartTypes{GroundPartType::Part1};
    std::vector<std::string> unlockedGroundLv1IDs;
    std::vector<std::string> unlockedGroundLv2IDs;
};

} // namespace KRGame
