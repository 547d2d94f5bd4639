#pragma once

#include "engine/base/Owner.h"

/// The diamond wallet.
class DiamondManager : public engine::Owner {
public:
    void Awake();
    void Save();
    void ReportProgress();
};
