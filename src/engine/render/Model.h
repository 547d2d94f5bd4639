#pragma once

#include "engine/render/Mesh.h"

namespace engine {

struct ModelNode {
    std::string name;
    /// An earlier node, or -1 for a child of the model's root.
    int parent = -1;
    Vec3 position = ZERO;
    Quat rotation = UNROTATED;
    Vec3 scale = ONE;
    MeshPtr mesh;
};

/// The keys of one part of one node's local pose.
struct ModelTrack {
    enum class Channel { Position, Rotation, Scale };

    std::string node;
    /// Into `Model::nodes`.
    int nodeIndex = 0;
    Channel channel = Channel::Position;
    /// Whether a value holds until the next key. Otherwise it runs straight to it.
    bool stepped = false;
    /// Seconds, ascending, never empty.
    std::vector<float> times;
    /// One for each time. A rotation is x, y, z, w; the others leave w at 0.
    std::vector<Vec4> values;
};

/// What it has no track for stays at rest.
struct ModelClip {
    std::string name;
    /// Seconds.
    float length = 0;
    std::vector<ModelTrack> tracks;
};

/// The contents of a binary glTF file, in the engine's axes.
struct Model {
    static constexpr std::string_view EXTENSION = ".glb";

    Model() = default;
    Model(std::string_view address, const std::string& glb);

    /// Null when there is none.
    const ModelClip* FindClip(std::string_view name) const;

    /// In their rest poses, depth first.
    std::vector<ModelNode> nodes;
    std::vector<ModelClip> clips;
    /// Of all meshes at rest, in the root's space.
    Bounds bounds;
};

using ModelPtr = std::shared_ptr<const Model>;

} // namespace engine
