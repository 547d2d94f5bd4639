/*
 * Places a mesh by its bones. BindBones matches them by name to objects under the rig; Draw and
 * PartOutlines call it when the mesh has changed, then read where those objects stand now.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/Pass.h"

namespace engine {

Bounds SkinnedMeshRenderer::WorldBounds() const
{
    constexpr float ROOM_TO_MOVE = 0.25f;
    return MeshRenderer::WorldBounds().Grown(ROOM_TO_MOVE);
}

std::vector<std::vector<Vec3>> SkinnedMeshRenderer::PartOutlines()
{
    const Vec3 scale = Self().WorldScale();
    if (!GetMesh() || scale.x == 0 || scale.y == 0 || scale.z == 0)
        return {};
    if (boundMesh != GetMesh())
        BindBones();
    if (boundMesh->bones.empty())
        return MeshRenderer::PartOutlines();
    const auto& outlines = boundMesh->Outlines();
    std::vector<std::vector<Vec3>> parts;
    for (std::size_t i = 0; i < bones.size() && i < outlines.size(); ++i) {
        if (outlines[i].empty())
            continue;
        // As drawing does: a bone that is missing leaves its vertices where the mesh has them.
        const Mat4 toWorld =
            bones[i] ? bones[i]->LocalToWorld() : Self().LocalToWorld() * glm::inverse(boundMesh->bones[i].meshToBone);
        std::vector<Vec3>& part = parts.emplace_back(outlines[i]);
        for (Vec3& point : part)
            point = toWorld * Vec4(point, 1);
    }
    return parts;
}

void SkinnedMeshRenderer::Draw(Pass& pass)
{
    if (boundMesh != GetMesh())
        BindBones();
    MeshRenderer::Draw(pass);
    // Relies on MeshRenderer::Draw having just appended this mesh's entry. Each matrix takes a
    // vertex from the mesh into its bone's space, then to where that bone stands; a missing bone
    // falls back to the whole mesh's toWorld.
    MeshDraw& draw = pass.meshes.back();
    draw.bones.reserve(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i)
        draw.bones.push_back(bones[i] ? bones[i]->LocalToWorld() * boundMesh->bones[i].meshToBone : draw.toWorld);
}

void SkinnedMeshRenderer::BindBones()
{
    boundMesh = GetMesh();
    bones.clear();
    // A bone that is not found still gets a null entry, so that an index means the same bone here
    // as in boundMesh->bones.
    for (const MeshBone& bone : boundMesh->bones)
        bones.emplace_back(rig ? rig->FindDescendant(bone.name) : nullptr);
}

} // namespace engine
