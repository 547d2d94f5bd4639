#pragma once

#include "economy/effects/DinoPrizeDialog.h"
#include "economy/level/LevelManager.h"

#include <deque>

/// Hands out a new level's reward: plain on closing, or multiplied for a video.
class LevelUpDialog : public DinoPrizeDialog {
public:
    /// The pieces of the coin reward, or of the diamond reward.
    struct MoneyReward {
        engine::Ref<RewardPresenter> presenter;
        engine::Ref<engine::ui::Text> count;
        engine::Ref<engine::ui::Button> button;
        engine::Ref<engine::ui::Text> buttonText;
        engine::Ref<engine::Object> adIcon;
    };

    engine::Ref<engine::ui::Text> levelLabel;
    engine::Ref<engine::Object> level;
    MoneyReward coinReward;
    MoneyReward diamondReward;
    engine::Ref<engine::Object> guiderHand;

    /// Shows the row's reward now, or after those that are still to be claimed. The row must stay where it is.
    void Offer(const LevelInfoModel& levelInfoModel);
    LevelUpDialog& SetInfo(const LevelInfoModel& levelInfoModel);
    void Show() override;
    void Dismiss() override;

private:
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
