#pragma once

#include "engine/scene/Component.h"

/// Keeps its object parallel to the screen.
class FaceToCamera : public engine::Component {
    void OnEnable() override;
    void OnDisable() override;
};
