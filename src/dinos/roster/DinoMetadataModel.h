#pragma once

#include "engine/Prelude.h"

namespace KRGame {

/// The look and the worth of a species at one level.
struct DinoLevelModel {
    int Level = 0;
    std::string Mesh;
    std::string Materail0;
    std::string Materail1;
    std::string Materail2;
    int Damage = 0;
    int HealthPoint = 0;
    int Defense = 0;
    float AttackSpeed = 0;
    /// Coins from one visitor, at a mood of 100.
    double VisitPrice = 0;

    void Describe(engine::Record& record);
};

/// A species.
struct DinoMetadataModel {
    enum class BodyType { tiny, small, medium, large, huge };
    enum class Category { herbivore = 1, carnivore, fly, aquatic };

    std::string metaID;
    std::string descriptionKey;
    /// Names its icons, its mount and the first child of its model.
    std::string path;
    std::string icon;
    /// The group of species that can share a nest.
    int type = 0;
    BodyType bodyType{};
    bool rarity = false;
    /// Empty for a species that may live in any nest that is not dedicated.
    std::string nestID;
    bool emotionEnable = false;
    std::int64_t strokeExp = 0;
    std::int64_t feedExp = 0;
    Category category{};
    int ChartOrder = 0;
    std::map<int, DinoLevelModel> DinoLevelModels;

    bool IsTerrestrial() const { return category == Category::herbivore || category == Category::carnivore; }
    /// Null for a level that it lacks.
    const DinoLevelModel* LevelModel(int level) const;
    /// In the player's language.
    std::string DisplayName() const;

    void Describe(engine::Record& record);
};

} // namespace KRGame
