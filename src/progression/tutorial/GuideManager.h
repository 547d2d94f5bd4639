#pragma once

#include "engine/math/Math.h"
#include "engine/time/Timer.h"

#include <map>
#include <optional>

namespace KRGame {

/// The tutorial: decides which step is current, and points the arrow at it.
class GuideManager : public engine::Owner {
public:
    struct Keys {
        static constexpr std::string_view FINISHED_GUIDE_SAVED_KEY = "KR.StorageKeys.SideGuideManager.GUIDE_SAVED_KEY";
    };

    /// Beginner steps come in strict order. Tutorial steps start by themselves and hold the arrow. Normal steps are
    /// hints, which can come again until they are removed.
    enum class GuideType { None, Beginner_Guide, Tutorial_Guide, Normal_Guide };

    /// A member's name is also the key of its tip.
    enum class Guide {
        None,
        Beginner_Guide_Ground_1_0,
        Beginner_Guide_Gate_1,
        Beginner_Guide_Ground_2_0,
        Beginner_Guide_Relic,
        Beginner_Guide_Nest_1_1,
        Beginner_Guide_Settle_Dino,
        Beginner_Guide_Artificial_Check_In,
        Beginner_Guide_Ground_2_1,
        Beginner_Guide_Nest_1_2,
        Beginner_Guide_Deal_Nest_1_Goods,
        Beginner_Guide_Decoration_Cons,
        Tutorial_Guide_Reborn,
        Tutorial_Guide_Unlock_Gate_1_Teller,
        Tutorial_Guide_Dino_Merge,
        Normal_Guide_Gate_1_Artificial_Check_In,
        Normal_Guide_Shop_Artificial_Check_In,
        Normal_Guide_Beginner_Protection,
    };

    using Condition = std::function<bool()>;

    struct GuiderModel {
        GuideManager::GuideType GuideType{};
        Guide ID{};
        /// Where the arrow points now, if anywhere.
        std::function<std::optional<engine::Vec3>()> Position;
        Condition EndCondition;
        engine::Action OnFinished;
        /// For the step's own functions.
        std::string saveStr;
    };

    struct TriggeringGuiderModel : GuiderModel {
        Condition TriggeringCondition;
        /// For normal steps only.
        Condition RemoveCondition;
    };

    // The player levels from which features show.
    static constexpr int iapButtonShowLevel = 4;
    static constexpr int interactionTriggerShowLevel = 6;
    static constexpr int beginnerLevel = 7;
    static constexpr int overviewButtonShowLevel = 10;

    GuideManager();
    void Awake();
    bool Save();
    /// Runs every second. Call it also right after something that may end a step.
    void RefreshGuide();

    /// Null between steps.
    const GuiderModel* CurrentGuiderModel() const { return current.get(); }
    GuideType CurrentGuideType() const { return current ? current->GuideType : GuideType::None; }
    Guide CurrentGuideID() const { return current ? current->ID : Guide::None; }
    bool IsBeginnerGuideFinished() const { return beginnerGuideModels.empty(); }
    bool IsAllGuideFinished() const;
    /// True for every normal step.
    bool IsGuideRemoved(Guide guide) const;

private:
    template <class Step>
    using Steps = std::map<Guide, std::shared_ptr<Step>>;

    void RegisterBeginnerSteps();
    void RegisterTutorialSteps();
    void RegisterNormalSteps();

    // These two give true while they keep the arrow from the later kinds.
    bool RefreshBeginnerGuide();
    bool RefreshTutorialGuide();
    void RefreshNormalGuide();
    void PickNormalStep();
    void TryEndNormalStep();
    void FinishBeginnerStep(Guide guide);
    void Finish(Guide guide);
    /// False when the current step has no target.
    bool PointArrow() const;

    std::vector<Guide> allGuideID;
    Steps<GuiderModel> beginnerGuideModels;
    int beginnerGuideModelsTotalCount = 0;
    Steps<TriggeringGuiderModel> tutorialGuideModels;
    Steps<TriggeringGuiderModel> normalGuideModels;
    std::shared_ptr<GuiderModel> current;
    engine::Timer timer;
    bool isPlayerLoaded = false;
};

} // namespace KRGame
