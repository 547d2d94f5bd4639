#include "engine/render/Mesh.h"

#include "engine/assets/Assets.h"
#include "engine/render/Model.h"

namespace engine {

MeshPart::MeshPart(Arrays arrays, MaterialPtr material, Source source)
    : material(std::move(material)), arrays(std::move(arrays)), source(std::move(source)),
      vertexCount(this->arrays.vertices.size()), indexCount(this->arrays.indices.size()),
      skinned(!this->arrays.skin.empty())
{}

void MeshPart::LetGo() const
{
    if (source && held) {
        arrays = {};
        held = false;
    }
}

const MeshPart::Arrays& MeshPart::Held() const
{
    if (held)
        return arrays;
    held = true;
    try {
        arrays = source();
        if (arrays.vertices.size() != vertexCount || arrays.indices.size() != indexCount ||
            arrays.skin.empty() == skinned)
            throw Failure("they are not the same as before");
    } catch (const std::exception& error) {
        // Better nothing drawn than the wrong triangles.
        arrays = {};
        ReportFailure(fmt::format("cannot read a mesh part again: {}", error.what()));
    }
    return arrays;
}

Mesh::Mesh(std::string_view address, const std::string& glb)
{
    const Model model(address, glb);
    const auto node = std::ranges::find_if(model.nodes, [](const ModelNode& each) { return each.mesh != nullptr; });
    if (node == model.nodes.end())
        throw Failure("it holds no mesh");
    *this = *node->mesh;
    name = AssetName(address);
}

MeshPtr LoadMesh(std::string_view address)
{
    return LoadAsset<Mesh>(address);
}

MeshPtr MakeBoxMesh(Vec3 size)
{
    MeshPart::Arrays part;
    for (const Vec3 normal : {RIGHT, -RIGHT, UP, -UP, FORWARD, -FORWARD}) {
        const Vec3 up(normal.z, normal.x, normal.y);
        const Vec3 right = glm::cross(normal, up);
        const auto first = static_cast<std::uint32_t>(part.vertices.size());
        for (const Vec3 corner : {-right - up, -right + up, right + up, right - up})
            part.vertices.push_back({(normal + corner) * size / 2.0f, normal});
        part.indices.insert(part.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->parts.emplace_back(std::move(part), MakeMaterial(WHITE));
    mesh->bounds = {-size / 2.0f, size / 2.0f};
    return mesh;
}

} // namespace engine
