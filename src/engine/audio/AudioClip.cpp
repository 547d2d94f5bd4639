#include "engine/audio/AudioClip.h"

#include "engine/assets/Assets.h"

#include <cstring>

namespace engine {
namespace {

constexpr std::size_t FILE_HEADER_SIZE = 12;
constexpr std::size_t CHUNK_HEADER_SIZE = 8;
constexpr std::size_t BYTE_RATE_OFFSET = 8;

std::uint32_t ReadWord(std::string_view bytes, std::size_t offset)
{
    if (offset + sizeof(std::uint32_t) > bytes.size())
        throw Failure("the sound is cut short");
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.data() + offset, sizeof word);
    return word;
}

std::string_view Chunk(std::string_view wav, std::string_view id)
{
    for (std::size_t at = FILE_HEADER_SIZE;;) {
        const std::size_t size = ReadWord(wav, at + id.size());
        if (wav.substr(at, id.size()) == id)
            return wav.substr(at + CHUNK_HEADER_SIZE, size);
        at += CHUNK_HEADER_SIZE + size + size % 2;
    }
}

} // namespace

AudioClip::AudioClip(std::string_view address, std::string bytes) : name(AssetName(address)), wav(std::move(bytes))
{
    const std::uint32_t bytesPerSecond = wav.starts_with("RIFF") ? ReadWord(Chunk(wav, "fmt "), BYTE_RATE_OFFSET) : 0;
    if (bytesPerSecond == 0)
        throw Failure("not a WAV file");
    length = Seconds(static_cast<double>(Chunk(wav, "data").size()) / bytesPerSecond);
}

AudioClipPtr LoadAudioClip(std::string_view address)
{
    return LoadAsset<AudioClip>(address);
}

} // namespace engine
