#pragma once

#include "engine/base/Owner.h"

namespace KRGame {

/// The avatar: its skins, its status and whether it can be steered.
class CharacterManager : public engine::Owner {
public:
    void Awake();
    bool Save();
    /// Lowers or raises the touch gate. The avatar can be steered while every lowering has been matched.
    void TryChangeTouchActiveStatus(bool isActive);
    void TryResetTouchStatus();
};

} // namespace KRGame
