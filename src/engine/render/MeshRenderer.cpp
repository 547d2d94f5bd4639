/*
 * Puts a mesh into the world by its object's transform, starting with the mesh's own materials.
 * Bounds and outlines are worked out anew at each call, so they follow the object; without a mesh,
 * or with an axis scaled to zero, they come back as default values.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Pass.h"

namespace engine {

MeshRenderer::MeshRenderer(MeshPtr shown) : mesh(std::move(shown))
{
    for (int slot = 0; mesh && slot < std::ssize(mesh->parts); ++slot)
        SetMaterial(mesh->parts[slot].material, slot);
}

Bounds MeshRenderer::WorldBounds() const
{
    // Scaling one axis to nothing is the usual way to hide something that has to stay active.
    const Vec3 scale = Self().WorldScale();
    if (!mesh || scale.x == 0 || scale.y == 0 || scale.z == 0)
        return {};
    return mesh->bounds.Transformed(Self().LocalToWorld());
}

std::vector<std::vector<Vec3>> MeshRenderer::PartOutlines()
{
    const Vec3 scale = Self().WorldScale();
    if (!mesh || scale.x == 0 || scale.y == 0 || scale.z == 0)
        return {};
    const Mat4 toWorld = Self().LocalToWorld();
    // A copy, because the points are moved to the world in place, while the mesh's own list is
    // kept for later calls.
    std::vector<std::vector<Vec3>> parts = mesh->Outlines();
    for (auto& part : parts) {
        for (Vec3& point : part)
            point = toWorld * Vec4(point, 1);
    }
    return parts;
}

void MeshRenderer::Draw(Pass& pass)
{
    pass.meshes.push_back({mesh, Materials(), Self().LocalToWorld(), {}, Tint(), outline});
}

} // namespace engine
