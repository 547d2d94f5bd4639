#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A picture: a PNG asset, or pixels made at run time.
class Sprite {
public:
    static constexpr std::string_view EXTENSION = ".png";

    Sprite(std::string_view address, std::string png);
    Sprite(int width, int height, std::vector<std::uint8_t> rgba);

    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }
    /// Straight-alpha RGBA, top row first. Decoded on each call: only the renderer asks, and only once.
    std::vector<std::uint8_t> Pixels() const;
    /// Of its width, the share that its middle row paints, from the first pixel that is not wholly clear to the last:
    /// a picture may leave a clear rim. Measured on the first call.
    float PaintedShare() const;

private:
    std::string name;
    int width = 0;
    int height = 0;
    std::string png;
    std::vector<std::uint8_t> rgba;
    mutable std::optional<float> paintedShare;
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// Null, and reported, when it is missing.
SpritePtr LoadSprite(std::string_view address);

} // namespace engine
