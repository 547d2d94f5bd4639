#pragma once

#include "core/base/Singleton.h"
#include "visitors/actor/NPCModel.h"

#include <deque>

class NPCPresenter;

namespace KRGame {

/// How busy the park is from some number of constructions on.
struct NPCGenerateData {
    int ConstructionMin = 0;
    int ConstructionMax = 0;
    int NPCCountPerMin = 0;
    int MaxUser = 0;
    /// Seconds.
    int SingleNPCVisitTotalTime = 0;

    void Describe(engine::Record& record);
};

} // namespace KRGame

/// Directs the visitors: which kinds there are (NPCManagerCatalogue.cpp), when they come and go (NPCManager.cpp), and
/// who asks to be led somewhere (NPCManagerTasks.cpp).
class NPCManager : public ZOKA::Utility::Singleton<NPCManager> {
public:
    struct Keys {
        static constexpr std::string_view UNLOCKED_NPC_ITEMS = "KR.StorageKeys.NPCManager.UNLOCKED_NPC_ITEMS";
        static constexpr std::string_view UNLOCK_ENABLE_NPC_ITEMS = "KR.StorageKeys.NPCManager.UNLOCK_ENABLE_NPC_ITEMS";
        static constexpr std::string_view NPC_TASK_REWARD_COUNT_TODAY =
            "KR.StorageKeys.NPCManager.NPC_TASK_REWARD_COUNT_TODAY";
        static constexpr std::string_view SENIOR_TASK_OBTAIN_REWARD_COUNT =
            "KR.StorageKeys.NPCManager.SENIOR_TASK_OBTAIN_REWARD_COUNT";
    };

    /// Where visitors stand at a sight, and what they face. Points are written as {"x", "y", "z"}.
    struct VisitMetaData {
        std::string ID;
        std::vector<engine::Vec3> positionInfos;
        std::optional<engine::Vec3> lookAtPositionInfo;

        const std::vector<engine::Vec3>& Positions() const { return positionInfos; }
        engine::Vec3 LookAtPosition() const { return lookAtPositionInfo.value_or(engine::FORWARD); }
        void Describe(engine::Record& record)
        {
            record("id", ID)("positions", positionInfos)("look_at_position", lookAtPositionInfo);
        }
    };

    using NPCModel = KRGame::NPCModel;
    using ModelPtr = std::shared_ptr<NPCModel>;
    using WharfTag = KRGame::WharfManager::WharfTag;
    using Catalogue = engine::OrderedMap<std::string, KRGame::NPCMetaData>;
    /// By the rows' "ConstructionMin" as decimal texts.
    using SpawnTable = engine::OrderedMap<std::string, KRGame::NPCGenerateData>;
    using Types = std::vector<const KRGame::NPCMetaData*>;
    using IDs = std::vector<std::string>;

    // The kinds of visitor.
    void LoadData();
    static Catalogue GetBaseNPCModels();
    static SpawnTable GetBaseNPCGenerateData();
    // The stored lists, in the order they grew. Only a list that holds something is written.
    static IDs GetUnlockedNPCItemStrs();
    static void SaveUnlockedNPCItems(const IDs& ids);
    static IDs GetUnlockEnableNPCItemStrs();
    static void SaveUnlockEnableNPCItems(const IDs& ids);
    void RefreshUnlockedNPCItemStrs();
    const Catalogue& BaseNpcDataDict() const { return baseNpcDataDict; }
    const SpawnTable& BaseNPCGenerateDataDict() const { return baseNPCGenerateDataDict; }
    /// In ascending order, from the row in force on.
    std::deque<std::string> BaseNPCGenerateKeys;
    IDs UnlockedNPCItemStrs() const { return unlockedNPCItemStrs; }
    // Those that come, those that can be bought, and the rest; each by ascending weight.
    Types UnlockedNPCMetaData() const { return SortedTypes(unlockedNPCItemStrs); }
    Types UnlockEnableNpcMetaData() const { return SortedTypes(unlockEnableNPCItemStrs); }
    Types UnlockUnableNPCMetaData() const;
    /// The mean factor of what visitors pay, with and without the boosts.
    float NpcRealAvgRate() const { return MeanRate(&KRGame::NPCMetaData::CurrentRate); }
    float NpcBasicAvgRate() const { return MeanRate(&KRGame::NPCMetaData::BaseRate); }
    /// Buys a kind. Too little money brings up a toast.
    bool TryUnlockedNPC(const std::string& id);
    /// May discover the kind that the nest draws.
    void NestSettledDino(const std::string& nestID);
    std::string RandomSelectSingleNpcID() const;

    /// Runs once, when the next kind is discovered.
    engine::Action OnNPCCluesShow;

    // How many come.
    void RefreshGenNPCInfo();
    int GenNPCCountPerMin() const { return genNPCCountPerMin; }
    /// Seconds.
    float SingleNPCVisitTotalTime() const { return singleNPCVisitTotalTime; }
    int TotalNPCCount() const { return normalTmpNPCCount + doubleTmpNPCCount; }

    int genNPCCountPerMin = 0;

    // Coming and going.
    void Initialize(engine::Object& parent);
    static engine::Vec3 NpcStartPosition(WharfTag tag);
    static engine::Vec3 NpcFinalPosition(WharfTag tag) { return NpcStartPosition(tag); }
    /// With the tour alone. Null for an unknown kind.
    ModelPtr GenerateBasicRouteNPCModel(const std::string& npcPrefabID, NPCModel::Level level) const;
    /// One who comes by ship. Null when every harbour is full.
    ModelPtr GenerateRandomNpcModel() const;
    /// Places a visitor, who walks a copy of the model. Null for none.
    NPCPresenter* GenerateNPCPresenter(const ModelPtr& npcModel, engine::Vec3 startPoint);
    /// Counts one who is in the park from the start.
    void GeneratedInitializeNPC(NPCModel& npcModel);
    /// Sends a ship with a visitor and its twin, and gives how many will come.
    int TryGenerateWharfNPC(const std::string& npcID, WharfTag wharfTag);
    int GenerateLinerNPC(const std::string& npcID, WharfTag wharfTag);
    void TryGenerateSeniorNPC(const ModelPtr& npcModel, engine::Vec3 startPoint);
    /// Sends the liner.
    void ManyTouristsNeedComing();
    /// Takes the liner away at once.
    void ManyTouristsLeave();
    /// From the liner's coming until it has sailed off. All that while it lies across the way in to wharf 1.
    bool IsLinerVisiting() const { return static_cast<bool>(liner); }
    /// `call` runs when its ship lies at the wharf.
    static void NPCLeaveWithShip(const NPCModel& npc, engine::Action call);
    /// Takes a visitor out of the park, and its object, if given, into the pool.
    void NPCMissionComplete(const NPCModel& npcModel, engine::Object* object);

    /// By the visitors' ids, in the order they came.
    engine::OrderedMap<std::string, engine::Ref<NPCPresenter>> ActiveNPCPresenters;

    // Tasks.
    void PeriodDealNpcTask();
    /// Whatever the limits. False when it is not walking, or its route has nowhere to be led to.
    bool GiveTask(NPCPresenter& visitor);
    /// Those who wait with a task, or are being escorted.
    const IDs& NpcTaskEffectingNPCIDs() const { return npcTaskEffectingNPCIDs; }
    void RefreshTaskNPCs();
    void NPCFinishedTask(const NPCModel& npcModel) { CloseTask(npcModel.ID); }
    void NPCHasGivenUpTask(const NPCModel& npcModel) { CloseTask(npcModel.ID); }
    void ObtainedTaskReward(const NPCModel& npcModel, bool isSenior);
    static int NpcTaskRewardCountToday();
    static void NpcTaskRewardCountNeedAdd();
    static int ObtainSeniorTaskRewardCount();

    engine::Event<const KRGame::TaskModel&> OnDestinationShow;
    engine::Event<> OnPlayerArriveDestination;

private:
    /// A stretch of time with its arrivals. Times are seconds of run time.
    struct GenerateNormalNpcModel {
        float PeriodEndTs = 0;
        /// Ascending.
        std::deque<float> npcCreateTs;
        std::deque<std::string> NPCIDs;

        IDs TakeDue(float now);
        bool IsOver(float now) const { return now > PeriodEndTs + 1; }
    };

    Types SortedTypes(const IDs& ids) const;
    float MeanRate(const std::function<float(const KRGame::NPCMetaData&)>& rateOf) const;
    bool IsKnown(const std::string& id) const;
    void RefreshUnlockEnableNPCItemStrs();

    void Spawn();
    std::optional<GenerateNormalNpcModel> MakeNormalPeriod() const;
    GenerateNormalNpcModel MakeLinerPeriod() const;
    ModelPtr GenSingleNPCModel(const std::string& npcId, WharfTag startWharf) const;
    engine::Object& TakeObject();
    void ManyTouristsComing();

    void OnDinoRemoveFromNest(const std::string& speciesPath);
    void CloseTask(const std::string& id);

    Catalogue baseNpcDataDict;
    SpawnTable baseNPCGenerateDataDict;
    IDs unlockedNPCItemStrs;
    IDs unlockEnableNPCItemStrs;
    /// The rate that the wharves were last told of.
    int tmpGenNPCCountPerMin = 0;
    int maxNPCCount = 0;
    float singleNPCVisitTotalTime = 0;

    engine::Ref<engine::Object> npcParentTransform;
    /// The pool.
    std::deque<engine::Ref<engine::Object>> npcs;
    int normalTmpNPCCount = 0;
    /// Twins, and those from the liner.
    int doubleTmpNPCCount = 0;
    std::optional<GenerateNormalNpcModel> generateNpcModel;
    /// The liner's.
    std::optional<GenerateNormalNpcModel> extraGenerateNormalNpcModel;
    engine::Ref<engine::Object> liner;
    bool hasGenNpcModels = false;
    bool hasReceivedInitGroundLoaded = false;
    engine::Timer timer;

    IDs npcTaskEffectingNPCIDs;
    /// The latest whose task is over.
    std::deque<std::string> npcTaskEffectedNPCIDs;
    /// Run time.
    float npcTaskLatestGenTime = -50;
};
