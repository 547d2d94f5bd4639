#pragma once

#include "engine/Prelude.h"

/// Where a nest's merge platform stands, and how large it and the dinosaurs are.
struct DinoMergePlatformInfo {
    engine::Vec3 Position = engine::ZERO;
    engine::Vec3 Scale = engine::ONE;
    float DinoScale = 1;
};

/// Those of all nests, as parallel columns.
struct DinoMergePlatformInfoList {
    using Dict = engine::OrderedMap<std::string, DinoMergePlatformInfo>;

    std::vector<std::string> ID;
    std::vector<engine::Vec3> Position;
    std::vector<engine::Vec3> Scale;
    /// A missing entry, or 0, stands for 1.
    std::vector<float> DinoScale;

    std::optional<Dict> GetDict() const
    {
        if (ID.empty())
            return std::nullopt;
        Dict infos;
        for (std::size_t i = 0; i < ID.size(); ++i)
            infos[ID[i]] = {Position.at(i), Scale.at(i), i < DinoScale.size() && DinoScale[i] != 0 ? DinoScale[i] : 1};
        return infos;
    }

    void Describe(engine::Record& record)
    {
        record("ID", ID)("Position", Position)("Scale", Scale)("DinoScale", DinoScale);
    }
};
