/*
 * Hands the view from one camera to another by moving the second into the first's pose and
 * tweening it back to its own.
 */
#include "playscreen/camera/CameraHelper.h"

namespace KRGame {

void CameraHelper::SmoothnessChangeCamera(engine::Camera& from, engine::Camera& to, engine::Seconds duration)
{
    engine::Object& target = to.Self();
    // Read before the pose is overwritten below, as these local values are the goal of the glide.
    const engine::Vec3 ownPosition = target.LocalPosition();
    const engine::Vec3 ownAngles = target.LocalEulerAngles();
    from.Self().SetActive(false);
    target.SetPosition(from.Self().Position()).SetRotation(from.Self().Rotation());
    engine::Sequence(target)
        .Append(engine::LocalMoveTo(target, ownPosition, duration))
        .Join(engine::LocalRotateTo(target, ownAngles, duration));
    target.SetActive(true);
}

} // namespace KRGame
