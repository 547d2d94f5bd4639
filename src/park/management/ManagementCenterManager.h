#pragma once

#include "engine/base/Owner.h"
#include "park/management/ManagementCenterModel.h"

namespace KRGame {

/// The park-wide bonuses that diamonds buy.
class ManagementCenterManager : public engine::Owner {
public:
    struct Keys {
        static constexpr std::string_view STORAGE_KEY = "ManagementCenterManager.STORAGE_KEY";
    };

    using AbilityType = ManagementCenterModel::AbilityType;

    struct ManagementCenterMetaModel {
        AbilityType CurrentAbilityType{};
        /// What each level adds.
        int UnitBonus = 0;
        ManagementCenterModel::BonusType CurrentBonusType{};
        std::string DescriptionKey;
        /// One for each level.
        std::vector<std::int64_t> UnlockPrices;
        int UIWeight = 0;

        int MaxLevel() const { return static_cast<int>(UnlockPrices.size()); }
        void Describe(engine::Record& record);
    };

    void Awake();
    bool Save();
    void RebornNeeded() {}
    void ResetAll() {}

    /// An ability that the table lacks gives a bonus of 0.
    ManagementCenterModel CurrentBonus(AbilityType abilityType) const;
    /// In the dialog's order. They live as long as the manager.
    std::vector<ManagementCenterModel*> GetCurrentManagementModels();
    /// None at the highest level.
    std::optional<ManagementCenterModel> NextModelFor(const ManagementCenterModel& model) const;
    bool UpgradeForNextLevel(ManagementCenterModel& model);
    int MaxLevelFor(const ManagementCenterModel& model) const;
    int MaxLevelBonusFor(AbilityType abilityType) const;
    /// Whether the diamonds in the wallet would buy something.
    bool HasUpdateEnableItem() const;
    /// The share of its revenue that the park earns while the player is away.
    double OfflineGainRate() const;

private:
    // Both by the ability's number, as text.
    using Table = engine::OrderedMap<std::string, ManagementCenterMetaModel>;
    using Saved = engine::OrderedMap<std::string, std::optional<ManagementCenterModel>>;

    static Table MetaDataModels();
    static Saved SavedModels();
    void TryInitializeManagementCenterModels(const Saved& saved);

    Table table;
    engine::OrderedMap<std::string, ManagementCenterModel> models;
};

} // namespace KRGame
