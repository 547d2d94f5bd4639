/*
 * Turns runs of coloured sprite triangles into vertices with atlas coordinates, and draws them in
 * batches. `Draw` collects vertices for as long as the texture stays the same, and `Flush`
 * uploads, draws, counts and empties what has been collected.
 */
#include "platform/gl/FlatPainter.h"

using namespace engine;

namespace platform {
namespace {

constexpr auto VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 worldToClip;
out vec2 place;
out vec4 tint;

void main() {
    place = uv;
    tint = color;
    gl_Position = worldToClip * vec4(position, 1.0);
})";

constexpr auto FRAGMENT_SHADER = R"(
uniform sampler2D atlas;
in vec2 place;
in vec4 tint;
out vec4 pixel;

// Keeps to the larger level until the smaller one has a texel for every pixel.
const float SHARPNESS = -0.5;

void main() { pixel = texture(atlas, place, SHARPNESS) * tint; })";

/// With no alpha, a premultiplied colour hides nothing and only adds.
Vec4 Premultiplied(Color color, bool additive)
{
    const Vec4 straight = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f);
    // Half transparent red (1, 0, 0, 0.5) becomes (0.5, 0, 0, 0.5), or (0.5, 0, 0, 0) when
    // additive.
    return {Vec3(straight) * straight.a, additive ? 0 : straight.a};
}

} // namespace

FlatPainter::FlatPainter(FrameStats& stats) : stats(stats), program(VERTEX_SHADER, FRAGMENT_SHADER) {}

void FlatPainter::Draw(const Flats& flats, const Viewpoint& view)
{
    if (flats.runs.empty())
        return;
    program.Use();
    program.Set("worldToClip", view.worldToClip);
    glDisable(GL_CULL_FACE);

    // Runs hold only a count, so vertices are used up in the order of the runs.
    std::span remaining(flats.vertices);
    for (const Flats::Run& run : flats.runs) {
        const SpriteAtlas::Place place = atlas.PlaceOf(run.sprite, texture);
        // Must come before `texture` changes, since `Flush` binds it for the vertices still
        // waiting. Runs in textures 5, 5 and 7 make two calls.
        if (place.texture != texture)
            Flush();
        texture = place.texture;
        for (const FlatVertex& vertex : remaining.first(run.vertexCount))
            vertices.push_back(
                {vertex.position, place.origin + vertex.uv * place.size, Premultiplied(vertex.color, run.additive)});
        remaining = remaining.subspan(run.vertexCount);
    }
    Flush();
}

void FlatPainter::Flush()
{
    if (vertices.empty())
        return;
    glBindTexture(GL_TEXTURE_2D, texture);
    batch.Upload(std::as_bytes(std::span(vertices)), {}, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    stats.CountDraw(vertices.size());
    vertices.clear();
}

} // namespace platform
