#pragma once

#include "engine/base/Owner.h"

namespace KRGame {
class ConsFunctionManager;
}

namespace ZOKM::KRGame::PlayRoom {

/// The park's constructions.
class ConstructionManager : public engine::Owner {
public:
    void Awake();
    bool Save();
    void ReportProgress();
    ::KRGame::ConsFunctionManager& FunctionManager() const;
};

} // namespace ZOKM::KRGame::PlayRoom
