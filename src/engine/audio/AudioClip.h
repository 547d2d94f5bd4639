#pragma once

#include "engine/time/Time.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A sound held whole in memory, or, for long music, only the place of its file, read as it plays.
class AudioClip {
public:
    static constexpr std::string_view EXTENSION = ".wav";

    AudioClip(std::string_view address, std::string wav);
    /// Reads no more of `file` than its header.
    AudioClip(std::string_view address, const std::filesystem::path& file);

    const std::string& Name() const { return name; }
    Seconds Length() const { return length; }
    /// The whole file; empty for a streamed clip.
    const std::string& Wav() const { return wav; }
    bool IsStreamed() const { return !file.empty(); }
    /// Where a streamed clip is read from.
    const std::filesystem::path& File() const { return file; }

private:
    std::string name;
    std::string wav;
    std::filesystem::path file;
    Seconds length{};
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Null, and reported, when it is missing.
AudioClipPtr LoadAudioClip(std::string_view address);
/// For music: the device reads it from disk as it plays. Null, and reported, when it is missing or damaged.
AudioClipPtr StreamAudioClip(std::string_view address);

} // namespace engine
