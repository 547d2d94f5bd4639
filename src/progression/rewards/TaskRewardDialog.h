#pragma once

#include "economy/effects/CelebrationDialog.h"
#include "economy/effects/RewardPresenter.h"
#include "playscreen/hud/MoneyOnTheWay.h"

namespace KRGame {
class NPCModel;
}

/// A visitor's reward box: opened as it is, or made bigger by a video. It can only be left by taking one of the two.
class TaskRewardDialog : public CelebrationDialog {
public:
    /// Something that flies out of the box.
    struct Prize {
        engine::Ref<engine::ui::Image> icon;
        engine::Ref<engine::Object> light;
        engine::Ref<engine::ui::Text> label;
        engine::Tween spin;
    };

    engine::Ref<engine::Object> rewardBoxParent;
    engine::Ref<engine::Object> bigBox;
    engine::Ref<engine::Object> smallBox;
    engine::Ref<engine::ui::Button> adButton;
    engine::Ref<engine::ui::Button> normalButton;
    engine::Ref<RewardPresenter> rewardPresenter;
    Prize coin;
    Prize diamond;
    Prize fossil;

    TaskRewardDialog& SetInfo(std::shared_ptr<KRGame::NPCModel> npcModel);
    void Show() override;
    void Dismiss() override;

private:
    void OnCreate() override;
    void WatchVideo();
    void Claim(bool senior);
    void OpenBox(engine::Object& box, const std::vector<Prize*>& prizes);
    void RewardAnim(Prize& prize, engine::Vec2 point);
    void FlyRewardsToHud();

    std::shared_ptr<KRGame::NPCModel> visitor;
    bool isClaimed = false;
    double paidCoins = 0;
    double paidDiamonds = 0;
    /// Paid, and shown on the counters once they have flown there as the dialog closes.
    std::shared_ptr<MoneyOnTheWay> paidCoinsOnTheWay;
    std::shared_ptr<MoneyOnTheWay> paidDiamondsOnTheWay;
    /// Empty when none was paid.
    std::string paidFossilModel;
    engine::Tween rewardAnim;
};
