/*
 * Poses a tree of nodes and turns poses into animation tracks and merged meshes. A `Pose` gathers
 * offsets from rest; `Animate` combines them with the rest placements into absolute channel
 * values, which `Flattened` later interpolates on a copy of the model. Matrices are products of
 * placements down the tree, collected by name once for rest and once for the posed copy, because
 * skinning needs both. Since everything is looked up by name, names should be unique, and nodes
 * must stand in their rest placement before a clip is made.
 */
#include "kit/Model.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <set>

namespace content {
namespace {

using Matrices = std::map<std::string, glm::mat4>;

// Tests the node itself before its children, so a search from the model also reaches the root,
// which "" finds as long as the root has no name.
Node* Search(Node& node, std::string_view name)
{
    if (node.name == name)
        return &node;
    for (Node& child : node.children) {
        if (Node* found = Search(child, name))
            return found;
    }
    return nullptr;
}

// `parentMatrix` must already include the placement of `parent`, which is not itself visited.
void VisitBelow(const Node& parent, const glm::mat4& parentMatrix,
                const std::function<void(const Node&, const glm::mat4&)>& visit)
{
    for (const Node& node : parent.children) {
        const glm::mat4 matrix = parentMatrix * node.placement.Matrix();
        visit(node, matrix);
        VisitBelow(node, matrix, visit);
    }
}

// When a name occurs twice, `emplace` keeps the first. The walk is depth first like `Search`, so
// both settle on the same node. The root gets no entry.
Matrices MatricesOf(const Model& model)
{
    Matrices matrices;
    model.Visit([&](const Node& node, const glm::mat4& matrix) { matrices.emplace(node.name, matrix); });
    return matrices;
}

// Gives the absolute value that a track stores. Positions add and scales multiply, so a rest
// height of 2 with a move of 0.5 gives 2.5. The change stands to the right of the rest rotation
// and therefore turns about the node's own axes.
glm::vec4 ValueOf(Channel channel, const Placement& rest, const Placement& change)
{
    if (channel == Channel::Position)
        return {rest.position + change.position, 0};
    if (channel == Channel::Scale)
        return {rest.scale * change.scale, 0};
    const Quat rotation = glm::normalize(rest.rotation * change.rotation);
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Track TrackOf(const Node& node, Channel channel, const std::vector<PoseKey>& keys)
{
    Track track{node.name, channel};
    for (const auto& [time, pose] : keys) {
        // A pose that does not mention the node means rest at that time, so the track still gets a
        // key there, with the rest value.
        const auto change = pose.changes.find(node.name);
        glm::vec4 value = ValueOf(channel, node.placement, change == pose.changes.end() ? Placement{} : change->second);
        // Of the two quaternions for a turn, the one nearer the last key goes the short way.
        if (channel == Channel::Rotation && !track.values.empty() && glm::dot(value, track.values.back()) < 0)
            value = -value;
        const std::size_t count = track.values.size();
        // A value that holds still needs only its first and last key. A, A, A, B at times 0, 1, 2,
        // 3 become A, A, B at 0, 2, 3. Dropping the second A as well would start the blend towards
        // B at 0.
        if (count >= 2 && track.values[count - 1] == value && track.values[count - 2] == value) {
            track.times.back() = time;
        } else {
            track.times.push_back(time);
            track.values.push_back(value);
        }
    }
    return track;
}

void Apply(const Track& track, float time, Placement& placement)
{
    // `later` is the first key after `time`. With keys at 0, 1 and 2, a time of 1.5 blends the
    // last two with a share of 0.5. Before the first key and from the last one on, `from` equals
    // `to`, which holds the end value and avoids a division by zero. The track must have at least
    // one key.
    const auto later =
        static_cast<std::size_t>(std::upper_bound(track.times.begin(), track.times.end(), time) - track.times.begin());
    const std::size_t from = later > 0 ? later - 1 : 0;
    const std::size_t to = std::min(later, track.times.size() - 1);
    const float share = from == to ? 0 : (time - track.times[from]) / (track.times[to] - track.times[from]);
    const glm::vec4 value = glm::mix(track.values[from], track.values[to], share);
    // Mixing by component shortens a quaternion, so its length has to be restored.
    if (track.channel == Channel::Rotation)
        placement.rotation = glm::normalize(Quat(value.w, value.x, value.y, value.z));
    else
        (track.channel == Channel::Position ? placement.position : placement.scale) = value;
}

Mesh Skinned(Mesh mesh, const Matrices& rest, const Matrices& posed)
{
    std::vector<glm::mat4> moves;
    for (const std::string& bone : mesh.bones) {
        if (!rest.contains(bone))
            throw std::runtime_error("a mesh is bound to the missing bone " + bone);
        // Undoes the bone's rest matrix, then applies the posed one, so an unmoved bone leaves its
        // points in place. The order must follow `mesh.bones`, which the vertices index.
        moves.push_back(posed.at(bone) * glm::inverse(rest.at(bone)));
    }
    for (Triangle& triangle : mesh.triangles) {
        for (Vertex& corner : triangle.corners) {
            const glm::mat4 move = moves[corner.bones[0]] * (1 - corner.blend) + moves[corner.bones[1]] * corner.blend;
            // Leaving out the bones and the blend resets them. With the bone list cleared below,
            // the result is an unbound mesh that can be joined to rigid ones.
            corner = {move * glm::vec4(corner.position, 1), glm::normalize(glm::mat3(move) * corner.normal),
                      corner.color};
        }
    }
    mesh.bones.clear();
    return mesh;
}

} // namespace

glm::mat4 Placement::Matrix() const
{
    // A point is scaled first, then turned, then moved, so the scale runs along the node's own
    // axes and leaves `position` alone.
    return glm::scale(glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation), scale);
}

Node& Node::Add(std::string childName, Mesh childMesh, Vec3 position, Vec3 degrees)
{
    children.push_back({std::move(childName), std::move(childMesh), {position, Euler(degrees)}});
    return children.back();
}

Pose& Pose::Move(const std::string& node, Vec3 offset)
{
    // `[]` starts a new entry at no move, no turn and a scale of 1, the neutral values for all
    // three methods.
    changes[node].position += offset;
    return *this;
}

Pose& Pose::Turn(const std::string& node, Vec3 degrees)
{
    // The new turn goes on the left, so it acts after the earlier ones and about the axes at rest,
    // not those already turned.
    changes[node].rotation = Euler(degrees) * changes[node].rotation;
    return *this;
}

Pose& Pose::Scale(const std::string& node, Vec3 factors)
{
    changes[node].scale *= factors;
    return *this;
}

// Looks only at each track's last time, so times must rise and no track may be empty. Without
// tracks the result is 0.
float Clip::Duration() const
{
    float duration = 0;
    for (const Track& track : tracks)
        duration = std::max(duration, track.times.back());
    return duration;
}

Model::Model(std::string nodeName, Mesh nodeMesh)
{
    // The mesh goes to a child because `Visit` passes over the root.
    Add(std::move(nodeName), std::move(nodeMesh));
}

Node& Model::Find(std::string_view nodeName)
{
    if (Node* found = Search(*this, nodeName))
        return *found;
    throw std::runtime_error(fmt::format("the model has no node {}", nodeName));
}

Node& Model::AddBone(std::string boneName, std::string_view parent, Vec3 modelPosition)
{
    Node& parentNode = Find(parent);
    // The root is missing from the map, hence its own case. Below an unturned, unscaled parent at
    // height 2, a model height of 3 becomes a local height of 1.
    const glm::mat4 parentMatrix = parent.empty() ? glm::mat4(1) : MatricesOf(*this).at(parentNode.name);
    return parentNode.Add(std::move(boneName), {}, glm::inverse(parentMatrix) * glm::vec4(modelPosition, 1));
}

void Model::Animate(std::string clipName, float seconds, const std::function<void(Pose&, float)>& poseAt,
                    float samplesPerSecond)
{
    constexpr int FEWEST_STEPS = 12;
    // Half a second at 20 samples would give 10 steps, so it gets 12. One second gets 20 steps and
    // 21 keys, since both ends are sampled.
    const int steps = std::max(FEWEST_STEPS, static_cast<int>(seconds * samplesPerSecond));
    std::vector<PoseKey> keys;
    for (int i = 0; i <= steps; ++i) {
        const float phase = static_cast<float>(i) / steps;
        keys.push_back({phase * seconds});
        // Each key starts from an empty pose, so `poseAt` has to describe the whole pose, not the
        // change since the last key.
        poseAt(keys.back().pose, phase);
    }
    Animate(std::move(clipName), keys);
}

void Model::Animate(std::string clipName, const std::vector<PoseKey>& keys)
{
    // Only channels that leave rest in some key get a track; the others keep the node's placement.
    std::set<std::pair<std::string, Channel>> moved;
    for (const PoseKey& key : keys) {
        for (const auto& [node, change] : key.pose.changes) {
            for (const Channel channel : {Channel::Position, Channel::Rotation, Channel::Scale}) {
                if (ValueOf(channel, {}, change) != ValueOf(channel, {}, {}))
                    moved.emplace(node, channel);
            }
        }
    }
    if (moved.empty())
        throw std::runtime_error("the clip " + clipName + " moves nothing");
    Clip clip{std::move(clipName)};
    // `Find` throws for an unknown node before the clip is stored, so `clips` stays as it was. The
    // rest placement is worked into the values here, and later changes to it do not reach the
    // track.
    for (const auto& [node, channel] : moved)
        clip.tracks.push_back(TrackOf(Find(node), channel, keys));
    clips.push_back(std::move(clip));
}

void Model::Visit(const std::function<void(const Node&, const glm::mat4&)>& visit) const
{
    VisitBelow(*this, glm::mat4(1), visit);
}

Mesh Model::Flattened(std::string_view clipName, float time) const
{
    Model posed = *this;
    if (!clipName.empty()) {
        const auto clip =
            std::find_if(clips.begin(), clips.end(), [&](const Clip& each) { return each.name == clipName; });
        if (clip == clips.end())
            throw std::runtime_error(fmt::format("the model has no clip {}", clipName));
        for (const Track& track : clip->tracks)
            Apply(track, time, posed.Find(track.node).placement);
    }
    const Matrices rest = MatricesOf(*this);
    const Matrices moved = MatricesOf(posed);
    Mesh whole;
    posed.Visit([&](const Node& node, const glm::mat4& matrix) {
        // A bound mesh ignores its node's matrix: its points are already in the model's space, and
        // the bones alone move them.
        whole += node.mesh.bones.empty() ? node.mesh.Transformed(matrix) : Skinned(node.mesh, rest, moved);
    });
    return whole;
}

} // namespace content
