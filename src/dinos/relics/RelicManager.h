#pragma once

#include "engine/base/Owner.h"

/// The dig sites.
class RelicManager : public engine::Owner {
public:
    void Awake();
    bool Save();
};
