#pragma once

namespace ZOKM::KRGame::Model {

/// A kind of lost item.
struct PropMetaModel {
    enum class RewardType { UnitProduction, UserSpeed };

    std::string MetaID;
    std::string ModelName;
    RewardType CurrentRewardType = RewardType::UnitProduction;
    /// Seconds of the park's income.
    float rewardParameter = 0;
    float vipRewardParameter = -1;
    int RewardDuration = 0;
    std::string DescriptionKey;
    int CurrentBelongingType = 1;

    float RewardParameter() const { return vipRewardParameter >= 0 ? vipRewardParameter : rewardParameter; }
    void Describe(engine::Record& record)
    {
        record("meta_id", MetaID)("model_name", ModelName)("reward_type", CurrentRewardType);
        record("reward_parameter", rewardParameter)("vip_reward_parameter", vipRewardParameter);
        record("reward_duration", RewardDuration)("description_key", DescriptionKey);
        record("belonging_type", CurrentBelongingType);
    }
};

/// A family of lost items, with its spots and the state of those.
struct SingleTypePropsModel {
    struct PropRateModel {
        std::string MetaID;
        float Percentage = 0;

        void Describe(engine::Record& record) { record("meta_id", MetaID)("percentage", Percentage); }
    };

    std::string ID;
    // Seconds.
    int cd = 0;
    int vipCD = -1;
    std::vector<PropRateModel> props;
    std::vector<std::string> createPositionsStr;
    int maxCount = 0;
    int vipMaxCount = 0;

    std::vector<engine::Vec3> CreatePositions;
    /// The spots that hold an item.
    std::vector<int> CreatedPositionIndexes;
    /// The spot that was freed last.
    int LatestDestroyIndex = -1;

    int CD() const { return vipCD >= 0 ? vipCD : cd; }
    int MaxCount() const { return vipMaxCount; }
    int LiveCount() const { return static_cast<int>(CreatedPositionIndexes.size()); }
    void Describe(engine::Record& record)
    {
        record("id", ID)("cd", cd)("vip_cd", vipCD)("props", props)("create_positions", createPositionsStr);
        record("max_count", maxCount)("vip_max_count", vipMaxCount);
    }
};

/// One that lies in the park.
struct PropModel {
    std::string ID;
    PropMetaModel MetaModel;
    std::string SingleTypePropsModelID;
    int PositionIndex = 0;
    bool NeedAD = true;
};

} // namespace ZOKM::KRGame::Model
