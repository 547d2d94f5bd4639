#pragma once

#include "engine/time/Time.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
public:
    static constexpr std::string_view EXTENSION = ".wav";

    AudioClip(std::string_view address, std::string wav);

    const std::string& Name() const { return name; }
    Seconds Length() const { return length; }
    /// The whole file.
    const std::string& Wav() const { return wav; }

private:
    std::string name;
    std::string wav;
    Seconds length{};
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Null, and reported, when it is missing.
AudioClipPtr LoadAudioClip(std::string_view address);

} // namespace engine
