#pragma once

#include "engine/base/Owner.h"

namespace KRGame {

/// The park-wide bonuses that diamonds buy.
class ManagementCenterManager : public engine::Owner {
public:
    void Awake();
    bool Save();
};

} // namespace KRGame
