#pragma once

#include "park/constructions/BuildingLayout.h"
#include "park/constructions/ConstructionItemModel.h"

namespace engine {
class Object;
}
namespace KRGame {
class ConsFunctionManager;
}

namespace ZOKM::KRGame::PlayRoom {

class ConstructionObjManager;

/// The park's constructions: which can be bought, which are built, and what has been paid for them.
class ConstructionManager : public engine::Owner {
public:
    struct Keys {
        static constexpr std::string_view PLAYER_PREFS_KEY = "KR.StorageKeys.ConstructionManager.PLAYER_PREFS_KEY";
        static constexpr std::string_view UNLOCKED_CONSTRUCTION_IDS =
            "KR.StorageKeys.ConstructionManager.UNLOCKED_CONSTRUCTION_IDS";
        /// The free starter wharf, and the big one that replaces it.
        static constexpr auto WHARF_0_CONS_ID = "Constructions_0_matou0";
        static constexpr auto WHARF_1_CONS_ID = "Constructions_3_matou1";
    };

    enum class ConstructionStatus {
        UnlockedAndReplaced = 0,
        UnlockedAndDisplaying = 1,
        /// It can be bought now.
        TriggerEnabled = 2,
        None = 3,
    };

    using FunctionType = ConstructionItemModel::FunctionType;
    using MetaDataBuildingModel = BuildingMetaDataSavePresenter::MetaDataBuildingModel;
    using IDs = std::vector<std::string>;
    using Models = std::vector<ConstructionItemModel*>;
    using ModelsByID = engine::OrderedMap<std::string, ConstructionItemModel*>;
    using Catalogue = engine::OrderedMap<std::string, ConstructionItemModel>;
    using Restrictions = engine::OrderedMap<std::string, std::shared_ptr<ConstructionItemModel::RestrictionModel>>;
    using Layouts = engine::OrderedMap<std::string, MetaDataBuildingModel>;

    ConstructionManager();
    ~ConstructionManager();

    void Awake();
    bool Save();
    void ReportProgress();
    void RebornNeeded();
    void ResetAll() {}

    ConstructionObjManager& ObjManager() const { return *objManager; }
    ::KRGame::ConsFunctionManager& FunctionManager() const { return *functionManager; }

    /// Those placed in the scene, buyable ones included.
    const IDs& DisplayedConstructionIDs() const { return displayedConstructionIDs; }
    /// Does nothing when it is there already.
    void AddDisplayedConstructionID(const std::string& id);
    /// Those that are built, and have finished rising.
    const ModelsByID& DisplayedConstructionDict() const { return displayedConstructionDict; }
    /// Every construction that was ever unlocked.
    const IDs& UnlockedConstructionIDs() const { return unlockedConstructionIDs; }

    // Status. Asking for it unlocks a construction that is free or paid in full.
    ConstructionStatus GetSingleConstructionStatus(ConstructionItemModel& model);
    ConstructionStatus GetSingleConstructionIDStatus(const std::string& id);
    /// Whether the status is `UnlockedAndDisplaying`.
    bool IsDisplaying(const std::string& id);
    bool IsConstructionLockedByGameLevel(const ConstructionItemModel& model) const;
    bool IsConstructionPreGroundsLocked(const ConstructionItemModel& model) const;
    bool IsConstructionPreConstructionLocked(const ConstructionItemModel& model);
    /// By any of the three.
    bool IsConstructionLocked(const ConstructionItemModel& model);

    // Unlocking, in the order it happens.
    void ConsumeCoinToUnlockModel(ConstructionItemModel& model, double coins);
    void TryUnlockConstruction(ConstructionItemModel& model);
    /// Makes sure that its progress is saved.
    void RefreshSingleConstructionItemModel(const ConstructionItemModel& model);
    void UnlockedConstruction(ConstructionItemModel& model);
    void UnlockAnimationFinished(ConstructionItemModel& model);

    // Lookups. A pointer is null when there is no such thing.
    ConstructionItemModel* ItemModel(const std::string& id) { return constructionDictionary.Find(id); }
    Catalogue& ConstructionItemModels() { return constructionDictionary; }
    ConstructionItemModel* ItemModelForType(FunctionType functionType);
    /// The shops and rides that are placed. Some may not be built yet.
    Models IsEnableForNpcToVisitCons() const { return isEnableForNpcToVisitCons; }
    int UnlockedConstructionsCount() const;
    /// The nest's decorations, built or not.
    Models NestRelatedConsItems(const std::string& nestID) const { return nestDecorateConsDict.ValueOr(nestID); }
    const MetaDataBuildingModel* MetaDataBuildingModelForID(const std::string& id) const;
    ConstructionItemModel* LeastCostLockingConstructionItemModel();
    engine::Object* PriceBoardObjectForItemModel(const ConstructionItemModel& model) const;
    engine::Object* InteractionTriggerForItemModel(const ConstructionItemModel& model) const;
    engine::Object* InteractionTriggerForType(FunctionType functionType);

    void RefreshEnableForNpcToVisitCons();
    void RefreshQueues();

private:
    /// Tells whether anything is saved of the task board.
    bool AttachRestrictions();
    void UpdateConstructionsInfos();
    void AddToWaitingLists(const ConstructionItemModel& model);
    ConstructionStatus StatusWithoutRecord(ConstructionItemModel& model);
    void ReceivedGroundUpgraded();
    void ReceivedLevelUp();
    void DealTryShowConstructionWithGrounds(const std::string& groundID);
    void DealTryShowConstructionWithLevel(int level);
    /// Places those whose wait is over, and gives them.
    Models Reveal(const IDs& waiting);
    void RememberIfUnlocked(const ConstructionItemModel& model);
    void StartFunction(ConstructionItemModel& model);

    std::unique_ptr<ConstructionObjManager> objManager;
    Catalogue constructionDictionary;
    std::unique_ptr<::KRGame::ConsFunctionManager> functionManager;
    Restrictions restrictionModels;
    Layouts metaDataBuildingModels;
    IDs displayedConstructionIDs;
    ModelsByID displayedConstructionDict;
    // The hidden constructions, by what they wait for.
    engine::OrderedMap<std::string, IDs> preConstructionIDDict;
    engine::OrderedMap<std::string, IDs> preGroundIDDict;
    engine::OrderedMap<int, IDs> preLevelDict;
    engine::OrderedMap<std::string, Models> nestDecorateConsDict;
    ModelsByID triggerEnabledModels;
    Models isEnableForNpcToVisitCons;
    IDs maxLevelGroundIDs;
    IDs unlockedConstructionIDs;
};

} // namespace ZOKM::KRGame::PlayRoom

using ConstructionStatus = ZOKM::KRGame::PlayRoom::ConstructionManager::ConstructionStatus;

/// Short for the hub's construction manager.
ZOKM::KRGame::PlayRoom::ConstructionManager& Constructions();
