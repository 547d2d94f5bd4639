#pragma once

#include "engine/base/Owner.h"

namespace KRGame {

/// The running boosts, and grants of income.
class BuffManager : public engine::Owner {
public:
    void Awake();
};

} // namespace KRGame
