#pragma once

#include "economy/effects/DinoPrizeDialog.h"
#include "economy/level/LevelManager.h"

#include <deque>

/// Hands out a new level's reward: plain on closing, or multiplied for a video.
class LevelUpDialog : public DinoPrizeDialog {
public:
    engine::Ref<engine::ui::Text> levelLabel;
    engine::Ref<engine::Object> level;
    // The coin reward, the diamond reward, and what the dinosaur reward adds to its prize.
    engine::Ref<engine::Object> coinRewardGroup;
    engine::Ref<RewardPresenter> coinRewardPresenter;
    engine::Ref<engine::ui::Text> coinCount;
    engine::Ref<engine::ui::Button> coinRewardButton;
    engine::Ref<engine::ui::Text> coinRewardButtonText;
    engine::Ref<engine::Object> coinRewardButtonAdIcon;
    engine::Ref<engine::Object> diamondRewardGroup;
    engine::Ref<RewardPresenter> diamondRewardPresenter;
    engine::Ref<engine::ui::Text> diamondCount;
    engine::Ref<engine::ui::Button> diamondRewardButton;
    engine::Ref<engine::ui::Text> diamondRewardButtonText;
    engine::Ref<engine::Object> diamondRewardButtonAdIcon;
    engine::Ref<engine::Object> dinoRewardGroup;
    engine::Ref<engine::Object> dinoRewardButtonAdIcon;
    engine::Ref<engine::Object> guiderHand;

    /// Shows the row's reward now, or after those that are still to be claimed. The row must stay where it is.
    void Offer(const LevelInfoModel& levelInfoModel);
    LevelUpDialog& SetInfo(const LevelInfoModel& levelInfoModel);
    LevelUpDialog& SetLevel(int newLevel);
    /// The plain amount, and on the reward button the amount times `rate`.
    LevelUpDialog& SetCoinCount(double amount, int rate);
    LevelUpDialog& SetDiamondCount(double amount, int rate);
    void Show() override;
    void Dismiss() override;

private:
    /// The pieces of the coin reward, or of the diamond reward.
    struct MoneyReward {
        engine::Ref<RewardPresenter> presenter;
        engine::Ref<engine::ui::Button> button;
        engine::Ref<engine::Object> adIcon;
        /// Writes the plain and the multiplied amount.
        LevelUpDialog& (LevelUpDialog::*setCount)(double, int);
    };

    engine::Object* Badge() override { return level; }
    void SetMoney(const MoneyReward& reward, double amount, bool isFree, const char* refer,
                  std::function<void(double)> pay);
    void SetDino(const std::string& dinoID);
    void ShowNext();

    std::deque<const LevelInfoModel*> waiting;
    /// The reward that is on show; null for none.
    engine::Ref<RewardPresenter> shownReward;
    /// Pays the plain reward. It is emptied by any payout, so that there is only one.
    engine::Action plainReward;
    engine::Scope zoneListener;
    engine::Tween guiderHandAnim;
};
