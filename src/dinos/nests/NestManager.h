#pragma once

#include "engine/base/Owner.h"

namespace KRGame {

/// The nests and what they earn.
class NestManager : public engine::Owner {
public:
    void Awake();
    bool Save();
    void ReportProgress();
    /// The estimated coins per minute, with the running boosts if `needBuff`.
    double CreateCoinsPerMinWithAllowance(bool needBuff) const;
};

} // namespace KRGame
