/*
 * Moves the camera close to a pickup, opens a dialog there, and puts everything back when the
 * dialog is dismissed. CloseInOn starts the move and delays the opening until the camera has
 * arrived; Show and Dismiss hide and restore the rest of the interface. One shared flag tells
 * whether a close-up is running, so that only one can run at a time.
 */
#include "economy/pickups/PickupDialog.h"

#include "core/dialogs/DialogManager.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "engine/base/Single.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "playscreen/camera/CameraManager.h"
#include "playscreen/player/CharacterManager.h"

using namespace engine;
using KRGame::Hub;

namespace {

constexpr Vec3 CAMERA_OFFSET{0, 11.2f, -12.1f};
constexpr Seconds CAMERA_MOVE = 0.5s;

struct CloseUp {
    bool isRunning = false;
};

/// People and billboards would stand in the way.
void SetViewCleared(bool cleared)
{
    constexpr LayerMask PEOPLE = MaskOf(Layers::Player) | MaskOf(Layers::NPC);
    auto& cameras = Hub().CameraManager();
    Camera& camera = cameras.MainCamera();
    // Leaves the other layers as they are. Restoring switches both people layers on, whatever they
    // were before.
    camera.SetCullingMask(cleared ? camera.CullingMask() & ~PEOPLE : camera.CullingMask() | PEOPLE);
    cameras.BillboardCamera().SetEnabled(!cleared);
}

} // namespace

void PickupDialog::CloseInOn(Vec3 position, Action open)
{
    // Sets the flag and tests its old value in one step. A second call during a close-up is
    // dropped along with its action. Only Dismiss clears the flag, so the action must lead to a
    // dialog of this class being shown.
    if (std::exchange(Single<CloseUp>().isRunning, true))
        return;
    LowerTouchGate();
    Hub().CameraManager().MoveMainCameraToWorldPosition(position + CAMERA_OFFSET, CAMERA_MOVE);
    // Not the move's own completion, which another move would drop.
    After(Hub(), CAMERA_MOVE, std::move(open));
    SetViewCleared(true);
}

void PickupDialog::Show()
{
    // Keeps a repeated call from hiding the other dialogs twice for a single restore.
    if (isShowing)
        return;
    HideOtherDialogs();
    Dialogs().SetMainUIActive(false);
    BaseDialog::Show();
}

void PickupDialog::Dismiss()
{
    if (!isShowing)
        return;
    RestoreOtherDialogs();
    Dialogs().SetMainUIActive(true);
    // A dialog that was shown without a close-up skips this, since it moved no camera and lowered
    // no touch gate. Clearing the flag lets the next close-up start.
    if (std::exchange(Single<CloseUp>().isRunning, false)) {
        Hub().CameraManager().ResetMainCameraPositionAndRotation(CAMERA_MOVE);
        SetViewCleared(false);
        RaiseTouchGate();
    }
    BaseDialog::Dismiss();
}

void MakePickupZone(Object& object, float radius)
{
    // The centre is raised by 0.6, so the sphere surrounds the thing rather than its foot.
    object.SetLayer(Layers::Pickup).Add<SphereCollider>(radius, Vec3{0, 0.6f, 0}).SetTrigger();
}

Object& AddPickupGlitter(Object& parent)
{
    Object& glitter = parent.AddChild("Glitter", {0, 0.8f, 0}).SetLayer(Layers::Effect);
    glitter.Add<ParticleSystem>(ParticleSettings{.sprite = LoadSprite("Effects/Sparkle"),
                                                 .loop = true,
                                                 .ratePerSecond = 5,
                                                 .area = {1.1f, 0.5f, 1.1f},
                                                 .cone = 10,
                                                 .speed = 1,
                                                 .size = {0.4f, 0.8f},
                                                 .colors = {kit::Palette::COIN, WHITE}});
    return glitter;
}

bool IsAvatarOutOfCostume()
{
    return Hub().CharacterManager().CurrentCharacterStatus() == KRGame::CharacterManager::CharacterStatus::Normal;
}
