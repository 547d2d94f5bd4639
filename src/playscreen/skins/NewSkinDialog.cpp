/*
 * Presents an unlocked skin on a pedestal. SetInfo puts the figure there, Show hides the other
 * dialogs and starts the animations, and the confirm button leads to Dismiss, which brings the
 * others back, runs onDismiss and destroys the dialog.
 */
#include "playscreen/skins/NewSkinDialog.h"

#include "core/kit/Kit.h"
#include "economy/effects/RewardPresenter.h"
#include "playscreen/skins/SkinFigure.h"

namespace {

constexpr float FIGURE_SCALE = 2.71f;
constexpr float STAGE_ZOOM = 1.6f;

void BuildNewSkinDialog(engine::Object& root)
{
    using namespace kit;
    auto& dialog = root.Add<NewSkinDialog>();
    auto& reward = RewardPresenter::Build(dialog.BuildFrame("new_skin").Self(), "Reward", 40);
    dialog.npcRewardPresenter = reward;
    dialog.npcPedestal = NewSkinDialog::BuildPedestal(reward.Self(), -150);
    // Scaling the parent enlarges the pedestal together with the figure that SetInfo later puts on
    // it.
    dialog.npcPedestal->Parent()->SetLocalScale(STAGE_ZOOM);
    reward.adButton = Group(reward, "Confirm", At(0, -420, 380, 108)).Self();
    dialog.confirmButton = Button(reward.adButton, "ConfirmButton", Fill(), Tone::Confirm, Key("claim"));
}

const engine::Template NEW_SKIN_DIALOG("NewSkinDialog", BuildNewSkinDialog);

} // namespace

void NewSkinDialog::OnCreate()
{
    CelebrationDialog::OnCreate();
    OnTap(*confirmButton, [this] { Dismiss(); });
}

NewSkinDialog& NewSkinDialog::SetInfo(KRGame::CharacterManager::SkinType skin)
{
    // Without this a second call would leave two figures on the pedestal.
    engine::Destroy(figure);
    figure = InstantiateSkinFigure(*npcPedestal, skin, true);
    StandOn(*figure, FIGURE_SCALE * PEDESTAL_SCALE);
    return *this;
}

void NewSkinDialog::Show()
{
    if (isShowing)
        return;
    HideOtherDialogs();
    Self().SetActive(true);
    BeginPopIn();
    AppendPedestalRise(*npcPedestal);
    npcRewardPresenter->AttachAnim(show);
    npcRewardPresenter->PlayLightRotationAnim();
}

void NewSkinDialog::Dismiss()
{
    if (!isShowing)
        return;
    RestoreOtherDialogs();
    // The member is emptied before the action runs, so an action that leads back here, or a later
    // call, cannot run it again.
    if (const engine::Action action = std::exchange(onDismiss, {}))
        action();
    DismissWithDestroy();
}
