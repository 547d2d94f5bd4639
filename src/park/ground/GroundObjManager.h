#pragma once

#include "engine/base/Owner.h"

/// The plots' objects in the scene.
class GroundObjManager : public engine::Owner {
public:
    void Awake();
};
