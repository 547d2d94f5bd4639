#pragma once

#include "engine/base/Owner.h"

namespace KRGame {

/// The park's plots.
class GroundManager : public engine::Owner {
public:
    void Awake();
    bool Save();
    void ReportProgress();
};

} // namespace KRGame
