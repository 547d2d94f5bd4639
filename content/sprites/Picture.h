#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace content {

/// An sRGB picture with straight alpha.
class Picture {
public:
    /// Draws `file`, a path below `folder`, at the size it states. Wherever it lies, it names the files that it
    /// refers to from `folder`, as in `href="parts/shapes.svg#coin"`.
    static Picture FromSvg(const std::filesystem::path& folder, const std::filesystem::path& file);

    /// Gives each transparent pixel the colour of a nearest visible one, so that filtering leaves no dark fringe.
    void BleedColour();

    std::string ToPng() const;

private:
    struct Pixel {
        std::uint8_t red, green, blue, alpha;
    };

    Picture(int width, int height) : width(width), height(height) {}

    static Pixel FromPremultiplied(std::uint32_t argb);

    int width;
    int height;
    std::vector<Pixel> pixels;
};

} // namespace content
