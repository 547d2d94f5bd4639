#pragma once

#include "engine/base/Owner.h"

namespace KRGame {

/// The tutorial's steps.
class GuideManager : public engine::Owner {
public:
    void Awake();
    bool Save();
};

} // namespace KRGame
