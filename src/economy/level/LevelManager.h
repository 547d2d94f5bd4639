#pragma once

#include "engine/base/Owner.h"

/// The player's level and experience.
class LevelManager : public engine::Owner {
public:
    void Awake();
    bool Save();
    int Level() const;
};
