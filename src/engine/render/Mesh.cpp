/*
 * Keeps a mesh's triangles, lets them go and reads them back, and boils its vertices down to
 * outlines. After `LetGo`, the next call to `Vertices`, `Skin` or `Indices` reaches `Held`, which
 * asks the source for the arrays again. These const methods change mutable members without a lock,
 * so calls on one mesh have to take turns.
 */
#include "engine/render/Mesh.h"

#include "engine/assets/Assets.h"
#include "engine/render/Model.h"

namespace engine {

// The counts come from the member, which is declared, and so filled, before them; the parameter of
// the same name has been moved from by then.
MeshPart::MeshPart(Arrays arrays, MaterialPtr material, Source source)
    : material(std::move(material)), arrays(std::move(arrays)), source(std::move(source)),
      vertexCount(this->arrays.vertices.size()), indexCount(this->arrays.indices.size()),
      skinned(!this->arrays.skin.empty())
{}

// Spans from `Vertices`, `Skin` and `Indices` point into these arrays, so none may be in use
// across this call.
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
    // Set before reading, so that a source that fails is tried and reported once, not at every
    // call. The part then stays empty until it is let go again.
    held = true;
    try {
        arrays = source();
        // `VertexCount` and `IndexCount` go on giving the first reading's sizes, so arrays of
        // other sizes would contradict them.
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
    // Set last, as the copy above brings the name from the file.
    name = AssetName(address);
}

namespace {

/// Of points, those outmost in each of a spread of directions: the hull of these is about the hull of them all.
std::vector<Vec3> Outmost(const std::vector<Vec3>& points)
{
    constexpr int DIRECTIONS = 256;
    std::vector<std::size_t> chosen;
    for (int i = 0; i < DIRECTIONS && !points.empty(); ++i) {
        // Spread evenly over the sphere, along a spiral.
        const float y = 1 - 2 * (static_cast<float>(i) + 0.5f) / DIRECTIONS;
        const float around = static_cast<float>(i) * 2.39996323f;
        // The radius of the sphere's circle at height y, which makes the direction one long.
        const float across = std::sqrt(1 - y * y);
        const Vec3 direction{std::cos(around) * across, y, std::sin(around) * across};
        std::size_t best = 0;
        for (std::size_t j = 1; j < points.size(); ++j) {
            if (glm::dot(points[j], direction) > glm::dot(points[best], direction))
                best = j;
        }
        // Many directions choose the same point. A box from `MakeBoxMesh` has three vertices at
        // each corner, of which the strict comparison keeps the first, so at most 8 of its 24
        // remain.
        if (std::ranges::count(chosen, best) == 0)
            chosen.push_back(best);
    }
    std::vector<Vec3> outline;
    for (const std::size_t index : chosen)
        outline.push_back(points[index]);
    return outline;
}

} // namespace

const std::vector<std::vector<Vec3>>& Mesh::Outlines() const
{
    if (outlines)
        return *outlines;
    const bool rigid =
        bones.empty() || std::ranges::all_of(parts, [](const MeshPart& part) { return part.Skin().empty(); });
    std::vector<std::vector<Vec3>> led(rigid ? 1 : bones.size());
    for (const MeshPart& part : parts) {
        const auto vertices = part.Vertices();
        const auto skin = part.Skin();
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            if (rigid) {
                led[0].push_back(vertices[i].position);
                continue;
            }
            // Drawn between where each of its bones would put it, so within their outlines taken together.
            for (int k = 0; k < 4 && i < skin.size(); ++k) {
                const std::size_t bone = skin[i].bones[k];
                // A vertex weighted 0.7 and 0.3 goes into the outlines of both bones, each time in
                // that bone's space.
                if (skin[i].weights[k] > 0 && bone < bones.size())
                    led[bone].push_back(Vec3(bones[bone].meshToBone * Vec4(vertices[i].position, 1)));
            }
        }
    }
    // A bone that moves no vertex still gets an outline, an empty one, so that outlines and bones
    // share their indices.
    outlines.emplace();
    for (const auto& points : led)
        outlines->push_back(Outmost(points));
    return *outlines;
}

MeshPtr LoadMesh(std::string_view address)
{
    return LoadAsset<Mesh>(address);
}

MeshPtr MakeBoxMesh(Vec3 size)
{
    MeshPart::Arrays part;
    for (const Vec3 normal : {RIGHT, -RIGHT, UP, -UP, FORWARD, -FORWARD}) {
        // Moving an axis's components round by one gives an axis at right angles to it: (1, 0, 0)
        // becomes (0, 1, 0).
        const Vec3 up(normal.z, normal.x, normal.y);
        const Vec3 right = glm::cross(normal, up);
        const auto first = static_cast<std::uint32_t>(part.vertices.size());
        // For size (2, 4, 6) and normal (1, 0, 0), the first corner is (1, -1, -1) * size / 2 =
        // (1, -2, -3).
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
