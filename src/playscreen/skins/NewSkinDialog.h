#pragma once

#include "economy/effects/CelebrationDialog.h"
#include "playscreen/player/CharacterManager.h"

class RewardPresenter;

/// Presents a skin that has just been unlocked. The shop is hidden meanwhile.
class NewSkinDialog : public CelebrationDialog {
public:
    engine::Ref<engine::Object> npcPedestal;
    engine::Ref<RewardPresenter> npcRewardPresenter;
    engine::Ref<engine::ui::Button> confirmButton;
    /// Runs once.
    engine::Action onDismiss;

    NewSkinDialog& SetInfo(KRGame::CharacterManager::SkinType skin);
    void Show() override;
    void Dismiss() override;

private:
    void OnCreate() override;

    engine::Ref<engine::Object> figure;
};
