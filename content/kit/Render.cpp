/*
 * Draws a mesh in software: Render frames the focus with Camera, then hands triangles to
 * Rasteriser, which projects, lights and fills them in an enlarged picture. `nearest` keeps the
 * depth of the opaque surface per sample, so opaque triangles must be drawn before translucent
 * ones. Shrinking the finished picture smooths its edges, and the outline is added after that.
 */
#include "kit/Render.h"

#include <algorithm>

namespace content {
namespace {

// Samples along each side of a pixel: a picture 128 wide is drawn 384 wide, with 9 samples to the
// pixel.
constexpr int SUPERSAMPLING = 3;
/// The camera's distance in diagonals of what it frames.
constexpr float CAMERA_DISTANCE = 3;

// Lights are linear. The sun stands over the viewer's left shoulder.
constexpr Vec3 TO_SUN{-0.42f, 0.76f, -0.5f};
constexpr Vec3 SUN{0.58f, 0.52f, 0.4f};
constexpr Vec3 SKY{0.58f, 0.63f, 0.72f};
constexpr Vec3 BOUNCE{0.54f, 0.51f, 0.52f};

/// Maps the model's space to pixels, with the nearness of a point as z.
class Camera {
public:
    // Measures the figure with the default zoom of 1 and no shift, so neither may be set before
    // the loop ends. With a size of 128 and a margin of 0.04, 384 * 0.92 = 353.28 samples are left
    // for the figure.
    Camera(const Mesh& framed, const Shot& shot)
        : toView(glm::inverse(Euler({shot.view.pitch, shot.view.yaw, 0}))), target(framed.Extent().Centre()),
          distance(CAMERA_DISTANCE * glm::length(framed.Extent().Size()))
    {
        Vec2 low(std::numeric_limits<float>::max());
        Vec2 high = -low;
        for (const Triangle& triangle : framed.triangles) {
            for (const Vertex& corner : triangle.corners) {
                const Vec2 point = Project(corner.position);
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
        }
        const Vec2 size(shot.size * SUPERSAMPLING);
        const Vec2 fit = size * (1 - 2 * shot.margin) / (high - low);
        zoom = std::min(fit.x, fit.y);
        shift = size / 2.0f - (low + high) / 2.0f * zoom;
    }

    Vec3 Project(Vec3 position) const
    {
        const Vec3 seen = toView * (position - target);
        // 1 at the target's depth and larger towards the viewer. The lower bound on the divisor
        // keeps points beside or behind the camera from dividing by zero or turning negative.
        const float nearness = distance / std::max(distance + seen.z, distance / 100);
        return {Vec2(seen.x, -seen.y) * nearness * zoom + shift, nearness};
    }

private:
    Quat toView;
    Vec3 target;
    float distance;
    float zoom = 1;
    Vec2 shift{};
};

class Rasteriser {
public:
    Rasteriser(const Mesh& framed, const Shot& shot)
        : camera(framed, shot), toSun(Euler({0, shot.view.yaw, 0}) * TO_SUN),
          picture(shot.size.x * SUPERSAMPLING, shot.size.y * SUPERSAMPLING),
          nearest(static_cast<std::size_t>(picture.Width() * picture.Height()))
    {}

    void Draw(const Triangle& triangle, const Material& material)
    {
        glm::mat3 points;
        for (int i = 0; i < 3; ++i)
            points[i] = camera.Project(triangle.corners[i].position);
        const glm::mat3 plane(Vec3(Vec2(points[0]), 1), Vec3(Vec2(points[1]), 1), Vec3(Vec2(points[2]), 1));
        // Twice the area on screen: triangles that face away come out negative, and slivers near
        // 0. The negated test also drops NaN.
        if (!(glm::cross(points[1] - points[0], points[2] - points[0]).z > 0.01f))
            return;
        glm::mat3 colors;
        for (int i = 0; i < 3; ++i)
            colors[i] = Shade(triangle.corners[i], material);

        // Turns a pixel position into the weights of the three corners, which sum to 1. Nearness
        // is a reciprocal of depth, so these flat weights interpolate it correctly.
        const glm::dmat3 toShares = glm::inverse(glm::dmat3(plane));
        const glm::ivec2 low = glm::max(Vec2(glm::min(points[0], glm::min(points[1], points[2]))), Vec2(0));
        const glm::ivec2 high = glm::min(Vec2(glm::max(points[0], glm::max(points[1], points[2]))),
                                         Vec2(picture.Width() - 1, picture.Height() - 1));
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                // Shares of 0 count as inside, so a sample right on a common edge would belong to
                // both triangles. The odd 0.501 keeps rows off level edges at half pixels.
                const Vec3 shares = toShares * glm::dvec3(x + 0.5, y + 0.501, 1);
                if (shares.x >= 0 && shares.y >= 0 && shares.z >= 0)
                    Plot(x, y, (points * shares).z, colors * shares, material.alpha);
            }
        }
    }

    Bitmap Result() const { return picture.Shrunk(SUPERSAMPLING); }

private:
    Vec3 Shade(const Vertex& vertex, const Material& material) const
    {
        // Facing up takes the sky, facing down the bounce. A normal straight up gets about 0.58 +
        // 0.58 * 0.76 = 1.02 in red.
        const Vec3 light =
            glm::mix(BOUNCE, SKY, vertex.normal.y / 2 + 0.5f) + SUN * std::max(0.0f, glm::dot(vertex.normal, toSun));
        const Vec3 lit = material.unlit ? Vec3(1) : glm::mix(light, Vec3(1.15f), material.emission);
        return Color::FromLinear(vertex.color.Linear() * material.color.Linear() * lit).rgb;
    }

    void Plot(int x, int y, float nearness, Vec3 color, float alpha)
    {
        float& known = nearest[static_cast<std::size_t>(y * picture.Width() + x)];
        if (nearness <= known)
            return;
        // Translucent surfaces leave the depth alone, so those behind them can still be blended in
        // later.
        if (alpha >= 1)
            known = nearness;
        picture.Blend(x, y, glm::vec4(color, 1) * alpha);
    }

    Camera camera;
    Vec3 toSun;
    Bitmap picture;
    std::vector<float> nearest;
};

} // namespace

Bitmap Render(const Mesh& mesh, const Shot& shot)
{
    // The focus sets the framing alone; the whole mesh is drawn, and what falls outside the
    // picture is clipped.
    Rasteriser rasteriser(shot.focus ? *shot.focus : mesh, shot);
    for (const bool translucent : {false, true}) {
        for (const Triangle& triangle : mesh.triangles) {
            const Material& material = mesh.materials[triangle.material];
            if ((material.alpha < 1) == translucent)
                rasteriser.Draw(triangle, material);
        }
    }
    return shot.outline > 0 ? rasteriser.Result().Outlined(shot.outline, palette::INK) : rasteriser.Result();
}

std::string IconPng(const Mesh& mesh, View view, int size)
{
    // In final pixels. At size 128 the default margin leaves 5.12 free on each side, which has
    // room for it.
    constexpr float OUTLINE = 2.2f;
    return Render(mesh, {.view = view, .size = {size, size}, .outline = OUTLINE}).Png();
}

} // namespace content
