#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Object.h"

#include <array>

namespace engine {

struct ModelClip;

/// Mixes a model's clips into a pose for its nodes. It writes only what one of the clips in use moves, so the game is
/// free to move the rest.
class ModelPoser {
public:
    /// Takes the model on or below the owner's object, if any, and has `pose` called before that is drawn.
    void Attach(Component& owner, Action pose);
    bool IsAttached() const { return instance; }
    /// An empty name gives the model's first clip. Null when there is none, which is reported if there is a model.
    const ModelClip* UseClip(std::string_view name);

    /// `phase` is 0..1. A null clip is skipped.
    void Mix(const ModelClip* clip, float phase, float weight);
    /// Poses the nodes by what was mixed since the last call.
    void Apply();

private:
    /// The position, the rotation or the scale of one node.
    struct Channel {
        int node = 0;
        int kind = 0;
        Vec4 rest;
        Vec4 sampled;
        Vec4 sum{0};
    };

    Ref<Component> instance;
    std::vector<Channel> channels;
    /// For each node and kind, its place in `channels`, or -1.
    std::vector<std::array<int, 3>> channelsOfNodes;
    float totalWeight = 0;
};

} // namespace engine
