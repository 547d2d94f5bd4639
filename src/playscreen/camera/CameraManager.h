#pragma once

#include "engine/base/Owner.h"

namespace KRGame {

/// The three cameras and the main one's moves.
class CameraManager : public engine::Owner {
public:
    void Awake();
};

} // namespace KRGame
