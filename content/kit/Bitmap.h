#pragma once

#include "kit/Color.h"

#include <string_view>
#include <vector>

namespace content {

/// Pixels in sRGB, multiplied by their alpha, from the top left. It starts out transparent.
class Bitmap {
public:
    Bitmap(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    glm::vec4& At(int x, int y) { return pixels[Index(x, y)]; }
    const glm::vec4& At(int x, int y) const { return pixels[Index(x, y)]; }

    void Fill(glm::ivec2 corner, glm::ivec2 size, Color color);
    void Draw(const Bitmap& other, glm::ivec2 corner);
    /// Plain ASCII lettering, 12 pixels to a line, for contact sheets.
    void Label(std::string text, glm::ivec2 corner, Color color);

    /// Averages squares of `factor` pixels.
    Bitmap Shrunk(int factor) const;
    /// With a line of `thickness` pixels around all that is drawn.
    Bitmap Outlined(float thickness, Color color) const;
    std::string Png() const;

    /// Lays `pixel` over the one at (x, y), if there is one.
    void Blend(int x, int y, glm::vec4 pixel);

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width + x); }

    int width;
    int height;
    std::vector<glm::vec4> pixels;
};

} // namespace content
