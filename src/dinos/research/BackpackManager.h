#pragma once

#include "engine/base/Owner.h"

namespace KRGame {

/// The fossils that the player carries.
class BackpackManager : public engine::Owner {
public:
    void Awake();
    bool Save();
};

} // namespace KRGame
