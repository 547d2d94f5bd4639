#pragma once

#include "engine/base/Owner.h"

namespace KRGame {

/// The money side of the park's gates, shops and rides.
class ConsFunctionManager : public engine::Owner {
public:
    /// The estimated coins per minute, with the running boosts if `needBuff`.
    double CreateCoinsPerMinWithAllowance(bool needBuff) const;
};

} // namespace KRGame
