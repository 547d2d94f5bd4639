#pragma once

#include "engine/base/Owner.h"

namespace KRGame {

/// The avatar: its skins, its status and whether it can be steered.
class CharacterManager : public engine::Owner {
public:
    enum class SkinType {
        Classic,
        Redshirt,
        Gentleman,
        Business,
        Skeleton,
        Pumpkin,
        Patrol,
        Chinese,
        Malay,
        India,
        Plumber,
        Astronaut,
        Special12,
        Special13,
        VIP,
        Special15,
        Special16,
        Special17,
        Special18,
        Special19,
        Special20,
        Special21,
        Ninja,
        Santa_Claus,
        Special24,
    };

    void Awake();
    bool Save();
    /// Lowers or raises the touch gate. The avatar can be steered while every lowering has been matched.
    void TryChangeTouchActiveStatus(bool isActive);
    void TryResetTouchStatus();
};

} // namespace KRGame
