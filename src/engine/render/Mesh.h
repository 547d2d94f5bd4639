#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

#include <functional>
#include <glm/gtc/type_precision.hpp>
#include <optional>
#include <span>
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
class MeshPart {
public:
    struct Arrays {
        std::vector<MeshVertex> vertices;
        /// One for each vertex, or empty when the mesh is rigid.
        std::vector<VertexBones> skin;
        std::vector<std::uint32_t> indices;
    };
    /// Reads the same arrays again. Throws when it cannot.
    using Source = std::function<Arrays()>;

    /// Without a source, the arrays are held for as long as the part lives.
    MeshPart(Arrays arrays, MaterialPtr material, Source source = {});

    // These read the arrays again if they were let go.
    std::span<const MeshVertex> Vertices() const { return Held().vertices; }
    std::span<const VertexBones> Skin() const { return Held().skin; }
    std::span<const std::uint32_t> Indices() const { return Held().indices; }

    std::size_t VertexCount() const { return vertexCount; }
    std::size_t IndexCount() const { return indexCount; }

    /// For a display that keeps a copy of its own: frees the arrays if they can be read again.
    void LetGo() const;
    /// Whether the arrays are in memory.
    bool IsHeld() const { return held; }

    /// What the file gives the slot.
    MaterialPtr material;

private:
    const Arrays& Held() const;

    mutable Arrays arrays;
    mutable bool held = true;
    Source source;
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    bool skinned = false;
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

    /// For each bone, in its space, the outmost of the vertices that it moves most, whose hull is theirs: where the
    /// bone carries them, they lie within it, give or take what the others move them. For a rigid mesh, one outline
    /// of all its vertices, in the mesh's space.
    const std::vector<std::vector<Vec3>>& Outlines() const;

private:
    mutable std::optional<std::vector<std::vector<Vec3>>> outlines;
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// Null, and reported, when it is missing.
MeshPtr LoadMesh(std::string_view address);
/// A white box around the origin.
MeshPtr MakeBoxMesh(Vec3 size);

} // namespace engine
