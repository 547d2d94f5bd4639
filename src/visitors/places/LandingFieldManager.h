#pragma once

#include "engine/base/Owner.h"
#include "engine/data/Record.h"

namespace PlayRoom::Model {

struct LandingFieldNPCMetaData {
    std::string NPCID;
    /// A weight.
    int CreateProbability = 0;
    /// Milliseconds from the draw to the arrival.
    int CreateDuration = 0;

    void Describe(engine::Record& record)
    {
        record("npc_id", NPCID)("create_probability", CreateProbability)("create_duration", CreateDuration);
    }
};

/// The senior tourist who comes next.
struct LandingFieldNPCModel {
    LandingFieldNPCMetaData MetaData;
    /// Unix milliseconds.
    std::int64_t ExpectedArrivalTs = 0;

    void Describe(engine::Record& record) { record("meta_data", MetaData)("expected_arrival_ts", ExpectedArrivalTs); }
};

} // namespace PlayRoom::Model

namespace KRGame {

class NPCModel;

/// Decides which senior tourist the helicopter brings next, and when.
class LandingFieldManager : public engine::Owner {
public:
    struct Keys {
        static constexpr std::string_view STORAGE_LANDING_FIELD_NPC_MODEL_KEY =
            "LandingFieldManager.STORAGE_LANDING_FIELD_NPC_MODEL_KEY";
        static constexpr std::string_view STORAGE_LANDING_FIELD_FOR_CURRENT_DAY =
            "LandingFieldManager.STORAGE_LANDING_FIELD_FOR_CURRENT_DAY";
    };

    using Tourist = std::shared_ptr<::PlayRoom::Model::LandingFieldNPCModel>;

    static constexpr auto LANDING_OBJ_ID = "Constructions_5_tingjiping";

    void Awake();
    /// Stores the pending tourist, unless it is about to arrive.
    bool Save();
    void RebornNeeded();
    /// Does nothing until the helipad stands.
    void TryInitialize();

    /// Null when none is pending.
    const Tourist& CurrentNPCModel() const { return currentNpcModel; }
    /// Null when the draw gives none; the old one then stays.
    Tourist CreateNewSeniorTourist();
    bool IsTodayReachedLimited();
    /// False when no video is ready.
    bool SpeedUpByWatchingAd();
    void GenerateOneNPC(const std::shared_ptr<NPCModel>& npcModel, engine::Vec3 startPosition);

    /// From the landing until the next draw.
    bool IsLanding = false;

private:
    using Table = engine::OrderedMap<std::string, ::PlayRoom::Model::LandingFieldNPCMetaData>;

    Tourist ChooseOneNPCModel() const;
    void LoadDayCount();
    void SaveDayCount() const;

    std::optional<Table> landingFieldNpcMetaDataDict;
    Tourist currentNpcModel;
    int npcProbabilityTotalCount = 0;
    int todayTotalCount = 0;
    std::string savedDayStr;
};

} // namespace KRGame
