#include "engine/audio/AudioClip.h"

#include "engine/assets/Assets.h"

#include <cstring>
#include <fstream>

namespace engine {
namespace {

constexpr std::size_t FILE_HEADER_SIZE = 12;
constexpr std::size_t CHUNK_HEADER_SIZE = 8;
constexpr std::size_t BYTE_RATE_OFFSET = 8;
/// What is read of a streamed clip to find its length: the format and the start of the samples lie well within it.
constexpr std::size_t STREAMED_HEAD_SIZE = 64 * 1024;

std::uint32_t ReadWord(std::string_view bytes, std::size_t offset)
{
    if (offset + sizeof(std::uint32_t) > bytes.size())
        throw Failure("the sound is cut short");
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.data() + offset, sizeof word);
    return word;
}

struct Span {
    std::size_t offset;
    std::size_t size;
};

/// Where the chunk's contents lie in the file, by what its header says.
Span Chunk(std::string_view head, std::string_view id)
{
    for (std::size_t at = FILE_HEADER_SIZE;;) {
        const std::size_t size = ReadWord(head, at + id.size());
        if (head.substr(at, id.size()) == id)
            return {at + CHUNK_HEADER_SIZE, size};
        at += CHUNK_HEADER_SIZE + size + size % 2;
    }
}

/// `head` is the beginning of a file of `fileSize` bytes. A file cut short plays as far as it goes.
Seconds LengthOf(std::string_view head, std::size_t fileSize)
{
    std::uint32_t bytesPerSecond = 0;
    if (head.starts_with("RIFF")) {
        const Span format = Chunk(head, "fmt ");
        bytesPerSecond = ReadWord(head.substr(0, format.offset + format.size), format.offset + BYTE_RATE_OFFSET);
    }
    if (bytesPerSecond == 0)
        throw Failure("not a WAV file");
    const Span data = Chunk(head, "data");
    const std::size_t samples = std::min(data.size, fileSize - std::min(fileSize, data.offset));
    return Seconds(static_cast<double>(samples) / bytesPerSecond);
}

} // namespace

AudioClip::AudioClip(std::string_view address, std::string bytes) : name(AssetName(address)), wav(std::move(bytes))
{
    length = LengthOf(wav, wav.size());
}

AudioClip::AudioClip(std::string_view address, const std::filesystem::path& file) : name(AssetName(address)), file(file)
{
    std::ifstream stream(file, std::ios::binary);
    std::string head(STREAMED_HEAD_SIZE, '\0');
    stream.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(stream.gcount()));
    std::error_code unreadable;
    const auto fileSize = std::filesystem::file_size(file, unreadable);
    if (unreadable)
        throw Failure("cannot read it");
    length = LengthOf(head, fileSize);
}

AudioClipPtr LoadAudioClip(std::string_view address)
{
    return LoadAsset<AudioClip>(address);
}

AudioClipPtr StreamAudioClip(std::string_view address)
{
    if (!HasAssetFile(address, AudioClip::EXTENSION)) {
        ReportFailure(fmt::format("missing asset {}{}", address, AudioClip::EXTENSION));
        return nullptr;
    }
    try {
        return std::make_shared<const AudioClip>(address, AssetFilePath(address, AudioClip::EXTENSION));
    } catch (const std::exception& error) {
        ReportFailure(fmt::format("damaged asset {}: {}", address, error.what()));
        return nullptr;
    }
}

} // namespace engine
