/*
 * Derives one Economy from the park, hands it to the functions that fill a shared map of tables,
 * and rounds numbers and vectors for the JSON.
 */
#include "tables/Tables.h"

namespace content::tables {

Tables MakeTables(const Park& park)
{
    const Economy economy(park);
    Tables tables;
    AddLandTables(tables, park, economy);
    AddConstructionTables(tables, park, economy);
    AddDinoTables(tables, park, economy);
    AddVisitorTables(tables, park, economy);
    AddPlayerTables(tables, park, economy);
    AddMissions(tables, park, economy);
    AddPoseTables(tables, park);
    AddLayout(tables, park);
    return tables;
}

double Number(float value)
{
    // Adding 0.0 turns a negative zero into plain zero: -0.0004 rounds to -0, which would be
    // written with its sign.
    return std::round(static_cast<double>(value) * 1000) / 1000 + 0.0;
}

Json Vector(glm::vec3 value)
{
    return {Number(value.x), Number(value.y), Number(value.z)};
}

void AppendToColumns(Json& columns, const Json& row)
{
    for (const auto& [column, value] : row.items())
        columns[column].push_back(value);
}

} // namespace content::tables
