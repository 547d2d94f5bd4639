/*
 * Runs the overlay of the merge game and animates the hand that demonstrates a drag. Show puts the
 * other dialogs away and Dismiss brings them back, each guarded so that the two stay paired. The
 * hand starts hidden and appears when ShowDrag is called, which takes world points and converts
 * them to the hand's own parent space.
 */
#include "dinos/merging/DinoMergeDialog.h"

#include "core/Tags.h"
#include "core/kit/Kit.h"
#include "engine/render/Camera.h"

void DinoMergeDialog::Show()
{
    if (isShowing)
        return;
    BaseDialog::Show();
    HideHand();
    HideOtherDialogs();
}

void DinoMergeDialog::Dismiss()
{
    if (!isShowing)
        return;
    RestoreOtherDialogs();
    HideHand();
    BaseDialog::Dismiss();
}

void DinoMergeDialog::SetCloseButtonListener(engine::Action call)
{
    // An empty action leaves the present listener in place.
    if (!call)
        return;
    closeButton->onClick.Clear();
    OnTap(*closeButton, [this, call = std::move(call)] {
        // The dialog closes first, so the other dialogs are back by the time the action runs.
        Dismiss();
        call();
    });
}

void DinoMergeDialog::ShowDrag(engine::Vec3 from, engine::Vec3 to)
{
    // The hand starts enlarged, shrinks to 1 as if it took hold, moves, and grows again as it lets
    // go: 0.2 + 1 + 0.3 = 1.5 seconds.
    constexpr float LIFTED = 1.2f;
    auto& hand = guiderHand->SetActive(true).SetLocalPosition(HandPositionOver(from)).SetLocalScale(LIFTED);
    // A sequence still running would pull the same hand in two directions.
    guiderAnim.Kill();
    guiderAnim = engine::Sequence(*this)
                     .Append(engine::ScaleTo(hand, 1, 0.2s))
                     .Append(engine::LocalMoveTo(hand, HandPositionOver(to), 1s))
                     .Append(engine::ScaleTo(hand, LIFTED, 0.3s));
}

void DinoMergeDialog::HideHand()
{
    guiderAnim.Kill();
    guiderHand->SetActive(false);
}

engine::Vec3 DinoMergeDialog::HandPositionOver(engine::Vec3 worldPoint) const
{
    // The point lies in the park and the hand on a canvas, so the way leads from world to screen
    // pixel, from pixel to the canvas's world, and from there to the local space of the hand's
    // parent.
    const engine::Vec2 pixel = engine::Camera::Main()->WorldToScreen(worldPoint);
    const auto& screen = guiderHand->GetInParent<engine::ui::Canvas>()->Root();
    return guiderHand->Parent()->InverseTransformPoint(screen.ToWorld(pixel));
}

namespace {

void BuildDialog(engine::Object& root)
{
    using namespace kit;
    auto& dialog = root.Add<DinoMergeDialog>();
    auto& body = BareFrame(root, Key("dino_merge"), engine::CLEAR).AttachTo(dialog);
    Label(Panel(body, "Hint", Bottom(0, 40, 640, 96), Surface::Dark), "Text", Fill({20, 8}), Key("merge_drag_hint"),
          OUTLINED.Sized(28));
    dialog.closeButton->Self().SetActive(true);
    auto& hand = Group(body, "GuiderHand", At(0, 0, 0, 0));
    hand.Self().SetTag(Tags::PointingHand);
    Icon(hand, "Hand", At(11, -54, 120, 120), "Hand");
    dialog.guiderHand = hand.Self();
}

const engine::Template DIALOG("DinoMergeDialog", BuildDialog);

} // namespace
