#pragma once

#include "dinos/roster/DinoMetadataModel.h"

namespace ZOKM::KRGame::Model {

/// The levels of one species, as parallel columns.
struct DinoLevelModelList {
    std::vector<int> Levels;
    std::vector<std::string> Meshs;
    std::vector<std::string> Materail0;
    std::vector<std::string> Materail1;
    std::vector<std::string> Materail2;
    std::vector<int> Damages;
    std::vector<int> HealthPoints;
    std::vector<int> Defenses;
    std::vector<float> AttackSpeeds;
    std::vector<double> VisitPrices;

    void AddLevelModel(const ::KRGame::DinoLevelModel& level);
    /// None when it is empty, or its columns differ in length.
    std::optional<std::map<int, ::KRGame::DinoLevelModel>> GetDict() const;
    void Describe(engine::Record& record);
};

} // namespace ZOKM::KRGame::Model
