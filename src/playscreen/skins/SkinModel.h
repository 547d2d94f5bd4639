#pragma once

#include "engine/data/Record.h"

/// One look of the avatar, and how it is obtained.
struct SkinModel {
    /// Its assets are "Mesh_" and "Mat_" followed by this.
    std::string Name;
    int MaterialCount = 1;
    bool IsUniqueMesh = false;
    /// Its weight in the blind box; 0 for a free skin.
    int Rate = 0;
    int NeedOnlineDaysCount = 0;
    int NeedADCount = 0;
    bool IsUnlocked = false;

    /// Whether it is free, and the player has done what it asks.
    bool ShouldBeUnlocked() const;
    void Describe(engine::Record& record);
};
