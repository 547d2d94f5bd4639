/*
 * Builds a pose as a weighted mean of clips. UseClip gives each node property that a clip moves a
 * place in `channels`, Mix adds the clip's values there, and Apply divides by the total weight and
 * writes the nodes. A clip has to go through UseClip before Mix, which looks up its places
 * unchecked.
 */
#include "engine/animation/ModelPoser.h"

#include "engine/render/ModelInstance.h"

namespace engine {
namespace {

using Kind = ModelTrack::Channel;

Vec4 RestOf(const ModelNode& node, Kind kind)
{
    if (kind == Kind::Rotation)
        return {node.rotation.x, node.rotation.y, node.rotation.z, node.rotation.w};
    return {kind == Kind::Position ? node.position : node.scale, 0};
}

/// A rotation can be written with either sign, and only the nearer one mixes the short way round.
Vec4 Aligned(Vec4 value, Vec4 other, Kind kind)
{
    return kind == Kind::Rotation && glm::dot(value, other) < 0 ? -value : value;
}

Vec4 Sample(const ModelTrack& track, float time)
{
    // The first key after `time`: with keys at 0, 1 and 2, time 1.5 gives index 2, and a share of
    // 0.5 between the last two.
    const std::size_t next = std::ranges::upper_bound(track.times, time) - track.times.begin();
    if (next == 0)
        return track.values.front();
    const Vec4 from = track.values[next - 1];
    if (next == track.times.size() || track.stepped)
        return from;
    const float share = (time - track.times[next - 1]) / (track.times[next] - track.times[next - 1]);
    const Vec4 mixed = glm::mix(from, Aligned(track.values[next], from, track.channel), share);
    return track.channel == Kind::Rotation ? glm::normalize(mixed) : mixed;
}

} // namespace

void ModelPoser::Attach(Component& owner, Action pose)
{
    auto* found = owner.Self().GetInChildren<ModelInstance>();
    if (!found)
        return;
    instance = found;
    found->poseForDrawing = WhileAlive(owner, std::move(pose));
    // This table is renewed but `channels` is not, so a poser that has used clips is replaced
    // before it is attached again, as ClipPlayer does.
    channelsOfNodes.assign(found->Nodes().size(), {-1, -1, -1});
}

const ModelClip* ModelPoser::UseClip(std::string_view name)
{
    if (!instance || channelsOfNodes.empty())
        return nullptr;
    const Model& model = static_cast<ModelInstance&>(*instance).GetModel();
    const ModelClip* clip = name.empty() && !model.clips.empty() ? &model.clips.front() : model.FindClip(name);
    if (!clip) {
        ReportFailure(fmt::format("{} has no clip \"{}\"", instance->Self().Path(), name));
        return nullptr;
    }
    for (const ModelTrack& track : clip->tracks) {
        const int kind = static_cast<int>(track.channel);
        int& place = channelsOfNodes[track.nodeIndex][kind];
        if (place >= 0)
            continue;
        place = static_cast<int>(channels.size());
        channels.push_back({track.nodeIndex, kind, RestOf(model.nodes[track.nodeIndex], track.channel)});
    }
    return clip;
}

void ModelPoser::Mix(const ModelClip* clip, float phase, float weight)
{
    if (!clip || weight <= 0 || !instance)
        return;
    // A channel that only another clip moves counts with its rest value here, so its node returns
    // to rest instead of keeping the other clip's pose.
    for (Channel& channel : channels)
        channel.sampled = channel.rest;
    for (const ModelTrack& track : clip->tracks) {
        const int place = channelsOfNodes[track.nodeIndex][static_cast<int>(track.channel)];
        channels[place].sampled = Sample(track, phase * clip->length);
    }
    // For the first clip the sum is zero, so the dot product is 0 and a rotation keeps its sign.
    for (Channel& channel : channels)
        channel.sum += Aligned(channel.sampled, channel.sum, static_cast<Kind>(channel.kind)) * weight;
    totalWeight += weight;
}

void ModelPoser::Apply()
{
    // Taking the weight resets it, so Apply without a new Mix leaves the nodes alone.
    const float weight = std::exchange(totalWeight, 0);
    if (weight <= 0)
        return;
    const auto& nodes = static_cast<ModelInstance&>(*instance).Nodes();
    for (Channel& channel : channels) {
        // Taken before the node is checked, so that no sum is left for the next pose. Values 0 and
        // 4 with weights 1 and 3 give 12 / 4 = 3.
        const Vec4 value = std::exchange(channel.sum, Vec4(0)) / weight;
        Object* node = nodes[channel.node];
        if (!node)
            continue;
        switch (static_cast<Kind>(channel.kind)) {
        case Kind::Position: node->SetLocalPosition(value); break;
        case Kind::Rotation:
            node->SetLocalRotation(glm::normalize(QuatFromXyzw(value.x, value.y, value.z, value.w)));
            break;
        case Kind::Scale: node->SetLocalScale(Vec3(value)); break;
        }
    }
}

} // namespace engine
