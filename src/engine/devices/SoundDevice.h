#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

/// Where sound goes. This one is silent. The engine numbers the voices, and never uses a number twice.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    /// `gain` is 0..1.
    virtual void Play(int /*voice*/, const AudioClipPtr& /*clip*/, float /*gain*/, bool /*loop*/) {}
    virtual void SetGain(int /*voice*/, float /*gain*/) {}
    virtual void Stop(int /*voice*/) {}
    virtual void SetPaused(bool /*paused*/) {}
};

} // namespace engine
