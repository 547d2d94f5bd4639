#pragma once

#include <nlohmann/json.hpp>

#include "tables/Economy.h"

namespace content::tables {

using Json = nlohmann::ordered_json;
/// By address, without ".json".
using Tables = std::map<std::string, Json>;

/// Every table of the game, and everything below "Layout/" but the navigation meshes.
Tables MakeTables(const Park& park);

void AddLandTables(Tables& tables, const Park& park, const Economy& economy);
void AddConstructionTables(Tables& tables, const Park& park, const Economy& economy);
void AddDinoTables(Tables& tables, const Park& park, const Economy& economy);
void AddVisitorTables(Tables& tables, const Park& park, const Economy& economy);
void AddPlayerTables(Tables& tables, const Park& park, const Economy& economy);
void AddMissions(Tables& tables, const Park& park, const Economy& economy);
void AddPoseTables(Tables& tables, const Park& park);
void AddLayout(Tables& tables, const Park& park);

inline constexpr auto LEVELS_TABLE_PREFIX = "ScriptableObject/Cons/ConsLevelAndAbilityModels_";
inline constexpr auto DINO_LEVELS_TABLE_PREFIX = "ScriptableObject/Dino/DinoLevelModels_";
inline constexpr int COIN = 0;
inline constexpr int DIAMOND = 1;

/// To the thousandth, which keeps the files readable.
double Number(float value);
/// [x, y, z]
Json Vector(glm::vec3 value);
/// Appends each member of `row` to the list of that name.
void AppendToColumns(Json& columns, const Json& row);

} // namespace content::tables
