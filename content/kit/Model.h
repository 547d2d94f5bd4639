#pragma once

#include "kit/Mesh.h"

#include <list>
#include <map>

namespace content {

struct Placement {
    Vec3 position{};
    Quat rotation = NO_TURN;
    Vec3 scale{1};

    glm::mat4 Matrix() const;
};

/// A named place in a model. A rigid mesh is in the node's space. A bound mesh is in the model's space, and its node
/// stays at the origin; its bones are the nodes of those names.
struct Node {
    std::string name;
    Mesh mesh;
    Placement placement;
    std::list<Node> children;

    /// Adds a child and returns it. The reference stays good.
    Node& Add(std::string childName, Mesh childMesh = {}, Vec3 position = {}, Vec3 degrees = {});
};

/// How nodes stand away from their rest. Moves are in the parent's space, turns and scales in the node's own.
/// Several calls for one node add up.
class Pose {
public:
    Pose& Move(const std::string& node, Vec3 offset);
    Pose& Turn(const std::string& node, Vec3 degrees);
    Pose& Scale(const std::string& node, Vec3 factors);

    std::map<std::string, Placement> changes;
};

struct PoseKey {
    float time;
    Pose pose;
};

enum class Channel { Position, Rotation, Scale };

/// Values that replace one channel of a node. A rotation is x, y, z, w.
struct Track {
    std::string node;
    Channel channel;
    std::vector<float> times;
    std::vector<glm::vec4> values;
};

struct Clip {
    std::string name;
    std::vector<Track> tracks;

    float Duration() const;
};

/// A tree of nodes with its clips. The model is itself the root, which a file stores as its scene.
class Model : public Node {
public:
    Model() = default;
    /// A model of a single node.
    Model(std::string nodeName, Mesh nodeMesh);

    /// The first node of that name, depth first. Throws when there is none.
    Node& Find(std::string_view nodeName);
    /// Adds an unturned node below `parent` ("" for the root), at a place given in the model's space.
    Node& AddBone(std::string boneName, std::string_view parent, Vec3 modelPosition);

    /// Samples `poseAt` with a phase from 0 to 1. For a loop, let it end as it begins. Add the nodes first.
    void Animate(std::string clipName, float seconds, const std::function<void(Pose&, float phase)>& poseAt,
                 float samplesPerSecond = 20);
    /// Goes straight from key to key.
    void Animate(std::string clipName, const std::vector<PoseKey>& keys);

    /// Calls `visit` for every node, parents first, with its matrix in the model's space at rest.
    void Visit(const std::function<void(const Node&, const glm::mat4&)>& visit) const;
    /// All meshes as one, at rest or `time` seconds into a clip.
    Mesh Flattened(std::string_view clipName = {}, float time = 0) const;

    std::vector<Clip> clips;
};

} // namespace content
