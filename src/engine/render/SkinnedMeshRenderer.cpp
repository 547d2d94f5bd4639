#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/Pass.h"

namespace engine {

Bounds SkinnedMeshRenderer::WorldBounds() const
{
    constexpr float ROOM_TO_MOVE = 0.25f;
    return MeshRenderer::WorldBounds().Grown(ROOM_TO_MOVE);
}

void SkinnedMeshRenderer::Draw(Pass& pass)
{
    if (boundMesh != GetMesh())
        BindBones();
    MeshRenderer::Draw(pass);
    MeshDraw& draw = pass.meshes.back();
    draw.bones.reserve(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i)
        draw.bones.push_back(bones[i] ? bones[i]->LocalToWorld() * boundMesh->bones[i].meshToBone : draw.toWorld);
}

void SkinnedMeshRenderer::BindBones()
{
    boundMesh = GetMesh();
    bones.clear();
    for (const MeshBone& bone : boundMesh->bones)
        bones.emplace_back(rig ? rig->FindDescendant(bone.name) : nullptr);
}

} // namespace engine
