/*
 * Checks how sprites are packed into shared textures and how the room of dead sprites is used
 * again. Each test has its own atlas, asks PlaceOf for what a frame draws and calls Tidy at the
 * frame's end. The set of texture names that come back counts the pages.
 */
#include "platform/OffscreenDisplay.h"
#include "platform/gl/SpriteAtlas.h"
#include "support/EngineTest.h"

#include <set>

using namespace engine;

namespace {

class SpriteAtlasTest : public EngineTest {
protected:
    SpriteAtlasTest()
    {
        devices.display = &display;
        StartEngine();
        // The drawing context comes with the first picture.
        display.Render();
    }

    static SpritePtr Blank(int width, int height)
    {
        return std::make_shared<const Sprite>(width, height, std::vector<std::uint8_t>(4 * width * height, 255));
    }

    // The comparisons are strict, so places that only touch do not overlap: 0 to 200 and 200 to
    // 400 fail at 200 < 200.
    static bool Overlap(const platform::SpriteAtlas::Place& a, const platform::SpriteAtlas::Place& b)
    {
        return a.texture == b.texture && glm::all(glm::lessThan(a.origin, b.origin + b.size)) &&
               glm::all(glm::lessThan(b.origin, a.origin + a.size));
    }

    platform::OffscreenDisplay display{8, 8};
};

TEST_F(SpriteAtlasTest, TextsShownOnceLeaveTheirRoomToLaterOnes)
{
    platform::SpriteAtlas atlas;
    // A third of a page that lives on, as the park's pictures do.
    const std::vector<SpritePtr> kept{Blank(1000, 700), Blank(1000, 700)};
    std::set<GLuint> pages;
    for (const SpritePtr& sprite : kept)
        pages.insert(atlas.PlaceOf(sprite, 0).texture);

    // Enough texts, each drawn for a frame, to fill several pages.
    SpritePtr text;
    for (int frame = 0; frame < 2000; ++frame) {
        // Assigning drops the test's hold on the text before. All 2000 texts cover 16 million
        // pixels, against 1.4 million for the two kept pictures.
        text = Blank(200, 40);
        pages.insert(atlas.PlaceOf(text, 0).texture);
        for (const SpritePtr& sprite : kept)
            atlas.PlaceOf(sprite, 0);
        atlas.Tidy();
    }
    EXPECT_EQ(pages.size(), 1);

    const auto first = atlas.PlaceOf(kept[0], 0);
    const auto second = atlas.PlaceOf(kept[1], 0);
    const auto last = atlas.PlaceOf(text, 0);
    // A null sprite has a place too, which no picture may cover.
    const auto white = atlas.PlaceOf(nullptr, 0);
    EXPECT_FALSE(Overlap(first, second) || Overlap(first, last) || Overlap(second, last));
    for (const auto& place : {first, second, last})
        EXPECT_FALSE(Overlap(place, white));
}

TEST_F(SpriteAtlasTest, APageMostlyAliveIsKeptAndANewOneTakesTheRest)
{
    platform::SpriteAtlas atlas;
    std::vector<SpritePtr> kept;
    std::set<GLuint> pages;
    for (int i = 0; i < 5; ++i)
        pages.insert(atlas.PlaceOf(kept.emplace_back(Blank(1000, 700)), 0).texture);
    atlas.Tidy();
    for (const SpritePtr& sprite : kept)
        pages.insert(atlas.PlaceOf(sprite, 0).texture);
    // A picture moved to a third texture by Tidy would raise this count.
    EXPECT_EQ(pages.size(), 2);
}

} // namespace
