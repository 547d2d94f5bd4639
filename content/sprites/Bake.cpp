/*
 * Turns each SVG drawing below the source folder into a PNG of the same relative path, apart from
 * the shared pieces.
 */
#include "Picture.h"
#include "kit/Baker.h"

#include <vector>

namespace {

namespace fs = std::filesystem;

/// Drawings in this folder are pieces that sprites include, and no sprites themselves.
constexpr std::string_view PARTS_FOLDER = "parts";

std::vector<fs::path> FindSprites(const fs::path& folder)
{
    std::vector<fs::path> sprites;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const auto relative = entry.path().lexically_relative(folder);
        // Only the first folder of the relative path is compared, so a "parts" folder deeper down
        // still yields sprites.
        if (relative.extension() == ".svg" && *relative.begin() != PARTS_FOLDER)
            sprites.push_back(relative);
    }
    return sprites;
}

void BakeSprites(content::Baker& baker)
{
    const auto sprites = FindSprites(baker.SourceFolder());
    // Each index has its own picture and output name, and the list is only read.
    content::InParallel(sprites.size(), [&](std::size_t index) {
        auto picture = content::Picture::FromSvg(baker.SourceFolder(), sprites[index]);
        picture.BleedColour();
        baker.Write(fs::path(sprites[index]).replace_extension(".png").generic_string(), picture.ToPng());
    });
}

} // namespace

int main(int argc, char** argv)
{
    return content::RunBaker(argc, argv, BakeSprites);
}
