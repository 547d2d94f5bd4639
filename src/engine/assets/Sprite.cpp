/*
 * Keeps a PNG packed and unpacks it on request, while pixels made at run time are kept as they
 * are. An empty `png` tells the two apart. The constructor reads only the size, so damage further
 * on first shows in Pixels.
 */
#include "engine/assets/Sprite.h"

#include "engine/assets/Assets.h"

#include <stb_image.h>

namespace engine {
namespace {

constexpr int CHANNELS = 4;

const stbi_uc* Bytes(const std::string& png)
{
    return reinterpret_cast<const stbi_uc*>(png.data());
}

} // namespace

Sprite::Sprite(std::string_view address, std::string png) : name(AssetName(address)), png(std::move(png))
{
    // The parameter has been moved from by now, so the bytes are read from the member.
    if (!stbi_info_from_memory(Bytes(this->png), static_cast<int>(this->png.size()), &width, &height, nullptr))
        throw Failure("not a picture");
}

Sprite::Sprite(int width, int height, std::vector<std::uint8_t> rgba)
    : width(width), height(height), rgba(std::move(rgba))
{}

std::vector<std::uint8_t> Sprite::Pixels() const
{
    if (png.empty())
        return rgba;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * CHANNELS);
    int unused = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(Bytes(png), static_cast<int>(png.size()), &unused, &unused, nullptr, CHANNELS),
        stbi_image_free);
    // On failure the pixels stay zero: a clear picture of the expected size.
    if (decoded)
        std::copy_n(decoded.get(), pixels.size(), pixels.begin());
    else
        ReportFailure("damaged picture " + name);
    return pixels;
}

float Sprite::PaintedShare() const
{
    if (paintedShare)
        return *paintedShare;
    const std::vector<std::uint8_t> pixels = Pixels();
    const auto isClear = [&, row = height / 2](int column) {
        return pixels[(static_cast<std::size_t>(row) * width + column) * CHANNELS + 3] == 0;
    };
    int first = 0;
    while (first < width && isClear(first))
        ++first;
    int last = width - 1;
    while (last > first && isClear(last))
        --last;
    // With a width of 8 and paint from column 2 to 5 this is 4 / 8 = 0.5. In a wholly clear row
    // `first` reaches the width, and the share is 0.
    paintedShare = width > 0 && first < width ? static_cast<float>(last - first + 1) / static_cast<float>(width) : 0.0f;
    return *paintedShare;
}

SpritePtr LoadSprite(std::string_view address)
{
    return LoadAsset<Sprite>(address);
}

} // namespace engine
