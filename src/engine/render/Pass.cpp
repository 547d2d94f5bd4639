/*
 * Does the arithmetic behind a pass: measures taken straight from the worldToClip matrix, the
 * choice of a mesh part's material, and the gathering of flat triangles into runs. It also paints
 * the soft dot's picture.
 */
#include "engine/render/Pass.h"

#include "engine/base/Single.h"

#include <glm/gtc/matrix_access.hpp>

namespace engine {
namespace {

struct SoftDotPicture {
    static constexpr int SIZE = 64;
    static constexpr float SOLID_SHARE = 0.35f;

    SoftDotPicture()
    {
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                const float radius = glm::length((Vec2(x, y) + 0.5f) * (2.0f / SIZE) - 1.0f);
                const float alpha = 1 - glm::smoothstep(SOLID_SHARE, 1.0f, radius);
                rgba.insert(rgba.end(), {255, 255, 255, static_cast<std::uint8_t>(255 * alpha)});
            }
        }
        sprite = std::make_shared<Sprite>(SIZE, SIZE, std::move(rgba));
    }

    SpritePtr sprite;
};

} // namespace

PixelArea PixelArea::Within(PixelArea other) const
{
    // Areas that do not meet give a min beyond the max, which IsEmpty reports.
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

float Viewpoint::ScreenHeightAt(Vec3 point) const
{
    // Clip y runs from -w to w over the screen, 2w in all, and the length of its row is how much
    // it changes for each world unit.
    return 2 * (worldToClip * Vec4(point, 1)).w / glm::length(Vec3(glm::row(worldToClip, 1)));
}

Vec3 Viewpoint::AwayAt(Vec3 point) const
{
    const Vec4 clip = worldToClip * Vec4(point, 1);
    const auto slope = [&](int axis) {
        // The gradient of clip[axis] / w, times w squared, which normalizing removes. The cross
        // product is square to both gradients, so a small step along it changes neither screen x
        // nor screen y.
        return Vec3(glm::row(worldToClip, axis) * clip.w - glm::row(worldToClip, 3) * clip[axis]);
    };
    return glm::normalize(glm::cross(slope(0), slope(1)));
}

const Material& MeshDraw::MaterialOf(std::size_t part) const
{
    return part < materials.size() && materials[part] ? *materials[part] : *mesh->parts[part].material;
}

void Flats::Add(const SpritePtr& sprite, std::span<const FlatVertex> triangles, bool additive)
{
    // Only the last run may grow: runs share out `vertices` in order, and that order is the order
    // of drawing.
    if (runs.empty() || runs.back().sprite != sprite || runs.back().additive != additive)
        runs.push_back({sprite, additive});
    runs.back().vertexCount += triangles.size();
    vertices.insert(vertices.end(), triangles.begin(), triangles.end());
}

void Flats::AddPicture(const SpritePtr& sprite, Vec3 centre, Vec3 right, Vec3 up, Color color, bool additive)
{
    const auto corner = [&](float u, float v) {
        return FlatVertex{centre + right * (2 * u - 1) + up * (1 - 2 * v), {u, v}, color};
    };
    Add(sprite, TrianglesOfQuad({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}), additive);
}

const SpritePtr& SoftDot()
{
    return Single<SoftDotPicture>().sprite;
}

} // namespace engine
