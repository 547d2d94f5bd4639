#pragma once

#include "engine/base/Owner.h"

namespace KRGame {

/// The dinosaurs that can be ridden.
class DinoMountManager : public engine::Owner {
public:
    void Awake();
    bool Save();
};

} // namespace KRGame
