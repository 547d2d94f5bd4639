#include "content/BakedAssets.h"
#include "kit/Kit.h"

#include <gtest/gtest.h>

namespace content {
namespace {

std::vector<Vec3> CornersOf(const Mesh& mesh)
{
    std::vector<Vec3> corners;
    for (const Triangle& triangle : mesh.triangles) {
        for (const Vertex& corner : triangle.corners)
            corners.push_back(corner.position);
    }
    return corners;
}

float Reach(Vec3 point)
{
    return glm::length(Vec2(point.x, point.z));
}

TEST(Things, TheEggOpensFromTheTopAlongJaggedCracksAroundTheHatchling)
{
    Model egg = FromGlb(ReadFile(BakedAssets() / "Models/Things/Egg.glb"));
    constexpr int PIECES = 4;
    std::vector<std::vector<Vec3>> pieces;
    for (int piece = 1; piece <= PIECES; ++piece)
        pieces.push_back(CornersOf(egg.Find("Shell" + std::to_string(piece)).mesh));

    // After each tap but the last, what is left of the shell reaches about as high all around: no piece falls from one
    // side alone, and no crack runs level.
    constexpr int SECTORS = 12;
    float lastTop = INFINITY;
    for (int taps = 1; taps < PIECES; ++taps) {
        std::array<float, SECTORS> tops;
        tops.fill(-INFINITY);
        for (int piece = taps; piece < PIECES; ++piece) {
            for (const Vec3 point : pieces[piece]) {
                const float turns = std::atan2(point.z, point.x) / TAU + 0.5f;
                float& top = tops[std::min(int(turns * SECTORS), SECTORS - 1)];
                top = std::max(top, point.y);
            }
        }
        const auto [lowest, highest] = std::ranges::minmax(tops);
        EXPECT_LT(highest - lowest, 0.35f) << "after tap " << taps;
        EXPECT_GT(highest - lowest, 0.05f) << "after tap " << taps;
        EXPECT_LT(highest, lastTop) << "after tap " << taps;
        lastTop = lowest;
    }

    // Nothing of the hatchling reaches through the shell, where there is shell to fall.
    constexpr float ABOVE_THE_CUP = 1;
    constexpr float BAND = 0.1f;
    for (const Vec3 point : CornersOf(egg.Find("Egg").mesh)) {
        if (point.y < ABOVE_THE_CUP)
            continue;
        float shell = 0;
        for (const auto& piece : pieces) {
            for (const Vec3 other : piece) {
                if (std::abs(other.y - point.y) < BAND)
                    shell = std::max(shell, Reach(other));
            }
        }
        EXPECT_LT(Reach(point), shell + 0.03f) << point.y;
    }
}

} // namespace
} // namespace content
