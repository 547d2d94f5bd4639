#pragma once

#include "core/CurrencyType.h"
#include "core/GroundPartType.h"
#include "engine/base/Event.h"
#include "engine/data/Record.h"

namespace ZOKM::KRGame::Model {

struct PositionInfo {
    float x = 0;
    float y = 0;
    float z = 0;

    engine::Vec3 Position() const { return {x, y, z}; }
    void Describe(engine::Record& record) { record("x", x)("y", y)("z", z); }
};

/// One construction of the park: its catalogue data, its saved state, and the prices and figures that follow from both.
/// It lives as long as the hub, so a pointer to it or to one of its records may be kept.
///
/// Reading the abilities, or any figure, may grant the automatic ones. That is why those operations are not const.
class ConstructionItemModel {
public:
    /// A row of the catalogue.
    struct BuildMetaModel {
        enum class FunctionType {
            Wharf = 0,
            TicketGate = 1,
            /// A shop.
            GoldEarning = 2,
            ExpEarning = 3,
            /// The costume building.
            Working = 4,
            ResearchCenter = 5,
            Decoration = 6,
            /// The helipad.
            LandingField = 7,
            ManagementCenter = 8,
            /// A ride.
            EntertainmentFacilities = 9,
            Bank = 10,
            Mail = 11,
            DailyTask = 12,
            Unknown = 999,
        };

        bool AutoUnlocked = false;
        ::KRGame::CurrencyType UnlockType{};
        double UnlockPrice = 0;
        int UnlockLevel = 0;
        /// Plots that must be at their maximum level.
        std::vector<std::string> UnlockedGroundIDs;
        std::vector<std::string> PREConstructionIDs;
        std::string DisplayKey;
        ::KRGame::GroundPartType Part{};
        std::optional<PositionInfo> Position;
        FunctionType CFunctionType{};
        int UnlockAnimationType = 0;
        /// The nest that it decorates, and by how much.
        std::string NestID;
        int NestWeight = 0;
        std::vector<std::string> AbilityStartIDs;
        /// Names its revenue store.
        std::string FunctionKey;

        void Describe(engine::Record& record);
    };

    struct LevelModel {
        int Level = 0;
        /// A percentage that is only shown.
        int StageGain = 0;
        ::KRGame::CurrencyType UpgradeType{};
        double BaseCostCount = 0;
        std::string IconName;
        std::string PrefabName;
        /// A text key. Consecutive levels with the same one form a stage.
        std::string Name;
        std::string Description;
        int BaseMaxQueueCount = 0;
        /// Seconds.
        float BaseCashingTime = 0;
        float BaseStayTime = 0;
        double BaseUnitGains = 0;
        double BaseMaxGains = 0;
        int BaseNPCCapacity = 0;

        /// After the management discount.
        double CostCount() const;
        /// Reads "<construction id>_<level>". Anything else gives null and 0.
        static std::pair<ConstructionItemModel*, int> SplitString(const std::string& levelID);
        void Describe(engine::Record& record);
    };

    struct AbilityModel {
        enum class AbilityImpactType {
            UnitGains = 0,
            CashingTime = 1,
            MaxQueueCount = 2,
            ParkingSpace = 3,
            MaxRunningInterval = 5,
            StayTime = 6,
            EntertainmentCapacity = 7,
            MaxGains = 8,
            WicketIndex1 = 9,
            WicketIndex2 = 10,
            WicketIndex3 = 11,
            WicketIndex4 = 12,
        };
        /// Absolute values of times are milliseconds.
        enum class AbilityImpactValueType { AbsoluteValue = 0, Precentage = 1 };

        /// "<construction id>_<type>_<level>". Owning a level of a type counts as owning those below it.
        std::string ID;
        int PreConsLevel = 0;
        std::vector<std::string> PreAbilityIDs;
        bool AutoUnlocked = false;
        ::KRGame::CurrencyType UpgradeType{};
        double BaseCostCount = 0;
        AbilityImpactType ImpactType{};
        AbilityImpactValueType ImpactValueType{};
        std::string ReplacePrefabName;
        double ImpactValue = 0;
        std::string IconName;
        std::string PrefabName;
        std::string Name;
        std::string Description;

        const std::string& Type() const { return Ending().first; }
        int Level() const { return Ending().second; }
        /// After the management discount.
        double CostCount() const;
        std::string GetDescription() const;
        /// Anything but a known ability's id gives null, `CashingTime` and 99.
        static std::tuple<ConstructionItemModel*, AbilityImpactType, int> SplitString(const std::string& abilityID);
        void Describe(engine::Record& record);

    private:
        const std::pair<std::string, int>& Ending() const;

        mutable std::optional<std::pair<std::string, int>> ending;
    };

    using FunctionType = BuildMetaModel::FunctionType;
    using AbilityImpactType = AbilityModel::AbilityImpactType;
    using Levels = engine::OrderedMap<int, LevelModel>;
    using AbilitiesByID = engine::OrderedMap<std::string, AbilityModel>;
    using Abilities = std::vector<const AbilityModel*>;

    struct MetaModel {
        Levels LevelModels;
        AbilitiesByID AbilityModelDict;
        ConstructionItemModel::BuildMetaModel BuildMetaModel;
    };

    /// The player's progress with one construction.
    struct RestrictionModel {
        RestrictionModel() = default;
        RestrictionModel(bool isUnlocked, double price, ::KRGame::CurrencyType unlockType, double paid, int level)
            : IsUnlocked(isUnlocked), UnlockType(unlockType), consumedCoin(paid), ConstructionLevel(level),
              unlockPrice(price)
        {}

        bool IsUnlocked = false;
        ::KRGame::CurrencyType UnlockType{};
        double consumedCoin = 0;
        int ConstructionLevel = 0;
        /// The highest owned ability of each type.
        std::vector<std::string> UnlockedAbilityKeys;
        /// The catalogue's; not saved.
        double unlockPrice = 0;

        void SetUnlocked() { IsUnlocked = true; }
        void SetConstructionLevel(int level) { ConstructionLevel = level; }
        void UpdateConsumedCoin(double amount) { consumedCoin = amount; }
        void SetUnlockPrice(double price) { unlockPrice = price; }
        double ConsumedCoin() const { return consumedCoin; }
        double ActuallyUnlockPrice() const { return unlockPrice; }
        bool IsPaid() const { return consumedCoin >= unlockPrice; }
        void Describe(engine::Record& record);
    };

    /// What the owned abilities do to a time, in seconds.
    struct TimeImpact {
        float added = 0;
        double percentage = 0;

        float AppliedTo(float base) const { return (base + added) / (1 + static_cast<float>(percentage) / 100); }
    };

    std::string ConstructionID;
    MetaModel MetaData;
    /// Null until something is paid. Shared with the manager's saved map.
    std::shared_ptr<RestrictionModel> Restriction;
    /// Set by a waiting visitor. Runs once, when check-in becomes possible.
    engine::Action OnCheckinEnabled;

    /// Short for `MetaData.BuildMetaModel`, and for its `CFunctionType`.
    const BuildMetaModel& Catalogue() const { return MetaData.BuildMetaModel; }
    FunctionType Function() const { return Catalogue().CFunctionType; }
    const std::string& FunctionKey() const { return Catalogue().FunctionKey; }

    // State.
    bool IsUnlocked() const { return Restriction && Restriction->IsUnlocked; }
    int Level() const { return Restriction ? Restriction->ConstructionLevel : 0; }
    double ConsumedCoin() const { return Restriction ? Restriction->consumedCoin : 0; }
    /// What is still to pay for the unlock.
    double PriceLeft() const { return Catalogue().UnlockPrice - ConsumedCoin(); }
    void UpdateConsumedCoin(double amount);

    // Levels.
    bool HasLevelModels() const { return !MetaData.LevelModels.empty(); }
    const LevelModel* CurrentLevelModel() const;
    const LevelModel* NextLevelModel() const;
    /// Whether it is a wharf, a gate, a shop or a ride.
    bool Upgradeable() const;
    std::string IconPath() const;
    /// The first level of the next stage, and the last of the one before; -1 without a level.
    int NextAdvancedLevel() const;
    int LastAdvancedLevel() const;
    /// Pays for the next level. A wallet that is too thin brings up a toast and the shop.
    bool TryUpgrade();

    // Abilities.
    bool HasAbilityModels() const { return !MetaData.AbilityModelDict.empty(); }
    Abilities CurrentUnlockedAbilityModels();
    /// Null when none of that type is owned.
    const AbilityModel* UnlockedAbilityModel(AbilityImpactType type);
    bool IsAbilityModelUnlocked(const AbilityModel& ability) const;
    bool IsPreAbilityUnlocked(const AbilityModel& ability) const;
    bool IsAbilityModelUnlockable(const AbilityModel& ability) const;
    /// Those on offer, whether or not the construction's level allows them yet.
    Abilities PreAbilityUnlockedAbilityModels() const;
    /// Pays like `TryUpgrade`, unless the ability is automatic.
    bool TryUnlockAbilityModel(const std::string& abilityID);
    void CheckAbilityModelAutoUnlock();

    // Figures. Each is 0 without a current level.
    double BaseUnitGains();
    /// What a visitor pays at base rate.
    double PanelUnitGains();
    /// Seconds to serve a visitor.
    float CashingTime();
    /// Seconds that a ride runs.
    float StayTime();
    int MaxQueueCount();
    int NPCCapacity();
    double BaseMaxGains();
    /// What its store can hold.
    double MaxGain();
    /// 0 without an attendant.
    float BasicServeNpcPerMin();
    /// Also without an attendant.
    float CalculateGuaranteedServeNpcPerMin();
    TimeImpact ImpactOnTime(AbilityImpactType type, bool wholePercentages = false);

    // Check-in.
    bool IsTellerUnlocked();
    bool IsCheckInEnable() { return IsTellerUnlocked() || isArtificialCheckin; }
    /// Whether the player is serving in person.
    bool IsArtificialCheckin() const { return isArtificialCheckin; }
    void SetIsArtificialCheckin(bool value);
    void OnNpcCheckIn();
    void OnNpcCheckInFinish();

    /// Gives a shop's or ride's line its length, making the line if need be.
    void RefreshQueue();

private:
    struct Impact {
        double absolute = 0;
        double percentage = 0;

        double AppliedTo(double base) const { return absolute + (1 + percentage / 100) * base; }
    };

    Impact ImpactOf(std::initializer_list<AbilityImpactType> types);
    float CounterRate();
    float RideRate();
    void Own(const AbilityModel& ability);
    void RebuildOwnedAbilities();
    void RefreshFunction();
    void AnnounceCheckinEnabled();

    std::optional<Abilities> currentUnlockedAbilityModels;
    bool isFirstTimeGetUnlockedAbilityModels = true;
    bool isTellerUnlocked = false;
    bool isArtificialCheckin = false;
};

} // namespace ZOKM::KRGame::Model

using ZOKM::KRGame::Model::ConstructionItemModel;
