#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A line around a mesh's silhouette.
struct Outline {
    Color color = WHITE;
    /// Pixels on a screen 960 high; 0 for none.
    float width = 0;
};

class MeshRenderer : public Renderer {
public:
    /// Starts with the mesh's own materials.
    explicit MeshRenderer(MeshPtr mesh = nullptr);

    const MeshPtr& GetMesh() const { return mesh; }
    /// Leaves the materials as they are.
    void SetMesh(MeshPtr value) { mesh = std::move(value); }
    Outline GetOutline() const { return outline; }
    void SetOutline(Outline value) { outline = value; }

    Bounds WorldBounds() const override;
    /// What it draws, in parts whose hulls hold it, by points in the world, for a figure's bones as they stand now:
    /// whoever reads them poses its animator first.
    virtual std::vector<std::vector<Vec3>> PartOutlines();

protected:
    void Draw(Pass& pass) override;

private:
    MeshPtr mesh;
    Outline outline;
};

} // namespace engine
