#pragma once

#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace KRGame {

class CameraHelper {
public:
    /// Switches from one camera to the other, which starts where the first stood and glides into its own pose.
    static void SmoothnessChangeCamera(engine::Camera& from, engine::Camera& to, engine::Seconds duration);
};

} // namespace KRGame
