#pragma once

#include "engine/audio/AudioSource.h"

namespace engine {

/// Keeps the loudness of all sounding sources up to date.
class AudioSystem {
public:
    void Mix();

    std::vector<Ref<AudioSource>> sounding;
    std::vector<Ref<AudioListener>> listeners;
    int nextVoice = 1;
};

} // namespace engine
