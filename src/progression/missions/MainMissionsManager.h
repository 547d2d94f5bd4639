#pragma once

#include "engine/base/Owner.h"
#include "engine/data/Record.h"

namespace KRGame {

/// The one chain of goals that leads through the park. One of them is current until it is claimed.
class MainMissionsManager : public engine::Owner {
public:
    struct Keys {
        static constexpr std::string_view SAVED_MISSION_MODEL = "KR.StorageKeys.LevelManager.SAVED_MISSION_MODEL";
        static constexpr std::string_view LATEST_FINISHED_ID = "KR.StorageKeys.LevelManager.LATEST_FINISHED_ID";
    };

    /// A row of the table, and also the saved progress.
    struct MainMissionSingleModel {
        // Without it, Clang takes a nested record with default values for not constructible.
        MainMissionSingleModel() {}

        /// 11 to 13 are counted where they happen; the others are read off the game.
        enum class MissionConditionType {
            ConsUnlocked = 1,
            ConsLevel = 2,
            ConsAbilityLevel = 3,
            ManagementCenterAbilityLevel = 5,
            GroundTotalCount = 6,
            UserLevel = 8,
            OwnAssignedDinoCount = 9,
            OwnAssignedNpc = 10,
            ConsServeNpcCount = 11,
            NestServeNpcCount = 12,
            TotalEarnGold = 13,
            NestUnlocked = 14,
        };

        std::string ID;
        MissionConditionType ConditionType{};
        std::string TargetID;
        double TargetCount = 0;
        double RewardGold = 0;
        double RewardDiamond = 0;
        double FinishedCount = 0;
        /// Stays set, even if the count falls again.
        bool HasFinished = false;

        bool IsDefined() const;
        bool IsFinished() const { return HasFinished || FinishedCount >= TargetCount; }
        /// Announces a rise of the count.
        void RefreshStatus();

        std::string DescriptionKey() const;
        /// Empty when it names something that does not exist.
        std::string Description() const;
        /// "(3/10)", or a call to claim it.
        std::string ProgressDescription();
        /// Whether the arrow can lead to it: to a building's zone that the player can see.
        bool NeedGuide() const;
        std::optional<engine::Vec3> NeedGuidePosition() const;

        void Describe(engine::Record& record);
    };

    using MissionConditionType = MainMissionSingleModel::MissionConditionType;
    using Table = engine::OrderedMap<std::string, MainMissionSingleModel>;

    void Awake();
    bool Save();
    static Table GetMetaData();

    /// Null before the wake-up and after the last claim. Every call brings its progress up to date.
    MainMissionSingleModel* CurrentModel();
    MainMissionSingleModel* GetCurrentModel() { return CurrentModel(); }
    /// Pays a finished mission, and goes on to the next.
    void GetRewards();

    // For those who feed it. Each does nothing unless the current mission is about that.

    /// Something has changed that missions of this type are read from.
    void RefreshIf(MissionConditionType type);
    void CountServedVisitor(const std::string& constructionId);
    void CountNestVisitor(const std::string& nestID);
    void CountEarnedCoins(double amount);

private:
    void BringUp();
    void Count(MissionConditionType type, const std::string* targetID, double amount);
    /// Makes the first defined mission after `id` current, or ends the chain.
    void AdvancePast(const std::string& id);

    Table metaData;
    std::optional<MainMissionSingleModel> _currentModel;
    std::string latestFinishedID;
    bool isMainMissionFinished = false;
    bool metaDataFinished = false;
};

} // namespace KRGame
