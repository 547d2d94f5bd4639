/*
 * Moves the main camera, tweens its field of view and turns registered objects parallel to the
 * screen. The pose moves all go through `BeginMove`, which keeps one running at a time and settles
 * whose callback runs. The field of view has a tween of its own and a remembered value, which a
 * reset of the pose brings back. A refresh started in `Awake` turns the registered objects every
 * late frame.
 */
#include "playscreen/camera/CameraManager.h"

#include "core/catalogues/AssetManager.h"

namespace KRGame {

using engine::Action;
using engine::Seconds;

void CameraManager::Awake()
{
    consAndNestCameraMoveInfoDict = AssetManager::LoadCameraMoveInfoDict();
    // Stopped before it is replaced, so a repeated `Awake` leaves one refresh running.
    faceToCameraStream.Stop();
    faceToCameraStream = engine::EveryLateFrame(*this, [this] { RefreshFaceToCamera(); });
}

engine::Camera& CameraManager::MainCamera()
{
    if (!mainCamera)
        mainCamera = engine::Camera::Main();
    return *mainCamera;
}

engine::Camera& CameraManager::BillboardCamera()
{
    // Found by position: the main camera's first child must be this one, and the second the UI
    // camera.
    return MainCamera().Self().Child(0).Require<engine::Camera>();
}

engine::Camera& CameraManager::UICamera()
{
    return MainCamera().Self().Child(1).Require<engine::Camera>();
}

void CameraManager::SetFieldOfView(float degrees)
{
    MainCamera().SetFieldOfView(degrees);
    BillboardCamera().SetFieldOfView(degrees);
}

// A move ends in one of two ways: it completes, or a newer one kills it and its interruption runs.
void CameraManager::BeginMove(engine::Tween move, Action completion, Action interruption)
{
    mainCameraMove.Kill();
    mainCameraMove = move.OnComplete([this, completion = std::move(completion)] {
        // Cleared before the completion runs, since that may begin another move. The finished move
        // must not count as interrupted then, nor may the new move's interruption be wiped
        // afterwards.
        onMoveInterrupted = {};
        if (completion)
            completion();
    });
    // The new interruption is stored before the old one is called, so an old one that begins yet
    // another move finds the state complete.
    if (const Action interrupted = std::exchange(onMoveInterrupted, std::move(interruption)))
        interrupted();
}

void CameraManager::MoveMainCameraToWorldPosition(engine::Vec3 position, Seconds duration, Action completion,
                                                  Action interruption)
{
    SetFieldOfView(DEFAULT_FIELD_OF_VIEW);
    isMainCameraInOriginalState = false;
    BeginMove(engine::MoveTo(MainCamera().Self(), position, duration), std::move(completion), std::move(interruption));
}

void CameraManager::MoveMainCameraToWorldPositionWithLocalRotate(engine::Vec3 position, engine::Vec3 localAngles,
                                                                 Seconds duration, Action completion)
{
    MainCamera().SetFieldOfView(DEFAULT_FIELD_OF_VIEW);
    isMainCameraInOriginalState = false;
    engine::Object& camera = MainCamera().Self();
    BeginMove(engine::Sequence(camera)
                  .Append(engine::MoveTo(camera, position, duration))
                  .Join(engine::LocalRotateTo(camera, localAngles, duration)),
              std::move(completion));
}

void CameraManager::MoveMainCameraToConsOrNest(const std::string& id, Seconds duration, Action completion)
{
    // Without a pose the running move goes on, and `completion` is dropped without being called.
    if (const auto* pose = consAndNestCameraMoveInfoDict ? consAndNestCameraMoveInfoDict->Find(id) : nullptr)
        MoveMainCameraToWorldPositionWithLocalRotate(pose->Position, pose->Rotation, duration, std::move(completion));
}

void CameraManager::ResetMainCameraPositionAndRotation(Seconds duration, Action completion)
{
    // Moves to a place set the default of 50. After `DOMainCameraFieldOfView` with 60, a move
    // shows 50 and this brings back 60, at once and not over `duration`.
    SetFieldOfView(mainCameraCurrentFieldOfView);
    engine::Object& camera = MainCamera().Self();
    // The flag turns true on arrival only, so a reset that is cut short does not set it.
    const auto arrive = [this, completion = std::move(completion)] {
        isMainCameraInOriginalState = true;
        if (completion)
            completion();
    };
    if (duration > 0s) {
        BeginMove(engine::Sequence(camera)
                      .Append(engine::LocalMoveTo(camera, DEFAULT_POSITION, duration))
                      .Join(engine::LocalRotateTo(camera, DEFAULT_ANGLES, duration)),
                  arrive);
        return;
    }
    camera.SetLocalPosition(DEFAULT_POSITION).SetLocalEulerAngles(DEFAULT_ANGLES);
    // Even a reset without duration goes through here: it kills the running move, which would pull
    // the camera away again, and runs its interruption before `arrive`.
    BeginMove({}, {});
    arrive();
}

void CameraManager::DOMainCameraFieldOfView(float fieldOfView, Seconds duration, Action completion)
{
    mainCameraFieldOfViewSeq.Kill();
    // The goal is remembered at the start, so a pose reset during the tween already uses it.
    mainCameraCurrentFieldOfView = fieldOfView;
    mainCameraFieldOfViewSeq = engine::Sequence(MainCamera())
                                   .Append(engine::FieldOfViewTo(MainCamera(), fieldOfView, duration))
                                   .Join(engine::FieldOfViewTo(BillboardCamera(), fieldOfView, duration));
    if (completion)
        mainCameraFieldOfViewSeq.OnComplete(std::move(completion));
}

void CameraManager::ResetMainCameraFieldOfView(Seconds duration, Action completion)
{
    DOMainCameraFieldOfView(DEFAULT_FIELD_OF_VIEW, duration, std::move(completion));
}

void CameraManager::RemoveFaceToCameraTransform(engine::Object& object)
{
    // Takes out the first match only. Adding does not look for duplicates, so an object added
    // twice must be removed twice.
    const auto found = std::ranges::find(faceTOCameraList, &object, &engine::Ref<engine::Object>::Get);
    if (found != faceTOCameraList.end())
        faceTOCameraList.erase(found);
}

void CameraManager::RefreshFaceToCamera()
{
    // Asked directly, because `MainCamera` throws when there is none, and this runs every frame.
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera)
        return;
    // One rotation serves all: objects take the camera's direction rather than turning towards its
    // position.
    const engine::Quat facing = engine::LookRotation(camera->Self().Forward());
    for (const auto& object : faceTOCameraList) {
        if (object && object->IsActive())
            object->SetRotation(facing);
    }
}

} // namespace KRGame
