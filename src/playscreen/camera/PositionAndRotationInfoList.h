#pragma once

#include "engine/data/Record.h"

struct PositionAndRotation {
    engine::Vec3 Position = engine::ZERO;
    /// Euler angles.
    engine::Vec3 Rotation = engine::ZERO;
};

/// A table of named poses, stored as parallel columns.
struct PositionAndRotationInfoList {
    using Dict = engine::OrderedMap<std::string, PositionAndRotation>;

    std::vector<std::string> ID;
    std::vector<engine::Vec3> Position;
    std::vector<engine::Vec3> Rotation;

    /// None for a table without rows.
    std::optional<Dict> GetDict() const;
    void Describe(engine::Record& record) { record("ID", ID)("Position", Position)("Rotation", Rotation); }
};
