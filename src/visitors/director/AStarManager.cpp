/*
 * Keeps two navigation meshes in step with the plots on show. OnCreate opens a fixed set of plots,
 * then lets GroundShow open tiles for visitors and NestShow open and tag tiles for dinosaurs. Each
 * change passes through TileOf, which turns a plot's id into a row and a column.
 */
#include "visitors/director/AStarManager.h"

#include "core/events/NotificationCenter.h"
#include "dinos/nests/NestManager.h"

#include <cstdio>

using namespace KRGame;

namespace {

struct Tile {
    int row = 0;
    int column = 0;
};

std::optional<Tile> TileOf(std::string_view plotId)
{
    Tile tile;
    // "Ground_-1_1" gives row -1 and column 1. The skipped prefix does not count as a conversion,
    // so a full match returns 2.
    if (std::sscanf(std::string(plotId).c_str(), "%*[^_]_%d_%d", &tile.row, &tile.column) != 2)
        return std::nullopt;
    return tile;
}

/// The plots whose tiles carry the nest's number: the third and fourth only from three plots on, the rest from five.
std::vector<std::string> TaggedPlotsOf(const NestMetadataModel& nest)
{
    std::vector plots{nest.initGroundID, nest.groundID2};
    if (nest.groundCount >= 3)
        plots.insert(plots.end(), {nest.groundID3, nest.groundID4});
    if (nest.groundCount >= 5)
        plots.insert(plots.end(), {nest.groundID5, nest.groundID6, nest.groundID7, nest.groundID8});
    // A nest may leave some of its plot ids empty; those name no tile.
    std::erase(plots, "");
    return plots;
}

void OpenForNest(const std::string& plotId)
{
    // The tile opens even when no nest claims the plot; it is then left untagged here.
    AStarManager::SetDinoTileWalkable(plotId, true);
    for (const auto& [nestID, nest] : KRGame::Nests().MetaModels()) {
        if (std::ranges::count(TaggedPlotsOf(nest), plotId) > 0) {
            // An id such as "Nest_12" gives the tag 12. Without an underscore the whole id is
            // parsed, since npos + 1 wraps to 0; std::stoi throws when it finds no number.
            AStarManager::SetDinoTileTag(plotId, std::stoi(nestID.substr(nestID.find('_') + 1)));
            return;
        }
    }
}

} // namespace

void AStarManager::OnCreate()
{
    for (const char* plot : {"Ground_0_0", "Ground_-1_-1", "Ground_-1_0", "Ground_-1_1", "Ground_6_9"})
        SetNPCTileWalkable(plot, true);
    for (const char* plot : {"Ground_9_-3", "Ground_8_-3", "Ground_7_-3", "Ground_6_-3", "Ground_10_-5"})
        SetDinoTileWalkable(plot, true);
    Bus().AddObserver(*this, EventName::GroundShow,
                      [](const EventArgs& args) { SetNPCTileWalkable(args[0].Text(), true); });
    Bus().AddObserver(*this, EventName::NestShow, [](const EventArgs& args) { OpenForNest(args[0].Text()); });
}

void AStarManager::SetNPCTileWalkable(std::string_view plotId, bool walkable)
{
    // The mesh takes the column first, while the id names the row first.
    if (const auto tile = TileOf(plotId))
        npcRecastGraph().SetTileOpen(tile->column, tile->row, walkable);
}

void AStarManager::SetDinoTileWalkable(std::string_view plotId, bool walkable)
{
    if (const auto tile = TileOf(plotId))
        dinoRecastGraph().SetTileOpen(tile->column, tile->row, walkable);
}

void AStarManager::SetDinoTileTag(std::string_view plotId, unsigned tag)
{
    if (const auto tile = TileOf(plotId))
        dinoRecastGraph().SetTileTag(tile->column, tile->row, tag);
}
