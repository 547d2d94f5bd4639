/*
 * Declares the single point through which dialogs are obtained by class. A getter passes its key
 * and a layer to `Get`, which has `Hold` look in `held` and build the dialog only on a miss, then
 * casts the result to the class asked for. The `Loaded` tests go straight to `Find` and so leave
 * the scene as it is. The layer matters only when a dialog is built, since it decides the parent
 * object. Getters that return a reference throw when a dialog has to be built and its tagged
 * parent is missing; `GetDinoNestedDialog` returns null instead.
 */
#pragma once

#include "core/base/Singleton.h"
#include "engine/scene/Object.h"

#include <map>

// Declarations are enough here: `Get` casts from `void*`, which needs no complete class. To call
// anything on the dialog, a caller includes that dialog's own header. A new dialog needs a
// declaration, a key, a getter and a template registered under the key.
class ApronDialog;
class BaseDialog;
class BusinessOverviewDialog;
class ConstructionDialog;
class CosplayDialog;
class DailyTaskDialog;
class DebugADDialog;
class DebugDialog;
class DinoInfoDialog;
class DinoInteractionDialog;
class DinoMapDialog;
class DinoMergeDialog;
class DinoNestedDialog;
class DinoNestedStarDialog;
class DinoUpgradeDialog;
class DoubleCoinDialog;
class DoubleNPCDialog;
class EventItemDialog;
class GainExtraCoinDialog;
class HaveNoMoneyDialog;
class IAPDialog;
class LevelUpDialog;
class LoadingDialog;
class MainTaskDialog;
class ManagementCenterDialog;
class NPCDialog;
class NPCTaskDialog;
class NewDinoDialog;
class NewNPCDialog;
class NewSkinDialog;
class OneTimeGainGoodsDialog;
class PromptDialog;
class PushDialog;
class ResearchCenterDialog;
class ScoringDialog;
class SettingDialog;
class TaskRewardDialog;
class ThrowItemDialog;
class TipDialog;
class WeakTipDialog;

/// Hands out the dialogs, hidden and ready to be filled. There is at most one of each: it is built from the template
/// whose address is its class name, and held until it is released or goes away with its scene.
class DialogManager : public ZOKA::Utility::Singleton<DialogManager> {
public:
    // Each key has two uses: it is the address passed to `engine::Instantiate`, and `Create`
    // compares it with the class name of the dialog it got. Renaming a class therefore means
    // changing its key and its template together, or the getter throws on first use.
    static constexpr std::string_view KEY_APRON_DIALOG = "ApronDialog";
    // The base class can be opened as a dialog of its own; the type check then expects exactly
    // `BaseDialog`, not a class derived from it.
    static constexpr std::string_view KEY_BASE_DIALOG = "BaseDialog";
    static constexpr std::string_view KEY_BUSINESS_OVERVIEW_DIALOG = "BusinessOverviewDialog";
    static constexpr std::string_view KEY_CONSTRUCTION_DIALOG = "ConstructionDialog";
    static constexpr std::string_view KEY_COSPLAY_DIALOG = "CosplayDialog";
    static constexpr std::string_view KEY_DAILY_TASK_DIALOG = "DailyTaskDialog";
    // The comparison is exact, so the value keeps the capitals of the class, `DebugADDialog`,
    // however the constant splits its words.
    static constexpr std::string_view KEY_DEBUG_AD_DIALOG = "DebugADDialog";
    static constexpr std::string_view KEY_DEBUG_DIALOG = "DebugDialog";
    static constexpr std::string_view KEY_DINO_INFO_DIALOG = "DinoInfoDialog";
    static constexpr std::string_view KEY_DINO_INTERACTION_DIALOG = "DinoInteractionDialog";
    static constexpr std::string_view KEY_DINO_MAP_DIALOG = "DinoMapDialog";
    static constexpr std::string_view KEY_DINO_MERGE_DIALOG = "DinoMergeDialog";
    static constexpr std::string_view KEY_DINO_NESTED_DIALOG = "DinoNestedDialog";
    static constexpr std::string_view KEY_DINO_NESTED_STAR_DIALOG = "DinoNestedStarDialog";
    static constexpr std::string_view KEY_DINO_UPGRADE_DIALOG = "DinoUpgradeDialog";
    static constexpr std::string_view KEY_DOUBLE_COIN_DIALOG = "DoubleCoinDialog";
    static constexpr std::string_view KEY_DOUBLE_NPC_DIALOG = "DoubleNPCDialog";
    static constexpr std::string_view KEY_EVENT_ITEM_DIALOG = "EventItemDialog";
    static constexpr std::string_view KEY_GAIN_EXTRA_COIN_DIALOG = "GainExtraCoinDialog";
    static constexpr std::string_view KEY_HAVE_NO_MONEY_DIALOG = "HaveNoMoneyDialog";
    static constexpr std::string_view KEY_IAP_DIALOG = "IAPDialog";
    static constexpr std::string_view KEY_LEVEL_UP_DIALOG = "LevelUpDialog";
    static constexpr std::string_view KEY_LOADING_DIALOG = "LoadingDialog";
    static constexpr std::string_view KEY_MAIN_TASK_DIALOG = "MainTaskDialog";
    static constexpr std::string_view KEY_MANAGEMENT_CENTER_DIALOG = "ManagementCenterDialog";
    static constexpr std::string_view KEY_NPC_DIALOG = "NPCDialog";
    static constexpr std::string_view KEY_NPC_TASK_DIALOG = "NPCTaskDialog";
    static constexpr std::string_view KEY_NEW_DINO_DIALOG = "NewDinoDialog";
    static constexpr std::string_view KEY_NEW_NPC_DIALOG = "NewNPCDialog";
    static constexpr std::string_view KEY_NEW_SKIN_DIALOG = "NewSkinDialog";
    static constexpr std::string_view KEY_ONE_TIME_GAIN_GOODS_DIALOG = "OneTimeGainGoodsDialog";
    static constexpr std::string_view KEY_PROMPT_DIALOG = "PromptDialog";
    static constexpr std::string_view KEY_PUSH_DIALOG = "PushDialog";
    static constexpr std::string_view KEY_RESEARCH_CENTER_DIALOG = "ResearchCenterDialog";
    static constexpr std::string_view KEY_SCORING_DIALOG = "ScoringDialog";
    static constexpr std::string_view KEY_SETTING_DIALOG = "SettingDialog";
    static constexpr std::string_view KEY_TASK_REWARD_DIALOG = "TaskRewardDialog";
    static constexpr std::string_view KEY_THROW_ITEM_DIALOG = "ThrowItemDialog";
    static constexpr std::string_view KEY_TIP_DIALOG = "TipDialog";
    static constexpr std::string_view KEY_WEAK_TIP_DIALOG = "WeakTipDialog";

    // The first call builds the dialog and later calls return the same one, whether it is showing
    // or hidden. After `DismissWithDestroy` or `Release` the next call builds another, so ask
    // again rather than keep the reference.
    ApronDialog& GetApronDialog() { return Get<ApronDialog>(KEY_APRON_DIALOG); }
    BaseDialog& GetBaseDialog() { return Get<BaseDialog>(KEY_BASE_DIALOG); }
    BusinessOverviewDialog& GetBusinessOverviewDialog()
    {
        return Get<BusinessOverviewDialog>(KEY_BUSINESS_OVERVIEW_DIALOG);
    }
    ConstructionDialog& GetConstructionDialog() { return Get<ConstructionDialog>(KEY_CONSTRUCTION_DIALOG); }
    CosplayDialog& GetCosplayDialog() { return Get<CosplayDialog>(KEY_COSPLAY_DIALOG); }
    DailyTaskDialog& GetDailyTaskDialog() { return Get<DailyTaskDialog>(KEY_DAILY_TASK_DIALOG); }
    DebugADDialog& GetDebugADDialog() { return Get<DebugADDialog>(KEY_DEBUG_AD_DIALOG); }
    DebugDialog& GetDebugDialog() { return Get<DebugDialog>(KEY_DEBUG_DIALOG); }
    DinoInfoDialog& GetDinoInfoDialog() { return Get<DinoInfoDialog>(KEY_DINO_INFO_DIALOG); }
    DinoInteractionDialog& GetDinoInteractionDialog()
    {
        // Made the first sibling under the dialog parent, so it comes before the dialogs already
        // there. The order is set once, when it is built.
        return Get<DinoInteractionDialog>(KEY_DINO_INTERACTION_DIALOG, Layer::BelowDialogs);
    }
    DinoMapDialog& GetDinoMapDialog() { return Get<DinoMapDialog>(KEY_DINO_MAP_DIALOG); }
    DinoMergeDialog& GetDinoMergeDialog() { return Get<DinoMergeDialog>(KEY_DINO_MERGE_DIALOG); }
    /// Null while there is no park.
    DinoNestedDialog* GetDinoNestedDialog();
    DinoNestedStarDialog& GetDinoNestedStarDialog() { return Get<DinoNestedStarDialog>(KEY_DINO_NESTED_STAR_DIALOG); }
    DinoUpgradeDialog& GetDinoUpgradeDialog() { return Get<DinoUpgradeDialog>(KEY_DINO_UPGRADE_DIALOG); }
    DoubleCoinDialog& GetDoubleCoinDialog() { return Get<DoubleCoinDialog>(KEY_DOUBLE_COIN_DIALOG); }
    DoubleNPCDialog& GetDoubleNPCDialog() { return Get<DoubleNPCDialog>(KEY_DOUBLE_NPC_DIALOG); }
    EventItemDialog& GetEventItemDialog() { return Get<EventItemDialog>(KEY_EVENT_ITEM_DIALOG); }
    GainExtraCoinDialog& GetGainExtraCoinDialog() { return Get<GainExtraCoinDialog>(KEY_GAIN_EXTRA_COIN_DIALOG); }
    HaveNoMoneyDialog& GetHaveNoMoneyDialog() { return Get<HaveNoMoneyDialog>(KEY_HAVE_NO_MONEY_DIALOG); }
    IAPDialog& GetIAPDialog() { return Get<IAPDialog>(KEY_IAP_DIALOG); }
    LevelUpDialog& GetLevelUpDialog() { return Get<LevelUpDialog>(KEY_LEVEL_UP_DIALOG); }
    // Placed beside the dialog parent, under the same object, not among the dialogs.
    // `HideOtherDialogs` called by an ordinary dialog therefore leaves it on, as that reaches only
    // siblings. `LoadingDialog::Dismiss` destroys the dialog, so each round of loading gets a new
    // one from here.
    LoadingDialog& GetLoadingDialog() { return Get<LoadingDialog>(KEY_LOADING_DIALOG, Layer::AboveDialogs); }
    MainTaskDialog& GetMainTaskDialog() { return Get<MainTaskDialog>(KEY_MAIN_TASK_DIALOG); }
    ManagementCenterDialog& GetManagementCenterDialog()
    {
        return Get<ManagementCenterDialog>(KEY_MANAGEMENT_CENTER_DIALOG);
    }
    NPCDialog& GetNPCDialog() { return Get<NPCDialog>(KEY_NPC_DIALOG); }
    NPCTaskDialog& GetNPCTaskDialog() { return Get<NPCTaskDialog>(KEY_NPC_TASK_DIALOG); }
    NewDinoDialog& GetNewDinoDialog() { return Get<NewDinoDialog>(KEY_NEW_DINO_DIALOG); }
    NewNPCDialog& GetNewNPCDialog() { return Get<NewNPCDialog>(KEY_NEW_NPC_DIALOG); }
    NewSkinDialog& GetNewSkinDialog() { return Get<NewSkinDialog>(KEY_NEW_SKIN_DIALOG); }
    OneTimeGainGoodsDialog& GetOneTimeGainGoodsDialog()
    {
        return Get<OneTimeGainGoodsDialog>(KEY_ONE_TIME_GAIN_GOODS_DIALOG);
    }
    // Built without a parent, like the tip dialog, so it needs no object tagged as the dialog
    // parent and can open before a park exists.
    PromptDialog& GetPromptDialog() { return Get<PromptDialog>(KEY_PROMPT_DIALOG, Layer::SceneRoot); }
    PushDialog& GetPushDialog() { return Get<PushDialog>(KEY_PUSH_DIALOG); }
    ResearchCenterDialog& GetResearchCenterDialog() { return Get<ResearchCenterDialog>(KEY_RESEARCH_CENTER_DIALOG); }
    ScoringDialog& GetScoringDialog() { return Get<ScoringDialog>(KEY_SCORING_DIALOG); }
    SettingDialog& GetSettingDialog() { return Get<SettingDialog>(KEY_SETTING_DIALOG); }
    TaskRewardDialog& GetTaskRewardDialog() { return Get<TaskRewardDialog>(KEY_TASK_REWARD_DIALOG); }
    ThrowItemDialog& GetThrowItemDialog() { return Get<ThrowItemDialog>(KEY_THROW_ITEM_DIALOG); }
    TipDialog& GetTipDialog() { return Get<TipDialog>(KEY_TIP_DIALOG, Layer::SceneRoot); }
    // Above the dialogs like the loading one, so a toast isn't switched off when a dialog hides
    // its siblings. `ShowToast` goes through here.
    WeakTipDialog& GetWeakTipDialog() { return Get<WeakTipDialog>(KEY_WEAK_TIP_DIALOG, Layer::AboveDialogs); }

    // Whether one is held. These never build it.
    bool ApronDialogLoaded() const { return Find(KEY_APRON_DIALOG); }
    // True means built and not released, not that it is on the screen: a dialog closed with
    // `BaseDialog::Dismiss` is still held. For that ask `IsShowing`. Testing first lets a caller
    // skip a getter that would build the dialog only to close it.
    bool BaseDialogLoaded() const { return Find(KEY_BASE_DIALOG); }
    bool BusinessOverviewDialogLoaded() const { return Find(KEY_BUSINESS_OVERVIEW_DIALOG); }
    bool ConstructionDialogLoaded() const { return Find(KEY_CONSTRUCTION_DIALOG); }
    bool CosplayDialogLoaded() const { return Find(KEY_COSPLAY_DIALOG); }
    bool DailyTaskDialogLoaded() const { return Find(KEY_DAILY_TASK_DIALOG); }
    bool DebugADDialogLoaded() const { return Find(KEY_DEBUG_AD_DIALOG); }
    bool DebugDialogLoaded() const { return Find(KEY_DEBUG_DIALOG); }
    bool DinoInfoDialogLoaded() const { return Find(KEY_DINO_INFO_DIALOG); }
    bool DinoInteractionDialogLoaded() const { return Find(KEY_DINO_INTERACTION_DIALOG); }
    bool DinoMapDialogDoaded() const { return Find(KEY_DINO_MAP_DIALOG); }
    bool DinoMergeDialogLoaded() const { return Find(KEY_DINO_MERGE_DIALOG); }
    bool DinoNestedDialogLoaded() const { return Find(KEY_DINO_NESTED_DIALOG); }
    bool DinoNestedStarDialogLoaded() const { return Find(KEY_DINO_NESTED_STAR_DIALOG); }
    bool DinoUpgradeDialogLoaded() const { return Find(KEY_DINO_UPGRADE_DIALOG); }
    bool DoubleCoinDialogLoaded() const { return Find(KEY_DOUBLE_COIN_DIALOG); }
    bool DoubleNPCDialogLoaded() const { return Find(KEY_DOUBLE_NPC_DIALOG); }
    bool EventItemDialogLoaded() const { return Find(KEY_EVENT_ITEM_DIALOG); }
    bool GainExtraCoinDialogLoaded() const { return Find(KEY_GAIN_EXTRA_COIN_DIALOG); }
    bool HaveNoMoneyDialogLoaded() const { return Find(KEY_HAVE_NO_MONEY_DIALOG); }
    bool IAPDialogLoaded() const { return Find(KEY_IAP_DIALOG); }
    bool LevelUpDialogLoaded() const { return Find(KEY_LEVEL_UP_DIALOG); }
    // False as soon as a showing spinner is dismissed, as `isReleased` is set before the fade
    // begins.
    bool LoadingDialogLoaded() const { return Find(KEY_LOADING_DIALOG); }
    bool MainTaskDialogLoaded() const { return Find(KEY_MAIN_TASK_DIALOG); }
    bool ManagementCenterDialogLoaded() const { return Find(KEY_MANAGEMENT_CENTER_DIALOG); }
    bool NPCDialogLoaded() const { return Find(KEY_NPC_DIALOG); }
    bool NPCTaskDialogLoaded() const { return Find(KEY_NPC_TASK_DIALOG); }
    bool NewDinoDialogLoaded() const { return Find(KEY_NEW_DINO_DIALOG); }
    bool NewNPCDialogLoaded() const { return Find(KEY_NEW_NPC_DIALOG); }
    bool NewSkinDialogLoaded() const { return Find(KEY_NEW_SKIN_DIALOG); }
    bool OneTimeGainGoodsDialogLoaded() const { return Find(KEY_ONE_TIME_GAIN_GOODS_DIALOG); }
    bool PromptDialogLoaded() const { return Find(KEY_PROMPT_DIALOG); }
    bool PushDialogLoaded() const { return Find(KEY_PUSH_DIALOG); }
    bool ResearchCenterDialogLoaded() const { return Find(KEY_RESEARCH_CENTER_DIALOG); }
    bool ScoringDialogLoaded() const { return Find(KEY_SCORING_DIALOG); }
    bool SettingDialogLoaded() const { return Find(KEY_SETTING_DIALOG); }
    bool TaskRewardDialogLoaded() const { return Find(KEY_TASK_REWARD_DIALOG); }
    bool ThrowItemDialogLoaded() const { return Find(KEY_THROW_ITEM_DIALOG); }
    bool TipDialogLoaded() const { return Find(KEY_TIP_DIALOG); }
    bool WeakTipDialogLoaded() const { return Find(KEY_WEAK_TIP_DIALOG); }

    /// The canvas of the play screen's controls, also while it is hidden. Null while there is no park.
    engine::Object* MainUI();
    /// Does nothing while there is no park.
    void SetMainUIActive(bool active);

private:
    // Where a new dialog goes. `Dialogs` and `BelowDialogs` share the tagged parent, the latter as
    // its first child; `AboveDialogs` takes that parent's own parent; `SceneRoot` has none and so
    // is the one that can't fail for want of the tag.
    enum class Layer { Dialogs, BelowDialogs, AboveDialogs, SceneRoot };

    // `T` must be the class named by `key`, since the cast from `void*` checks nothing. `Create`
    // compares the name with the dialog it built, not with `T`: a pair such as
    // `Get<TipDialog>(KEY_PUSH_DIALOG)` would compile and give a wrong pointer.
    template <class T>
    T& Get(std::string_view key, Layer layer = Layer::Dialogs)
    {
        return *static_cast<T*>(Hold(key, layer));
    }

    /// The address of the whole dialog, of the class that `key` names. Callers thus need no class but the one they use.
    void* Hold(std::string_view key, Layer layer);
    // Null for a key that was never built, a dialog gone with its scene, and one already on its
    // way out.
    BaseDialog* Find(std::string_view key) const;
    // Call it only after `Find` gave null, or a second dialog of the key would exist and replace
    // the first in `held`.
    BaseDialog& Create(std::string_view key, Layer layer);
    // Null when nothing has the tag; a miss isn't remembered, so the next call searches again.
    engine::Object* FindDialogParent();
    // Null for `SceneRoot`. For the other layers a missing dialog parent throws
    // `engine::MissingReference`.
    engine::Object* ParentFor(Layer layer);

    engine::Ref<engine::Object> dialogParent;
    engine::Ref<engine::Object> mainUI;
    // The views are not copies, so keys must outlive the map; the constants above do. Entries
    // aren't erased: a dead one stays until `Create` overwrites it, and `Find` filters it
    // meanwhile.
    std::map<std::string_view, engine::Ref<BaseDialog>> held;
};

/// Short for `DialogManager::Instance()`.
inline DialogManager& Dialogs()
{
    return DialogManager::Instance();
}

/// Shows the text of that key as a toast.
void ShowToast(std::string_view key);
