/*
 * Decodes the baked soft dot and checks that it fades through its alpha alone, judging whiteness
 * by the red channel.
 */
#include "content/BakedAssets.h"

#include <gmock/gmock.h>
#include <stb_image.h>

#include <memory>

namespace {

TEST(Sprites, AWhiteGlowStaysWhiteWhereItFadesOut)
{
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc[], void (*)(void*)> rgba(
        stbi_load((content::BakedAssets() / "Effects/SoftDot.png").c_str(), &width, &height, nullptr, 4),
        stbi_image_free);
    ASSERT_TRUE(rgba);
    EXPECT_EQ(rgba[3], 0);
    EXPECT_GT(rgba[(height / 2 * width + width / 2) * 4 + 3], 200);
    // Invisible pixels count too, since texture filtering blends their colour into the visible
    // edge.
    for (int pixel = 0; pixel < width * height; ++pixel)
        ASSERT_GE(rgba[pixel * 4], 250) << "pixel " << pixel;
}

} // namespace
