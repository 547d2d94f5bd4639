#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

// The stored form of a navigation mesh, and its way into Detour. The baker includes this too, so that it checks the
// very mesh that the game walks on.
namespace engine {

/// One tile's polygons, laid out as Recast makes them.
struct NavTile {
    int column = 0;
    int row = 0;
    /// x, y, z in cells from the tile's low corner.
    std::vector<std::uint16_t> vertices;
    /// Six corners, then six neighbours, for each polygon.
    std::vector<std::uint16_t> polygons;
    /// The exact heights: first vertex, vertex count, first triangle and triangle count for each polygon.
    std::vector<std::uint32_t> details;
    std::vector<float> detailVertices;
    std::vector<std::uint8_t> detailTriangles;

    template <class Record>
    void Describe(Record& record)
    {
        record("column", column)("row", row)("vertices", vertices)("polygons", polygons)("details", details);
        record("detail_vertices", detailVertices)("detail_triangles", detailTriangles);
    }
};

/// The tile of column c and row r is centred on (c, r) times `tileSize`.
struct NavTiles {
    static constexpr int CELLS_PER_TILE = 64;
    static constexpr float CELL_HEIGHT = 0.05f;
    static constexpr float BOTTOM = -10;
    static constexpr float TOP = 50;
    static constexpr float CLIMB = 0.6f;
    static constexpr float HEADROOM = 2.5f;
    static constexpr int POLYGON_STRIDE = 2 * DT_VERTS_PER_POLYGON;
    /// The polygon flag that a search asks for. Every polygon starts without it.
    static constexpr std::uint16_t OPEN = 1;

    float tileSize = 1;
    std::vector<NavTile> tiles;

    template <class Record>
    void Describe(Record& record)
    {
        record("tile_size", tileSize)("tiles", tiles);
    }

    float CellSize() const { return tileSize / CELLS_PER_TILE; }
    float LowEdge(int index) const { return (static_cast<float>(index) - 0.5f) * tileSize; }

    void Fill(dtNavMesh& mesh) const
    {
        dtNavMeshParams params{{LowEdge(0), BOTTOM, LowEdge(0)}, tileSize, tileSize, 2, 2};
        params.maxTiles = std::max(params.maxTiles, static_cast<int>(tiles.size()));
        for (const NavTile& tile : tiles)
            params.maxPolys = std::max(params.maxPolys, static_cast<int>(tile.polygons.size()) / POLYGON_STRIDE);
        if (dtStatusFailed(mesh.init(&params)))
            throw std::runtime_error("the navigation mesh is too large");
        for (const NavTile& tile : tiles)
            Add(tile, mesh);
    }

    static void SetOpen(dtNavMesh& mesh, int column, int row, bool open)
    {
        const dtMeshTile* tile = mesh.getTileAt(column, row, 0);
        for (int i = 0; tile && i < tile->header->polyCount; ++i)
            tile->polys[i].flags = open ? OPEN : 0;
    }

private:
    void Add(const NavTile& tile, dtNavMesh& mesh) const
    {
        const std::size_t count = tile.polygons.size() / POLYGON_STRIDE;
        const std::vector<std::uint16_t> flags(count);
        const std::vector<std::uint8_t> areas(count);
        dtNavMeshCreateParams params{.verts = tile.vertices.data(),
                                     .vertCount = static_cast<int>(tile.vertices.size() / 3),
                                     .polys = tile.polygons.data(),
                                     .polyFlags = flags.data(),
                                     .polyAreas = areas.data(),
                                     .polyCount = static_cast<int>(count),
                                     .nvp = DT_VERTS_PER_POLYGON,
                                     .detailMeshes = tile.details.data(),
                                     .detailVerts = tile.detailVertices.data(),
                                     .detailVertsCount = static_cast<int>(tile.detailVertices.size() / 3),
                                     .detailTris = tile.detailTriangles.data(),
                                     .detailTriCount = static_cast<int>(tile.detailTriangles.size() / 4),
                                     .tileX = tile.column,
                                     .tileY = tile.row,
                                     .bmin = {LowEdge(tile.column), BOTTOM, LowEdge(tile.row)},
                                     .bmax = {LowEdge(tile.column + 1), TOP, LowEdge(tile.row + 1)},
                                     .walkableHeight = HEADROOM,
                                     .walkableClimb = CLIMB,
                                     .cs = CellSize(),
                                     .ch = CELL_HEIGHT};
        unsigned char* data = nullptr;
        int size = 0;
        if (tile.details.size() == 4 * count && dtCreateNavMeshData(&params, &data, &size) &&
            dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr)))
            return;
        dtFree(data);
        throw std::runtime_error("a navigation tile is damaged");
    }
};

} // namespace engine
