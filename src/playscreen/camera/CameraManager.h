#pragma once

#include "core/MarkSizes.h"
#include "engine/render/Camera.h"
#include "engine/time/Timer.h"
#include "engine/tween/Tween.h"
#include "playscreen/camera/PositionAndRotationInfoList.h"

namespace KRGame {

/// The three cameras and the main one's moves.
class CameraManager : public engine::Owner {
public:
    /// In the avatar's space: 55 away, looking down at it by 40 degrees.
    static constexpr engine::Vec3 DEFAULT_POSITION{0, 35.35332f, -42.13244f};
    static constexpr engine::Vec3 DEFAULT_ANGLES{MarkSizes::VIEW_PITCH, 0, 0};
    static constexpr float DEFAULT_FIELD_OF_VIEW = 50;

    void Awake();
    void RebornNeeded() { faceToCameraStream.Stop(); }

    // These throw while the park's scene is not there.
    engine::Camera& MainCamera();
    engine::Camera& BillboardCamera();
    engine::Camera& UICamera();

    bool IsMainCameraInOriginalState() const { return isMainCameraInOriginalState; }

    // A move or a reset cuts the one before it short, whose completion then never runs.

    /// `interruption` runs in place of the completion when the move is cut short, once the newer one has begun.
    void MoveMainCameraToWorldPosition(engine::Vec3 position, engine::Seconds duration, engine::Action completion = {},
                                       engine::Action interruption = {});
    void MoveMainCameraToWorldPositionWithLocalRotate(engine::Vec3 position, engine::Vec3 localAngles,
                                                      engine::Seconds duration, engine::Action completion = {});
    /// Does nothing for an id that has no stored pose.
    void MoveMainCameraToConsOrNest(const std::string& id, engine::Seconds duration, engine::Action completion = {});
    void ResetMainCameraPositionAndRotation(engine::Seconds duration, engine::Action completion = {});

    /// The value is kept through later moves and resets of the pose.
    void DOMainCameraFieldOfView(float fieldOfView, engine::Seconds duration, engine::Action completion = {});
    void ResetMainCameraFieldOfView(engine::Seconds duration, engine::Action completion = {});

    void AddFaceToCameraTransform(engine::Object& object) { faceTOCameraList.emplace_back(object); }
    void RemoveFaceToCameraTransform(engine::Object& object);
    void RefreshFaceToCamera();

private:
    void SetFieldOfView(float degrees);
    /// Replaces the running move with `move`, which may be empty.
    void BeginMove(engine::Tween move, engine::Action completion, engine::Action interruption = {});

    /// Kept, so that it is still found while a mini-game has switched it off.
    engine::Ref<engine::Camera> mainCamera;
    bool isMainCameraInOriginalState = true;
    engine::Tween mainCameraMove;
    engine::Action onMoveInterrupted;
    engine::Tween mainCameraFieldOfViewSeq;
    float mainCameraCurrentFieldOfView = DEFAULT_FIELD_OF_VIEW;
    std::vector<engine::Ref<engine::Object>> faceTOCameraList;
    engine::Timer faceToCameraStream;
    std::optional<PositionAndRotationInfoList::Dict> consAndNestCameraMoveInfoDict;
};

} // namespace KRGame
