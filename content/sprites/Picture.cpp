/*
 * Renders an SVG into straight-alpha pixels, repairs the colour of transparent ones and encodes
 * the result as PNG. FromSvg parses with librsvg, draws through cairo into a premultiplied canvas
 * and converts that pixel by pixel. Failures throw, with the file's name where one is known.
 */
#include "Picture.h"

#include "kit/Baker.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace content {
namespace {

template <typename T>
using Owned = std::unique_ptr<T, void (*)(void*)>;

// Takes over `error`: its text is copied into the message before it is freed.
[[noreturn]] void Refuse(const std::filesystem::path& file, GError* error)
{
    const auto message = fmt::format("{}: {}", file.string(), error->message);
    g_error_free(error);
    throw std::runtime_error(message);
}

Owned<RsvgHandle> Parse(const std::filesystem::path& folder, const std::filesystem::path& file)
{
    const auto svg = ReadFile(folder / file);
    // The stream borrows the bytes of `svg`, which therefore has to live until the synchronous
    // read below is done.
    const Owned<GInputStream> stream(
        g_memory_input_stream_new_from_data(svg.data(), static_cast<gssize>(svg.size()), nullptr), g_object_unref);
    // librsvg follows references only into the base file's folder and below it.
    const Owned<GFile> base(g_file_new_for_path((folder / file.filename()).c_str()), g_object_unref);
    GError* error = nullptr;
    auto* handle = rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    if (!handle)
        Refuse(file, error);
    return {handle, g_object_unref};
}

} // namespace

Picture Picture::FromSvg(const std::filesystem::path& folder, const std::filesystem::path& file)
{
    const auto svg = Parse(folder, file);
    RsvgRectangle viewport{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &viewport.width, &viewport.height))
        throw std::runtime_error(file.string() + " states no width and height");

    // Rounding up keeps a partly covered last pixel: a width of 31.2 gives 32. The viewport keeps
    // the exact size, so the drawing is not stretched.
    Picture picture(static_cast<int>(std::ceil(viewport.width)), static_cast<int>(std::ceil(viewport.height)));
    // Starts zeroed, hence transparent, and is declared before the surface that draws into it, so
    // it is destroyed after it.
    std::vector<std::uint32_t> canvas(static_cast<std::size_t>(picture.width) * picture.height);
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvas.data()), CAIRO_FORMAT_ARGB32,
                                            picture.width, picture.height,
                                            picture.width * static_cast<int>(sizeof(std::uint32_t))),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo(cairo_create(surface.get()), cairo_destroy);
    GError* error = nullptr;
    if (!rsvg_handle_render_document(svg.get(), cairo.get(), &viewport, &error))
        Refuse(file, error);
    // Makes sure that all drawing has reached the canvas before it is read directly.
    cairo_surface_flush(surface.get());

    std::ranges::transform(canvas, std::back_inserter(picture.pixels), FromPremultiplied);
    return picture;
}

Picture::Pixel Picture::FromPremultiplied(std::uint32_t argb)
{
    // Alpha 0 holds no colour to recover and would divide by zero. Otherwise the division rounds
    // to nearest: a channel of 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(std::min((((argb >> shift) & 0xFF) * 255 + alpha / 2) / alpha, 255U));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

void Picture::BleedColour()
{
    // The colour of a nearly transparent pixel is mostly rounding error.
    constexpr int RELIABLE_ALPHA = 8;

    std::vector<bool> coloured(pixels.size());
    std::vector<int> front;
    for (int index = 0; index < std::ssize(pixels); ++index) {
        coloured[index] = pixels[index].alpha >= RELIABLE_ALPHA;
        if (coloured[index])
            front.push_back(index);
    }
    // A breadth-first fill from all reliable pixels at once, so each other pixel is first reached
    // from a nearest one, counted in steps along rows and columns. If no pixel is reliable, the
    // picture stays as it is.
    for (std::size_t next = 0; next < front.size(); ++next) {
        const Pixel source = pixels[front[next]];
        const int x = front[next] % width;
        const int y = front[next] / width;
        for (const auto& [toX, toY] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
            // Beyond an edge this index is meaningless, so the bounds are tested before
            // `coloured[to]` is read.
            const int to = toY * width + toX;
            if (toX < 0 || toX >= width || toY < 0 || toY >= height || coloured[to])
                continue;
            pixels[to] = {source.red, source.green, source.blue, pixels[to].alpha};
            coloured[to] = true;
            front.push_back(to);
        }
    }
}

std::string Picture::ToPng() const
{
    // The encoder reads the pixels as raw bytes, so Pixel must stay four bytes in the order red,
    // green, blue, alpha.
    constexpr int CHANNELS = sizeof(Pixel);
    const auto append = [](void* png, void* bytes, int size) {
        static_cast<std::string*>(png)->append(static_cast<const char*>(bytes), size);
    };
    std::string png;
    if (!stbi_write_png_to_func(append, &png, width, height, CHANNELS, pixels.data(), width * CHANNELS))
        throw std::runtime_error("cannot encode a picture");
    return png;
}

} // namespace content
