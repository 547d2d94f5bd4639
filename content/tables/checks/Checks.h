#pragma once

#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "kit/NavBake.h"
#include "tables/Tables.h"

// The checks read the finished tables, as the game will, and throw at the first fault.
namespace content::tables {

/// Its message is "<table>: <id> <complaint>".
class BadContent : public std::runtime_error {
public:
    BadContent(std::string_view table, std::string_view id, std::string_view complaint)
        : std::runtime_error(fmt::format("{}: {} {}", table, id, complaint))
    {}
};

inline constexpr auto GROUNDS = "Data/GroundItems";
inline constexpr auto CONSTRUCTIONS = "Data/ConstructionMetaItemsNew";
inline constexpr auto BUILDING_LAYOUTS = "Data/BuildingItems";
inline constexpr auto SPECIES = "Data/DinoMetadata";
inline constexpr auto NESTS = "Data/NestMetadata";
inline constexpr auto RELICS = "Data/RelicItems";
inline constexpr auto VISITOR_KINDS = "Data/NPCItems";
inline constexpr auto PLAYER_LEVELS = "Data/Level";
inline constexpr auto BONUSES = "Data/ManagementCenterMetaModelItems";
inline constexpr auto MISSIONS = "Data/MainMissionItems";

/// The shapes of the constructions' baked models, by the name below "Models/Constructions/", about their roots.
struct BuiltModels {
    using Triangle = std::array<glm::vec3, 3>;
    struct Shape {
        std::vector<Triangle> triangles;
        /// Above the root.
        float top = 0;
    };
    std::map<std::string, Shape> shapes;
    /// What stands on each ground plot: palms, shrubs, lamps and flowers, in world space.
    std::map<Cell, std::vector<Triangle>> dressing;
};

/// All of the checks below, in an order in which each can rely on those before it.
void CheckContent(const Tables& tables, const Park& park, const BuiltModels& models, NavBake& visitorMesh,
                  NavBake& dinoMesh);

/// The ids that the game's code names are there.
void CheckRequiredIds(const Tables& tables);
/// Every id that one table names is in another.
void CheckReferences(const Tables& tables);
/// No prerequisites go round in a circle, and every plot, construction and species can be had.
void CheckObtainable(const Tables& tables);
/// Of every model that the constructions of `park` name, below "Models/Constructions/" in `assets`, and of the
/// dressing of its plots, below "Models/Grounds/".
BuiltModels ReadBuiltModels(const Park& park, const std::filesystem::path& assets);
/// No mark that the keeper steps on lies on another, or on what lies about, and none lies under a building's solid
/// ground or behind a building or a plot's dressing, where the camera cannot see it.
void CheckMarks(const Park& park, const BuiltModels& models);
/// Each mission can be met, and only asks about what earlier missions have led to.
void CheckMissions(const Tables& tables);
/// Wherever a visitor or the avatar is sent, a way leads there over plots that are sure to be open by then.
void CheckWays(const Tables& tables, const Park& park, NavBake& visitorMesh);
/// Dinosaurs can stand on their wander points, and walk between them.
void CheckPens(const Park& park, NavBake& dinoMesh);

/// A nest's plot ids, in order.
std::vector<std::string> PlotsOfNest(const Json& nest);
glm::vec3 ReadVector(const Json& vector);
/// Of a record with the members "x", "y" and "z".
glm::vec3 ReadPosition(const Json& record);
Cell CellOf(const Json& ground);

} // namespace content::tables
