#pragma once

#include "engine/base/Owner.h"

namespace KRGame {

/// The nests and what they earn.
class NestManager : public engine::Owner {
public:
    void Awake();
    bool Save();
    void ReportProgress();
};

} // namespace KRGame
