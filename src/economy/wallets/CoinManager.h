#pragma once

#include "engine/base/Owner.h"

namespace KRGame {

/// The coin wallet.
class CoinManager : public engine::Owner {
public:
    void Awake();
    void Save();
    void ReportProgress();
};

} // namespace KRGame
