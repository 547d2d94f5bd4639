#pragma once

#include "core/base/SingletonMono.h"
#include "engine/navigation/NavMesh.h"

/// Opens the tiles of the two navigation meshes as their plots are shown. A tile of the dinosaurs' mesh is tagged with
/// the number of its nest.
class AStarManager : public ZOKA::Utility::SingletonMono<AStarManager> {
public:
    static engine::NavMesh& npcRecastGraph() { return engine::NavMeshAt("Layout/Navigation/Visitors"); }
    static engine::NavMesh& dinoRecastGraph() { return engine::NavMeshAt("Layout/Navigation/Dinos"); }

    // These ignore what is not a plot's id.
    static void SetNPCTileWalkable(std::string_view plotId, bool walkable);
    static void SetDinoTileWalkable(std::string_view plotId, bool walkable);
    static void SetDinoTileTag(std::string_view plotId, unsigned tag);

private:
    void OnCreate() override;
};
