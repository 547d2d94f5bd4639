#pragma once

#include "engine/assets/Sprite.h"
#include "platform/gl/GlObjects.h"

#include <list>
#include <optional>

namespace platform {

/// Packs sprites into a few textures as they are first drawn, with premultiplied alpha.
class SpriteAtlas {
public:
    /// Where a sprite lies, in texture coordinates.
    struct Place {
        GLuint texture = 0;
        engine::Vec2 origin{0};
        engine::Vec2 size{0};
    };

    /// Good until the next `Tidy`. A null sprite is white, and is taken from `preferredTexture` if that has any.
    Place PlaceOf(const engine::SpritePtr& sprite, GLuint preferredTexture);
    /// Frees or empties the pages that hold mostly dead sprites. Their living ones move when next drawn.
    void Tidy();

private:
    /// A row of cells of about one height.
    struct Shelf {
        glm::ivec2 next{0};
        int height = 0;
    };

    struct Page {
        explicit Page(glm::ivec2 size);
        std::optional<glm::ivec2> Allot(glm::ivec2 cell);

        GlTexture texture;
        glm::ivec2 size;
        std::vector<Shelf> shelves;
        int usedHeight = 0;
        bool isFull = false;
        std::optional<Place> white;
        int livingArea = 0;
    };

    struct Entry {
        std::weak_ptr<const engine::Sprite> sprite;
        Page* page = nullptr;
        int area = 0;
        Place place;
    };

    Entry Add(const engine::SpritePtr& sprite);
    Place White(GLuint preferredTexture);
    Page& AddSharedPage();
    void Empty(Page& page);
    static void PutWhite(Page& page);
    static Place Upload(const engine::Sprite& sprite, const Page& page, glm::ivec2 corner);

    std::list<Page> pages;
    std::unordered_map<const engine::Sprite*, Entry> entries;
};

} // namespace platform
