/*
 * Runs a close-up from `CloseInOn`, which claims it and moves the camera, to `Dismiss`, which puts
 * everything back. The dialog opens by a timer in between. A shared flag links the two ends, so a
 * dialog shown without a close-up leaves the camera alone when dismissed.
 */
#include "playscreen/camera/CloseUpDialog.h"

#include "core/dialogs/DialogManager.h"
#include "core/hub/GameCenter.h"
#include "engine/base/Single.h"
#include "engine/render/Camera.h"
#include "playscreen/camera/CameraManager.h"

using namespace engine;
using KRGame::Hub;

namespace {

constexpr Vec3 CAMERA_OFFSET{0, 11.2f, -12.1f};
constexpr Seconds CAMERA_MOVE = 0.5s;

struct CloseUp {
    bool isRunning = false;
};

/// People and billboards would stand in the way.
void SetViewCleared(LayerMask layers, bool cleared)
{
    auto& cameras = Hub().CameraManager();
    Camera& camera = cameras.MainCamera();
    camera.SetCullingMask(cleared ? camera.CullingMask() & ~layers : camera.CullingMask() | layers);
    cameras.BillboardCamera().SetEnabled(!cleared);
}

} // namespace

bool CloseUpDialog::CloseInOn(Vec3 position, Action open, LayerMask hidden)
{
    // Claims the close-up and tests it in one step. It is released only in `Dismiss`, so `open`
    // has to lead to a shown dialog or the touch gate stays lowered.
    if (std::exchange(Single<CloseUp>().isRunning, true))
        return false;
    LowerTouchGate();
    Hub().CameraManager().MoveMainCameraToWorldPosition(position + CAMERA_OFFSET, CAMERA_MOVE);
    // Not the move's own completion, which another move would drop.
    After(Hub(), CAMERA_MOVE, std::move(open));
    SetViewCleared(hidden, true);
    return true;
}

void CloseUpDialog::Show()
{
    if (isShowing)
        return;
    HideOtherDialogs();
    Dialogs().SetMainUIActive(false);
    BaseDialog::Show();
}

void CloseUpDialog::Dismiss()
{
    if (!isShowing)
        return;
    RestoreOtherDialogs();
    Dialogs().SetMainUIActive(true);
    // Taking the flag here makes the gate go up once for each time it was lowered.
    if (std::exchange(Single<CloseUp>().isRunning, false)) {
        Hub().CameraManager().ResetMainCameraPositionAndRotation(CAMERA_MOVE);
        SetViewCleared(PEOPLE, false);
        RaiseTouchGate();
    }
    BaseDialog::Dismiss();
}
