#include "platform/gl/SpriteAtlas.h"

#include "engine/base/Failure.h"

#include <glm/gtc/type_precision.hpp>

using namespace engine;

namespace platform {
namespace {

constexpr int PAGE_SIZE = 2048;
constexpr int LARGEST_SHARED_CELL = PAGE_SIZE / 2;
constexpr int LEVEL_COUNT = 3;
/// A page is mostly dead when its living sprites cover less than one part in this many of what it has used. A full
/// page of one sprite is then freed, and a shared page that is nearly full is emptied.
constexpr int MOSTLY_DEAD_OWN = 4;
constexpr int MOSTLY_DEAD_SHARED = 2;
/// A shared page is nearly full when less than one part in this many of its height is left. That much takes any one
/// frame's new sprites, so the page can still be emptied before another is needed.
constexpr int NEARLY_FULL_ROOM = 4;
/// One texel of the smallest level. Cells are aligned to it and have a border that wide, so neighbours never mix.
constexpr int BORDER = 1 << (LEVEL_COUNT - 1);

using Texel = glm::u8vec4;

glm::ivec2 SizeOf(const Sprite& sprite)
{
    return {sprite.Width(), sprite.Height()};
}

glm::ivec2 CellOf(const Sprite& sprite)
{
    return (SizeOf(sprite) + 3 * BORDER - 1) / BORDER * BORDER;
}

/// The sprite's cell, with its edges drawn out over the border. Clear when the picture is damaged.
std::vector<Texel> CellTexels(const Sprite& sprite)
{
    const glm::ivec2 size = SizeOf(sprite);
    const glm::ivec2 cell = CellOf(sprite);
    std::vector<Texel> texels(static_cast<std::size_t>(cell.x) * cell.y, Texel(0));
    std::vector<std::uint8_t> rgba;
    Guarded([&] { rgba = sprite.Pixels(); });
    if (rgba.empty() || rgba.size() < sizeof(Texel) * size.x * size.y)
        return texels;
    for (int y = 0; y < cell.y; ++y) {
        for (int x = 0; x < cell.x; ++x) {
            const glm::ivec2 from = glm::clamp(glm::ivec2(x, y) - BORDER, glm::ivec2(0), size - 1);
            const std::uint8_t* pixel = &rgba[sizeof(Texel) * (from.y * size.x + from.x)];
            texels[y * cell.x + x] = (glm::ivec4(pixel[0], pixel[1], pixel[2], 255) * int{pixel[3]} + 127) / 255;
        }
    }
    return texels;
}

std::vector<Texel> Halved(const std::vector<Texel>& texels, glm::ivec2 size)
{
    std::vector<Texel> half;
    half.reserve(texels.size() / 4);
    for (int y = 0; y + 1 < size.y; y += 2) {
        for (int x = 0; x + 1 < size.x; x += 2) {
            const auto at = [&](int right, int down) { return glm::ivec4(texels[(y + down) * size.x + x + right]); };
            half.emplace_back((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4);
        }
    }
    return half;
}

} // namespace

SpriteAtlas::Page::Page(glm::ivec2 size) : size(size)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, LEVEL_COUNT, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

std::optional<glm::ivec2> SpriteAtlas::Page::Allot(glm::ivec2 cell)
{
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& each) {
        return cell.y <= each.height && 3 * cell.y >= 2 * each.height && each.next.x + cell.x <= size.x;
    });
    if (shelf == shelves.end()) {
        if (usedHeight + cell.y > size.y || cell.x > size.x) {
            isFull = true;
            return std::nullopt;
        }
        shelf = shelves.insert(shelf, {{0, usedHeight}, cell.y});
        usedHeight += cell.y;
    }
    return std::exchange(shelf->next, shelf->next + glm::ivec2(cell.x, 0));
}

SpriteAtlas::Place SpriteAtlas::PlaceOf(const SpritePtr& sprite, GLuint preferredTexture)
{
    if (!sprite)
        return White(preferredTexture);
    Entry& entry = entries[sprite.get()];
    if (entry.sprite.expired())
        entry = Add(sprite);
    return entry.place;
}

void SpriteAtlas::Tidy()
{
    std::erase_if(entries, [](const auto& each) { return each.second.sprite.expired(); });
    for (Page& page : pages)
        page.livingArea = 0;
    for (const auto& [sprite, entry] : entries)
        entry.page->livingArea += entry.area;

    // Texts shown once would fill a shared page with the dead, and the next page would be added beside it. So a
    // shared page is emptied before it is full, and takes new sprites in their place.
    const auto isWasted = [](const Page& page) {
        const int usedArea = page.size.x * page.usedHeight;
        if (!page.white)
            return page.isFull && page.livingArea < usedArea / MOSTLY_DEAD_OWN;
        const bool isNearlyFull = page.size.y - page.usedHeight < page.size.y / NEARLY_FULL_ROOM;
        return isNearlyFull && page.livingArea < usedArea / MOSTLY_DEAD_SHARED;
    };
    std::erase_if(entries, [&](const auto& each) { return isWasted(*each.second.page); });
    pages.remove_if([&](const Page& page) { return !page.white && isWasted(page); });
    for (Page& page : pages) {
        if (isWasted(page))
            Empty(page);
    }
}

SpriteAtlas::Entry SpriteAtlas::Add(const SpritePtr& sprite)
{
    const glm::ivec2 cell = CellOf(*sprite);
    const auto put = [&](Page& page, glm::ivec2 corner) {
        return Entry{sprite, &page, cell.x * cell.y, Upload(*sprite, page, corner)};
    };
    if (std::max(cell.x, cell.y) > LARGEST_SHARED_CELL) {
        Page& own = pages.emplace_back(cell);
        own.isFull = true;
        return put(own, *own.Allot(cell));
    }
    for (Page& page : pages) {
        if (const auto corner = page.Allot(cell))
            return put(page, *corner);
    }
    Page& page = AddSharedPage();
    return put(page, *page.Allot(cell));
}

SpriteAtlas::Place SpriteAtlas::White(GLuint preferredTexture)
{
    const Page* best = nullptr;
    for (const Page& page : pages) {
        if (page.white && (!best || page.texture == preferredTexture))
            best = &page;
    }
    return *(best ? *best : AddSharedPage()).white;
}

SpriteAtlas::Page& SpriteAtlas::AddSharedPage()
{
    Page& page = pages.emplace_back(glm::ivec2(PAGE_SIZE));
    PutWhite(page);
    return page;
}

void SpriteAtlas::Empty(Page& page)
{
    page.shelves.clear();
    page.usedHeight = 0;
    page.isFull = false;
    PutWhite(page);
}

void SpriteAtlas::PutWhite(Page& page)
{
    const Sprite white(1, 1, {255, 255, 255, 255});
    page.white = Upload(white, page, *page.Allot(CellOf(white)));
}

SpriteAtlas::Place SpriteAtlas::Upload(const Sprite& sprite, const Page& page, glm::ivec2 corner)
{
    glBindTexture(GL_TEXTURE_2D, page.texture);
    auto texels = CellTexels(sprite);
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        const glm::ivec2 at = corner >> level;
        const glm::ivec2 size = CellOf(sprite) >> level;
        glTexSubImage2D(GL_TEXTURE_2D, level, at.x, at.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        texels = Halved(texels, size);
    }
    return {page.texture, Vec2(corner + BORDER) / Vec2(page.size), Vec2(SizeOf(sprite)) / Vec2(page.size)};
}

} // namespace platform
