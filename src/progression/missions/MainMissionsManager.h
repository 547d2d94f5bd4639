#pragma once

#include "engine/base/Owner.h"

namespace KRGame {

/// The chain of main missions.
class MainMissionsManager : public engine::Owner {
public:
    void Awake();
    bool Save();
};

} // namespace KRGame
