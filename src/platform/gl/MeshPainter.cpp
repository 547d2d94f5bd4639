/*
 * Draws meshes part by part, in one of two ways that share a shader and end in `Submit`. Large
 * parts without bones are uploaded once and placed by uniforms, while the rest are moved into the
 * world on the processor and gathered until `Flush` draws them together. The public drawing
 * methods differ in which parts they take and in what order. When they have something to draw,
 * they call `Begin` first for the shared GL state and `Flush` last, so nothing gathered is left
 * over.
 */
#include "platform/gl/MeshPainter.h"

#include "engine/render/Gamma.h"

using namespace engine;

namespace platform {
namespace {

// The light is that of the baked icons, so that a thing looks the same in a list and in the park.
constexpr Vec3 TO_SUN{-0.42f, 0.76f, -0.5f};
constexpr float GLOW_BRIGHTNESS = 1.15f;

// Light is worked out at the vertices, in linear colour, then encoded as sRGB and multiplied by
// alpha for premultiplied blending. A face towards `toSky` gets all of SKY, one turned away all of
// BOUNCE. The floor of 1e-30 keeps a normal of zero length from dividing by zero.
constexpr auto VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 glow;
uniform mat4 worldToClip, toWorld, normalToWorld;
uniform vec4 partColor;
uniform vec2 partGlow;
uniform vec3 toSun, toSky;
out vec4 shade;

const vec3 SUN = vec3(0.62, 0.55, 0.42);
const vec3 SKY = vec3(0.52, 0.58, 0.68);
const vec3 BOUNCE = vec3(0.44, 0.41, 0.42);

void main() {
    vec3 facing = mat3(normalToWorld) * normal;
    facing *= inversesqrt(max(dot(facing, facing), 1e-30));
    vec3 light = mix(BOUNCE, SKY, dot(facing, toSky) * 0.5 + 0.5) + SUN * max(dot(facing, toSun), 0.0);
    vec2 ownLight = glow + partGlow;
    vec4 surface = color * partColor;
    vec3 lit = min(surface.rgb * mix(light, vec3(ownLight.y), ownLight.x), 1.0);
    shade = vec4(max(1.055 * pow(lit, vec3(1.0 / 2.4)) - 0.055, 0.0), 1.0) * surface.a;
    gl_Position = worldToClip * (toWorld * vec4(position, 1.0));
})";

constexpr auto FRAGMENT_SHADER = R"(
in vec4 shade;
out vec4 pixel;
void main() { pixel = shade; })";

/// From this size on, a call of its own is cheaper than moving the vertices here.
constexpr std::size_t STORED_VERTEX_COUNT = 600;
/// Keeps a batch within the processor's cache.
constexpr std::size_t BATCH_VERTEX_COUNT = 8000;
constexpr float OUTLINE_SCREEN_HEIGHT = 960;
constexpr GLuint GLOW_LOCATION = 3;
static_assert(sizeof(MeshVertex) == 10 * sizeof(float), "a stored part is uploaded as it is");

/// Whether the part is drawn from a buffer of its own, which holds it in the place of the engine's arrays.
bool IsStored(const MeshDraw& draw, const MeshPart& part)
{
    return draw.bones.empty() && part.VertexCount() >= STORED_VERTEX_COUNT;
}

bool IsTranslucent(const MeshDraw& draw, std::size_t part)
{
    return draw.tint.a < 1 || draw.MaterialOf(part).translucent;
}

bool IsMirrored(const MeshDraw& draw)
{
    // Mirroring one axis gives a negative determinant and turns the winding round; mirroring two
    // is just a rotation and does not.
    return glm::determinant(glm::mat3(draw.toWorld)) < 0;
}

/// The inverse transpose but for its length, which still exists when an axis is scaled to nothing.
Mat4 NormalTransform(const Mat4& transform)
{
    const glm::mat3 axes(transform);
    // For a scale of (2, 1, 1) the cross products give a scale of (1, 2, 2), which is the inverse
    // transpose times the determinant. That factor is negative for a mirrored transform, hence the
    // change of sign below.
    const glm::mat3 normals(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    return glm::determinant(axes) < 0 ? -normals : normals;
}

Mat4 Blend(const VertexBones& skin, std::span<const Mat4> bones)
{
    Mat4 blended = bones[skin.bones[0]] * skin.weights[0];
    // Stops at the first weight of zero, so used weights must come first: in (0.5, 0, 0.5, 0) the
    // third would be missed.
    for (int i = 1; i < 4 && skin.weights[i] > 0; ++i)
        blended += bones[skin.bones[i]] * skin.weights[i];
    return blended;
}

void Place(MeshVertex& vertex, const Mat4& toWorld, const Mat4& normalToWorld)
{
    const Vec3 position = vertex.position;
    const Vec3 normal = vertex.normal;
    vertex.position = toWorld[0] * position.x + toWorld[1] * position.y + toWorld[2] * position.z + toWorld[3];
    // The length is left as it comes out; the shader and `GatherOutline` normalise it.
    vertex.normal = normalToWorld[0] * normal.x + normalToWorld[1] * normal.y + normalToWorld[2] * normal.z;
}

} // namespace

MeshPainter::MeshPainter(FrameStats& stats) : stats(stats), program(VERTEX_SHADER, FRAGMENT_SHADER) {}

void MeshPainter::DrawSolid(const Pass& pass)
{
    if (pass.meshes.empty())
        return;
    Begin(pass.view);
    // Near things first, so that what they hide is never shaded.
    for (auto draw = pass.meshes.rbegin(); draw != pass.meshes.rend(); ++draw) {
        for (std::size_t part = 0; part < draw->mesh->parts.size(); ++part) {
            if (IsTranslucent(*draw, part))
                continue;
            DrawPart(*draw, part);
            if (draw->outline.width > 0)
                GatherOutline(*draw, draw->mesh->parts[part], pass.view);
        }
    }
    Flush();
}

void MeshPainter::DrawTranslucent(const Viewpoint& view, std::span<const MeshDraw> draws)
{
    if (draws.empty())
        return;
    Begin(view);
    for (const MeshDraw& draw : draws) {
        for (std::size_t part = 0; part < draw.mesh->parts.size(); ++part) {
            if (!IsTranslucent(draw, part))
                continue;
            // Blending needs the order kept, so what was gathered before a stored part is drawn first.
            if (IsStored(draw, draw.mesh->parts[part]))
                Flush();
            DrawPart(draw, part);
        }
    }
    Flush();
}

void MeshPainter::DrawEvery(const Viewpoint& view, std::span<const MeshDraw> draws)
{
    Begin(view);
    for (const MeshDraw& draw : draws) {
        for (std::size_t part = 0; part < draw.mesh->parts.size(); ++part)
            DrawPart(draw, part);
    }
    Flush();
}

void MeshPainter::ForgetDeadMeshes()
{
    // Parts are found by address, and a new part could be given that of a dead one, so dead
    // entries must go before the next drawing.
    std::erase_if(stored, [](const auto& entry) { return entry.second.mesh.expired(); });
}

MeshPainter::Finish MeshPainter::FinishOf(const Material& material, Color tint)
{
    const Color color = material.color * tint;
    // The glow holds a share and a brightness. Unlit gives (1, 1), which shows the plain colour;
    // an emission of 0.4 mixes 60% of the light with 40% of 1.15.
    return {color == WHITE ? Vec4(1) : ToLinear(color),
            material.unlit ? Vec2(1) : Vec2(material.emission, GLOW_BRIGHTNESS)};
}

void MeshPainter::Begin(const Viewpoint& view) const
{
    program.Use();
    program.Set("worldToClip", view.worldToClip);
    program.Set("toSun", view.lightRotation * TO_SUN);
    program.Set("toSky", view.lightRotation * UP);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

void MeshPainter::DrawPart(const MeshDraw& draw, std::size_t index)
{
    const MeshPart& part = draw.mesh->parts[index];
    const Finish finish = FinishOf(draw.MaterialOf(index), draw.tint);
    if (IsStored(draw, part))
        DrawStored(draw, part, finish);
    else
        Gather(draw, part, finish, IsMirrored(draw));
}

void MeshPainter::DrawStored(const MeshDraw& draw, const MeshPart& part, const Finish& finish)
{
    const auto [entry, isNew] = stored.try_emplace(&part);
    StoredPart& copy = entry->second;
    if (isNew) {
        const auto vertices = part.Vertices();
        const auto indices = part.Indices();
        copy.mesh = draw.mesh;
        copy.indexCount = indices.size();
        copy.geometry.Upload(std::as_bytes(vertices), indices, GL_STATIC_DRAW);
        // Only after the upload, which reads these arrays. The index count is kept above because
        // later draws no longer ask the part for it.
        part.LetGo();
    }
    copy.geometry.Bind();
    // Its vertices have no glow, which leaves that attribute to its constant value.
    glVertexAttrib2f(GLOW_LOCATION, 0, 0);
    const bool mirrored = IsMirrored(draw);
    if (mirrored)
        glFrontFace(GL_CCW);
    // Drawn at once, ahead of whatever is gathered but not flushed, so a caller that needs the
    // order kept must flush before.
    Submit(draw.toWorld, finish, copy.indexCount);
    if (mirrored)
        glFrontFace(GL_CW);
}

std::span<MeshPainter::Vertex> MeshPainter::Gather(const MeshDraw& draw, const MeshPart& part, const Finish& finish,
                                                   bool insideOut)
{
    // Tested before adding, so a part is never split and a batch can grow past the limit by one
    // part. It must also precede `first`, which a flush sets back to 0.
    if (vertices.size() >= BATCH_VERTEX_COUNT)
        Flush();
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const auto partIndices = part.Indices();
    const auto added = indices.insert(indices.end(), partIndices.begin(), partIndices.end());
    // Behind 100 gathered vertices, the part's indices 0, 1, 2 become 100, 101, 102.
    std::for_each(added, indices.end(), [first](std::uint32_t& index) { index += first; });
    if (insideOut)
        std::reverse(added, indices.end());

    const Mat4 normalToWorld = NormalTransform(draw.toWorld);
    const auto partVertices = part.Vertices();
    const auto skins = draw.bones.empty() ? std::span<const VertexBones>() : part.Skin();
    for (std::size_t i = 0; i < partVertices.size(); ++i) {
        MeshVertex vertex = partVertices[i];
        vertex.color *= finish.color;
        if (draw.bones.empty()) {
            Place(vertex, draw.toWorld, normalToWorld);
        } else if (const VertexBones& skin = skins[i]; skin.weights[1] == 0) {
            // Bones must lead straight into the world, as `toWorld` is not applied to skinned
            // vertices. One matrix serves position and normal, which suits bones that turn, move
            // or scale evenly.
            Place(vertex, draw.bones[skin.bones[0]], draw.bones[skin.bones[0]]);
        } else {
            const Mat4 blended = Blend(skin, draw.bones);
            Place(vertex, blended, blended);
        }
        vertices.push_back({vertex, finish.glow});
    }
    // Points into `vertices`, so it holds only until the next `Gather` or `Flush`.
    return std::span(vertices).subspan(first);
}

void MeshPainter::GatherOutline(const MeshDraw& draw, const MeshPart& part, const Viewpoint& view)
{
    // A swollen copy, turned inside out, shows only around the rim. Set back, it draws no lines across the body.
    constexpr float SETBACK_IN_WIDTHS = 5;
    // An outline of width 2 where the screen spans 48 units of the world is 2 / 960 * 48 = 0.1
    // units wide, and is set back by 0.5.
    const float width = draw.outline.width / OUTLINE_SCREEN_HEIGHT * view.ScreenHeightAt(draw.toWorld[3]);
    const Vec3 setback = view.AwayAt(draw.toWorld[3]) * width * SETBACK_IN_WIDTHS;
    const Vec4 color = ToLinear(draw.outline.color);
    for (Vertex& vertex : Gather(draw, part, {.glow = Vec2(1)}, !IsMirrored(draw))) {
        vertex.surface.position += Normalized(vertex.surface.normal) * width + setback;
        vertex.surface.color = color;
    }
}

void MeshPainter::Flush()
{
    if (!indices.empty()) {
        batch.Upload(std::as_bytes(std::span(vertices)), indices, GL_STREAM_DRAW);
        // Place, colour and glow are already in the vertices, so the uniforms are neutral:
        // identity, white and no glow.
        Submit(Mat4(1), {}, indices.size());
    }
    vertices.clear();
    indices.clear();
}

void MeshPainter::Submit(const Mat4& toWorld, const Finish& finish, std::size_t indexCount)
{
    program.Set("toWorld", toWorld);
    program.Set("normalToWorld", NormalTransform(toWorld));
    program.Set("partColor", finish.color);
    program.Set("partGlow", finish.glow);
    // Reads the indices of whichever vertex array is bound, so `Upload` or `Bind` must come just
    // before.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr);
    stats.CountDraw(indexCount);
}

} // namespace platform
