/*
 * Spins the image without end while the dialog shows, and destroys the dialog on dismissal.
 */
#include "core/dialogs/LoadingDialog.h"

namespace {

constexpr engine::Vec3 CLOCKWISE_TURN{0, 0, -360};
constexpr auto TURN_TIME = 1s;

} // namespace

void LoadingDialog::Show()
{
    // A second call would start another endless turn.
    if (isShowing)
        return;
    anim = engine::LocalRotateTo(loadingImage->Self(), CLOCKWISE_TURN, TURN_TIME, engine::Turn::Whole)
               .SetLoops(engine::ENDLESS);
    BaseDialog::Show();
}

void LoadingDialog::Dismiss()
{
    if (!isShowing)
        return;
    anim.Kill();
    DismissWithDestroy();
}
