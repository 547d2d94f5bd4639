#pragma once

#include "economy/effects/CelebrationDialog.h"
#include "economy/effects/RewardPresenter.h"
#include "economy/effects/SlidingRewardBarPresenter.h"

namespace KRGame {
struct DinoMetadataModel;
}

/// A celebration whose prize can be a dinosaur, and can be multiplied on the sliding bar for a video.
class DinoPrizeDialog : public CelebrationDialog {
public:
    using Bar = PlayRoom::Dialog::SlidingRewardBarPresenter;

    /// Enlarges a pedestal together with its dinosaur.
    static constexpr float DINO_STAGE_SCALE = 1.3f;

    engine::Ref<engine::Object> dinoPedestal;
    engine::Ref<engine::Object> newDinoTip;
    engine::Ref<RewardPresenter> dinoRewardPresenter;
    engine::Ref<engine::ui::Button> dinoRewardButton;
    engine::Ref<Bar> slidingRewardBarPresenter;
    /// Closes the dialog after a multiplied prize.
    engine::Ref<engine::ui::Button> claimButton;
    engine::Ref<engine::ui::Text> numberText;

    /// For a template: all of the above.
    void BuildDinoPrize(engine::Object& body, std::string_view tipKey);
    /// Replaces the dinosaur on a pedestal by one of that species and level, which growls after a moment.
    static engine::Object& PutOnPedestal(engine::Object& pedestal, const KRGame::DinoMetadataModel& species,
                                         int level = 1);
    /// Likewise, but it keeps quiet.
    static engine::Object& StandOnPedestal(engine::Object& pedestal, const KRGame::DinoMetadataModel& species,
                                           int level);

protected:
    void ResetDinoPrize();
    /// `onRewarded` runs before the multiplied dinosaurs are granted.
    void OfferDino(const KRGame::DinoMetadataModel& species, std::string refer, engine::Action onRewarded = {},
                   engine::Action onDisplayed = {});
    void AppendDinoReveal();
    void AppendBar();
    /// Holds the cursor while a video plays, and lets it go on unless that was watched to its end.
    void WatchVideoForZone(std::string refer, std::function<void(Bar::RewardType)> onRewarded,
                           engine::Action onDisplayed = {});
    /// What pops in after the title, if anything.
    virtual engine::Object* Badge() { return nullptr; }
    /// The bar's centre has turned the prize into a rare species.
    virtual void OnPrizeReplaced(const KRGame::DinoMetadataModel& /*species*/) {}

private:
    void RevealMultiplied();
    void GrantMultiplied(const KRGame::DinoMetadataModel& species, Bar::RewardType zone);
};
