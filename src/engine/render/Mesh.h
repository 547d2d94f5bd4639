#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

#include <glm/gtc/type_precision.hpp>
#include <vector>

namespace engine {

struct MeshVertex {
    Vec3 position = ZERO;
    Vec3 normal = UP;
    /// Linear.
    Vec4 color{1};
};

/// The bones that move a vertex, strongest first. The weights add up to 1.
struct VertexBones {
    glm::u8vec4 bones{0};
    Vec4 weights{1, 0, 0, 0};
};

/// The triangles of one material slot, clockwise from the front.
struct MeshPart {
    std::vector<MeshVertex> vertices;
    /// One for each vertex, or empty when the mesh is rigid.
    std::vector<VertexBones> skin;
    std::vector<std::uint32_t> indices;
    /// What the file gives the slot.
    MaterialPtr material;
};

struct MeshBone {
    std::string name;
    Mat4 meshToBone{1};
};

struct Mesh {
    static constexpr std::string_view EXTENSION = ".glb";

    Mesh() = default;
    /// The first mesh of a model.
    Mesh(std::string_view address, const std::string& glb);

    std::string name;
    std::vector<MeshPart> parts;
    std::vector<MeshBone> bones;
    Bounds bounds;
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// Null, and reported, when it is missing.
MeshPtr LoadMesh(std::string_view address);
/// A white box around the origin.
MeshPtr MakeBoxMesh(Vec3 size);

} // namespace engine
