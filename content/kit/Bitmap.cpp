/*
 * Draws, shrinks, outlines and encodes pictures in memory. `Fill`, `Draw` and `Label` all end in
 * `Blend`, which clips to the picture and expects colour already multiplied by its alpha. Averages
 * and overlays work directly on such pixels, and `Png` divides the alpha out again at the end.
 */
#include "kit/Bitmap.h"

#include <stb_image_write.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_easy_font.h>
#pragma GCC diagnostic pop

namespace content {

// `Index(0, height)` is one past the last pixel, so it equals width * height. It reads the member
// `width`, which must therefore stay declared before `pixels`.
Bitmap::Bitmap(int width, int height) : width(width), height(height), pixels(Index(0, height)) {}

void Bitmap::Fill(glm::ivec2 corner, glm::ivec2 size, Color color)
{
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            Blend(corner.x + x, corner.y + y, {color.rgb, 1});
    }
}

void Bitmap::Draw(const Bitmap& other, glm::ivec2 corner)
{
    for (int y = 0; y < other.height; ++y) {
        for (int x = 0; x < other.width; ++x)
            Blend(corner.x + x, corner.y + y, other.At(x, y));
    }
}

void Bitmap::Label(std::string text, glm::ivec2 corner, Color color)
{
    // A stroke is four corners of x, y, z and a packed colour.
    using Stroke = std::array<glm::vec4, 4>;
    constexpr std::size_t STROKES_PER_LETTER = 16;
    std::vector<Stroke> strokes(text.size() * STROKES_PER_LETTER);
    // The return value is the number of strokes really made, which cuts off the unused rest of the
    // buffer.
    strokes.resize(stb_easy_font_print(0, 0, text.data(), nullptr, strokes.data(),
                                       static_cast<int>(strokes.size() * sizeof(Stroke))));
    for (const Stroke& stroke : strokes)
        Fill(corner + glm::ivec2(stroke[0]), glm::ivec2(Vec2(stroke[2]) - Vec2(stroke[0])), color);
}

Bitmap Bitmap::Shrunk(int factor) const
{
    // Rounds down, so pixels beyond the last full square are left out: a width of 10 by a factor
    // of 4 gives 2, from columns 0 to 7.
    Bitmap small(width / factor, height / factor);
    const float share = 1.0f / static_cast<float>(factor * factor);
    for (int y = 0; y < small.height * factor; ++y) {
        for (int x = 0; x < small.width * factor; ++x)
            small.At(x / factor, y / factor) += At(x, y) * share;
    }
    return small;
}

Bitmap Bitmap::Outlined(float thickness, Color color) const
{
    Bitmap result(width, height);
    const int reach = static_cast<int>(thickness) + 1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float cover = At(x, y).a;
            for (int v = std::max(0, y - reach); v <= std::min(height - 1, y + reach) && cover < 0.99f; ++v) {
                for (int u = std::max(0, x - reach); u <= std::min(width - 1, x + reach); ++u) {
                    // A solid pixel covers fully up to `thickness` away and fades out over one
                    // more: at thickness 2, a distance of 2 gives 1 and 2.24 gives about 0.76.
                    if (At(u, v).a > 0)
                        cover = std::max(cover, thickness + At(u, v).a - glm::length(Vec2(u - x, v - y)));
                }
            }
            result.At(x, y) = glm::vec4(color.rgb, 1) * std::min(cover, 1.0f);
        }
    }
    result.Draw(*this, {0, 0});
    return result;
}

std::string Bitmap::Png() const
{
    std::vector<glm::u8vec4> bytes;
    for (const glm::vec4& pixel : pixels) {
        const glm::vec4 straight(pixel.a > 0 ? Vec3(pixel) / pixel.a : Vec3(0), pixel.a);
        // Adding 0.5 rounds to the nearest byte, since the conversion cuts off the fraction.
        bytes.emplace_back(glm::clamp(straight, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    std::string png;
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, bytes.data(), 0))
        throw std::runtime_error("cannot encode a picture");
    return png;
}

// White at half cover, 0.5 in all four channels, over opaque black gives a grey of 0.5 with an
// alpha of 0.5 + 0.5 = 1.
void Bitmap::Blend(int x, int y, glm::vec4 pixel)
{
    if (x >= 0 && y >= 0 && x < width && y < height)
        At(x, y) = pixel + At(x, y) * (1 - pixel.a);
}

} // namespace content
