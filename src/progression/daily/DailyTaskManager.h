#pragma once

#include "engine/base/Owner.h"

namespace KRGame {

/// The day's tasks.
class DailyTaskManager : public engine::Owner {
public:
    void Awake();
    bool Save();
};

} // namespace KRGame
