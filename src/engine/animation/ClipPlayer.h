#pragma once

#include "engine/animation/KeyedClip.h"
#include "engine/animation/ModelPoser.h"

namespace engine {

/// Plays one clip of the model on or below its object, and any number of keyed clips. Like tweens, they go on while the
/// object is inactive. The model is posed only when it is drawn or `PoseNow` is called.
class ClipPlayer final : public EngineComponent {
public:
    enum class Wrap { Loop, Once };

    float speed = 1;

    /// An empty name is the model's first clip. A clip that is playing already just goes on.
    void Play(std::string_view clipName = {}, Wrap wrap = Wrap::Loop);
    /// Applies its first pose at once. Keyed clips that are playing go on beside it, so none loses its calls.
    void Play(KeyedClip keyed);
    /// Leaves everything in the pose that it has, and drops the calls that are not yet due.
    void Stop();
    bool IsPlaying() const { return clipRuns || !keyedClips.empty(); }
    void PoseNow();

    static void UpdateAll();

private:
    void OnCreate() override;
    void Update(float seconds);

    ModelPoser poser;
    const ModelClip* clip = nullptr;
    bool clipRuns = false;
    bool loops = true;
    bool posed = true;
    float phase = 0;
    std::vector<KeyedClip> keyedClips;
};

} // namespace engine
