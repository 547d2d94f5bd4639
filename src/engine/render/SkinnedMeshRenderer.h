#pragma once

#include "engine/render/MeshRenderer.h"

namespace engine {

/// A mesh that follows bones. They are found by name among the descendants of `rig`, anew whenever the mesh changes.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    SkinnedMeshRenderer(MeshPtr mesh, Object& rig) : MeshRenderer(std::move(mesh)), rig(rig) {}

    /// With room for any likely pose.
    Bounds WorldBounds() const override;
    /// A part for each bone, where the bone stands now.
    std::vector<std::vector<Vec3>> PartOutlines() override;

private:
    void Draw(Pass& pass) override;
    void BindBones();

    Ref<Object> rig;
    MeshPtr boundMesh;
    std::vector<Ref<Object>> bones;
};

} // namespace engine
