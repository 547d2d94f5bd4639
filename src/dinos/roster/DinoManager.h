#pragma once

#include "engine/base/Owner.h"

namespace KRGame {

/// The species, and the dinosaurs that the player owns.
class DinoManager : public engine::Owner {
public:
    void Awake();
    bool Save();
    void ReportProgress();
    void TimerFired(int counter);
};

} // namespace KRGame
