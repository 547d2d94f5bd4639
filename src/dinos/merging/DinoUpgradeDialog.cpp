/*
 * Plays a dinosaur's new level as one timed sequence: the old look charges up, bursts into the new
 * one, and the gains count up. SetInfo has to come before Show, since it fills in the figures and
 * puts both models on the pedestal. Show hides the pieces, then adds steps to the shared showAnim,
 * where each step has an absolute time, so moving one does not move those after it. Dismiss stops
 * the sequence and gives back the touch gate and the other dialogs.
 */
#include "dinos/merging/DinoUpgradeDialog.h"

#include "core/helpers/KrHelper.h"
#include "core/sound/SEPlayer.h"
#include "dinos/actor/Burst.h"
#include "dinos/actor/DinoLevelIconPresenter.h"
#include "dinos/actor/DinoRendererPresenter.h"
#include "economy/effects/DinoPrizeDialog.h"

using engine::Ease;
using engine::ScaleTo;

namespace {

constexpr float SHOW_SPEED = 0.4f;
constexpr engine::Vec3 PEDESTAL_ANGLES{-106, 0, -21};
constexpr float STAMP_SCALE = 5;
/// After the new look comes out.
constexpr auto GROWL_DELAY = 1s;

} // namespace

// Leaves the new label at its final value. CountUp later takes it back to the old one.
void DinoUpgradeDialog::Gain::Set(double before, double after)
{
    oldCount = before;
    newCount = after;
    oldText->SetText(KRGame::KrHelper::DisplayCoin(before));
    ShowProgress(1);
}

void DinoUpgradeDialog::Gain::ShowProgress(float share) const
{
    // From 100 to 150, a share of 0.5 gives 125 to format.
    newText->SetText(KRGame::KrHelper::DisplayCoin(std::lerp(oldCount, newCount, share)));
}

DinoUpgradeDialog& DinoUpgradeDialog::SetInfo(const KRGame::DinoPtr& dino, const std::string& oldMesh,
                                              const std::vector<std::string>& oldMaterials)
{
    const auto* before = dino ? dino->PreviousLevelModel() : nullptr;
    // Without a dinosaur or a level below its own there is nothing to compare. On a new dialog
    // newDino then stays empty, and Show does nothing.
    if (!before)
        return *this;
    const auto& after = *dino->CurrentLevelModel();
    oldIcon->SetLevel(before->Level);
    newIcon->SetLevel(after.Level);
    gains[0].Set(before->VisitPrice, after.VisitPrice);
    gains[1].Set(before->Damage, after.Damage);
    gains[2].Set(before->HealthPoint, after.HealthPoint);

    // The old model is renamed below, so a second call would not replace it. It has to be removed
    // here.
    engine::Destroy(oldDino.Get());
    // Under another name, the second model does not replace it. Only the new one growls, once it is seen.
    oldDino = DinoPrizeDialog::StandOnPedestal(*dinoPedestal, *dino->metadata, before->Level).SetName("OldDino");
    // The look comes from the caller, so the model appears as it did before the level changed.
    oldDino->Require<DinoRendererPresenter>().RefreshMeshAndMaterailsAsync(oldMesh, oldMaterials);
    newDino = DinoPrizeDialog::StandOnPedestal(*dinoPedestal, *dino->metadata, after.Level);
    return *this;
}

void DinoUpgradeDialog::Show()
{
    // HideAllPieces and the sequence both dereference newDino, so it must exist by now.
    if (isShowing || !newDino)
        return;
    LowerTouchGate();
    HideOtherDialogs();
    BaseDialog::Show();
    // Must run before the tweens are added, as they start from these hidden states.
    HideAllPieces();

    showAnim.Kill();
    showAnim = engine::Sequence(*this).SetTimeScale(SHOW_SPEED);
    showAnim.Insert(0s, ScaleTo(title->Self(), 1, 0.1s))
        .Insert(0s, ScaleTo(*dinoPedestal, CelebrationDialog::PEDESTAL_SCALE, 0.5s).SetEase(Ease::OutExpo))
        .Insert(
            0s,
            engine::LocalRotateTo(*dinoPedestal, {0, 0, 360}, 0.5s, engine::Turn::LocalAxisAdd).SetEase(Ease::OutExpo))
        .Insert(0.4s, ScaleTo(oldIcon->Self(), 1, 0.2s));
    InsertTransformation();
    InsertGains();
    showAnim.Insert(1.8s, ScaleTo(closeButton->Self(), 1, 0.1s));
}

void DinoUpgradeDialog::HideAllPieces()
{
    for (auto* piece : {&title->Self(), dinoPedestal.Get(), &oldIcon->Self(), infoGroup.Get(), &closeButton->Self()})
        piece->SetLocalScale(0);
    dinoPedestal->SetLocalEulerAngles(PEDESTAL_ANGLES);
    newDino->SetActive(false);
    levelLight->SetActive(false);
    // The new icon starts transparent and at five times its size, then shrinks to 1 as it fades
    // in, like a stamp coming down on the old one.
    newIcon->icon->SetAlpha(0);
    newIcon->Self().SetLocalScale(STAMP_SCALE);
    for (const Gain& gain : gains) {
        gain.arrow->SetLocalScale(0);
        gain.newText->Self().SetActive(false);
    }
}

void DinoUpgradeDialog::InsertTransformation()
{
    const auto charge = [this] {
        PlaySound("DinoUpgradeLight");
        particle1->Play();
    };
    const auto burst = [this] {
        particle1->Stop();
        oldDino->SetActive(false);
        newDino->SetActive(true);
        PlaySound("DinoUpgradeFirst");
        particle2->Play();
        // This delay runs outside the sequence, so SHOW_SPEED does not stretch it. The model may
        // be gone when it ends, hence the check.
        engine::After(*this, GROWL_DELAY, [this] {
            if (newDino)
                newDino->Require<DinoRendererPresenter>().GrowlCloseUp();
        });
    };
    // The shake lasts from 0.6s to 1.1s, so it ends just as the burst swaps the models. The two
    // times have to change together.
    showAnim.InsertCallback(0.6s, charge)
        .Insert(0.6s, engine::ShakePosition(*dinoPedestal, 0.5s, engine::Vec3(2), 5))
        .InsertCallback(1.1s, burst)
        .Insert(1.1s, engine::PunchScale(*newDino, engine::Vec3(1.2f), 0.1s))
        .Insert(1.1s, engine::FadeTo(*newIcon->icon, 1, 0.1s))
        .Insert(1.1s, ScaleTo(newIcon->Self(), 1, 0.1s))
        .InsertCallback(1.2s, [this] {
            // The new icon has landed by now, 0.1s after 1.1s, so the old one beneath it can go.
            oldIcon->Self().SetActive(false);
            levelLight->SetActive(true);
        });
}

void DinoUpgradeDialog::InsertGains()
{
    // The group is full size at 1.3s, when the arrows begin to grow, and these are done at 1.4s,
    // when the counting starts.
    showAnim.Insert(1.2s, ScaleTo(*infoGroup, 1, 0.1s));
    for (const Gain& gain : gains)
        showAnim.Insert(1.3s, ScaleTo(*gain.arrow, 1, 0.1s));
    showAnim.InsertCallback(1.4s, [this] { CountUp(); });
}

void DinoUpgradeDialog::CountUp()
{
    for (const Gain& gain : gains) {
        gain.newText->Self().SetActive(true);
        gain.ShowProgress(0);
        // Capturing by reference is sound because gain is an element of the member array and not a
        // copy local to the loop. The tween is tied to this dialog.
        engine::TweenFloat(*this, 0, 1, 0.4s, [&gain](float share) { gain.ShowProgress(share); }).SetEase(Ease::Linear);
    }
}

void DinoUpgradeDialog::Dismiss()
{
    // A dialog that is not up must not raise a touch gate it has not lowered.
    if (!isShowing)
        return;
    RaiseTouchGate();
    showAnim.Kill();
    RestoreOtherDialogs();
    DismissWithDestroy();
}

namespace {

using namespace kit;

DinoUpgradeDialog::Gain AddGain(Parent column, std::string_view icon)
{
    auto& row = Panel(column, icon, Tall(76));
    Icon(row, "Icon", Left(18, 2, 56, 56), icon);
    // The two counts keep their zero defaults until SetInfo calls Set.
    return {.oldText = Label(row, "Old", At(-80, 2, 150, 56), "", HEADING),
            .arrow = Icon(row, "Arrow", At(30, 2, 48, 48), "ArrowRight").Self(),
            .newText = Label(row, "New", At(140, 2, 150, 56), "", HEADING.Colored(Palette::GAIN))};
}

void BuildDialog(engine::Object& root)
{
    auto& dialog = root.Add<DinoUpgradeDialog>();
    auto& body = BareFrame(root, Key("dino_level_up"), Palette::DIMMING.WithAlpha(0.85f)).AttachTo(dialog);
    dialog.closeButton->Self().SetActive(true);

    // Both level icons share this place, so that the new one lands exactly on the old.
    const Place badge = At(0, 340, 130, 130);
    dialog.levelLight = LightBurst(body, At(0, 340, 300, 300)).Self();
    dialog.dinoPedestal = CelebrationDialog::BuildPedestal(body.Self(), -60);
    // The stage scale goes on the parent, because Show animates the pedestal's own scale from 0.
    dialog.dinoPedestal->Parent()->SetLocalScale(DinoPrizeDialog::DINO_STAGE_SCALE);
    dialog.oldIcon = AddLevelIcon(body, badge);
    dialog.newIcon = AddLevelIcon(body, badge);

    auto& effects = Group(body, "Effects", At(0, 30, 0, 0)).Self();
    dialog.particle1 = AddBurst(effects, "Charge", "Sparkle", {engine::WHITE, Palette::DIAMOND}, 0, 170);
    // Loops for as long as the charge lasts. The burst callback stops it.
    dialog.particle1->settings.loop = true;
    dialog.particle1->settings.ratePerSecond = 40;
    dialog.particle2 = AddBurst(effects, "Burst", "Star", {Palette::COIN, engine::WHITE}, 36, 300);
    dialog.particle2->settings.size = {30, 70};

    auto& rows = Column(body, "InfoGroup", At(0, -330, 500, 252), 12);
    dialog.infoGroup = rows.Self();
    // The order must match the indices in SetInfo: visit price, damage, health.
    dialog.gains = {AddGain(rows, "Coin"), AddGain(rows, "Attack"), AddGain(rows, "Heart")};
}

const engine::Template DIALOG("DinoUpgradeDialog", BuildDialog);

} // namespace
