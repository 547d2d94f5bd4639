/*
 * Turns the levels of a species from rows into parallel columns and back. AddLevelModel appends to
 * each column at once, so equal indexes belong to one level, and GetDict relies on this to rebuild
 * the rows. Describe stores the columns under their own names.
 */
#include "dinos/roster/DinoLevelModelList.h"

namespace ZOKM::KRGame::Model {

void DinoLevelModelList::AddLevelModel(const ::KRGame::DinoLevelModel& level)
{
    Levels.push_back(level.Level);
    Meshs.push_back(level.Mesh);
    Materail0.push_back(level.Materail0);
    Materail1.push_back(level.Materail1);
    Materail2.push_back(level.Materail2);
    Damages.push_back(level.Damage);
    HealthPoints.push_back(level.HealthPoint);
    Defenses.push_back(level.Defense);
    AttackSpeeds.push_back(level.AttackSpeed);
    VisitPrices.push_back(level.VisitPrice);
}

std::optional<std::map<int, ::KRGame::DinoLevelModel>> DinoLevelModelList::GetDict() const
{
    // Compares each column with Levels, so that a short one is refused before the loop could read
    // past its end.
    const auto areWhole = [this](const auto&... columns) { return ((columns.size() == Levels.size()) && ...); };
    if (Levels.empty() ||
        !areWhole(Meshs, Materail0, Materail1, Materail2, Damages, HealthPoints, Defenses, AttackSpeeds, VisitPrices))
        return std::nullopt;
    std::map<int, ::KRGame::DinoLevelModel> levels;
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        // Keyed by the level's number and not by its position; if a number occurs twice, the later
        // row wins.
        levels[Levels[i]] = {Levels[i],  Meshs[i],        Materail0[i], Materail1[i],    Materail2[i],
                             Damages[i], HealthPoints[i], Defenses[i],  AttackSpeeds[i], VisitPrices[i]};
    }
    return levels;
}

void DinoLevelModelList::Describe(engine::Record& record)
{
    record("Levels", Levels)("Meshs", Meshs)("Materail0", Materail0)("Materail1", Materail1)("Materail2", Materail2);
    record("Damages", Damages)("HealthPoints", HealthPoints)("Defenses", Defenses)("AttackSpeeds", AttackSpeeds);
    record("VisitPrices", VisitPrices);
}

} // namespace ZOKM::KRGame::Model
