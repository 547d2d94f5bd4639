/*
 * Runs the checks on the finished content in a fixed order, where the first fault throws and ends
 * the run, and reads plot ids, vectors and cells out of table rows.
 */
#include "tables/checks/Checks.h"

namespace content::tables {

void CheckContent(const Tables& tables, const Park& park, const BuiltModels& models, NavBake& visitorMesh,
                  NavBake& dinoMesh)
{
    CheckRequiredIds(tables);
    CheckReferences(tables);
    CheckObtainable(tables);
    CheckMarks(park, models);
    CheckMissions(tables);
    CheckWays(tables, park, visitorMesh);
    CheckPens(park, dinoMesh);
}

std::vector<std::string> PlotsOfNest(const Json& nest)
{
    std::vector<std::string> plots{nest.at("init_ground_id")};
    // A missing id becomes an empty string, so that each plot keeps its place: number 2 is at
    // index 1.
    for (int number = 2; number <= nest.at("ground_count"); ++number)
        plots.push_back(nest.value(fmt::format("ground_id_{}", number), ""));
    return plots;
}

glm::vec3 ReadVector(const Json& vector)
{
    return {vector.at(0).get<float>(), vector.at(1).get<float>(), vector.at(2).get<float>()};
}

glm::vec3 ReadPosition(const Json& record)
{
    return {record.at("x").get<float>(), record.at("y").get<float>(), record.at("z").get<float>()};
}

Cell CellOf(const Json& ground)
{
    return {ground.at("row"), ground.at("column")};
}

} // namespace content::tables
