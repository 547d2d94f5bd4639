#pragma once

#include "engine/base/Owner.h"

namespace ZOKM::KRGame::PlayRoom {

/// The park's constructions.
class ConstructionManager : public engine::Owner {
public:
    void Awake();
    bool Save();
    void ReportProgress();
};

} // namespace ZOKM::KRGame::PlayRoom
