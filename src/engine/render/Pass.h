#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"

#include <optional>

namespace engine {

/// Pixels from the bottom left of the screen.
struct PixelArea {
    glm::ivec2 min{0};
    glm::ivec2 max{0};

    PixelArea Within(PixelArea other) const;
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    bool operator==(const PixelArea&) const = default;
};

struct Viewpoint {
    Mat4 worldToClip{1};
    Vec3 position = ZERO;
    Quat rotation = UNROTATED;
    /// Turns the sun and the sky.
    Quat lightRotation = UNROTATED;

    /// The world length that fills the screen's height at `point`.
    float ScreenHeightAt(Vec3 point) const;
    /// The direction in which `point` can move further off and stay on its pixel.
    Vec3 AwayAt(Vec3 point) const;
};

struct MeshDraw {
    MeshPtr mesh;
    std::span<const MaterialPtr> materials;
    Mat4 toWorld{1};
    /// For a skinned mesh, from mesh to world for each bone.
    std::vector<Mat4> bones;
    Color tint;
    Outline outline;

    const Material& MaterialOf(std::size_t part) const;
};

/// Unlit triangles in the order of drawing.
struct Flats {
    struct Run {
        SpritePtr sprite;
        bool additive = false;
        std::size_t vertexCount = 0;
    };

    void Add(const SpritePtr& sprite, std::span<const FlatVertex> triangles, bool additive = false);
    /// A whole sprite, reaching from `centre` by `right` and `up` and as far the other way.
    void AddPicture(const SpritePtr& sprite, Vec3 centre, Vec3 right, Vec3 up, Color color, bool additive = false);

    std::vector<Run> runs;
    std::vector<FlatVertex> vertices;
};

struct SeaDraw {
    float height = 0;
    Color color;
    /// Seconds.
    float time = 0;
};

/// One layer of a frame, as plain data for a display. It is drawn in this order: the clears, solid meshes, the sea,
/// shadows, translucent meshes, meshes seen through cover, flats.
struct Pass {
    Viewpoint view;
    PixelArea clip;
    std::optional<Color> clearColor;
    /// Where nothing drawn earlier may hide this pass.
    PixelArea clearDepth;
    /// Whether meshes hide the flats behind them.
    bool depthTested = true;
    std::vector<MeshDraw> meshes;
    /// Copies of meshes that must stay in sight, drawn faintly after the translucent meshes wherever something else
    /// hides them, however close it stands. Among themselves they hide each other as usual, so none shows through
    /// another.
    std::vector<MeshDraw> seenThrough;
    std::optional<SeaDraw> sea;
    Flats shadows;
    Flats flats;
};

/// A white disc that fades toward its rim.
const SpritePtr& SoftDot();

} // namespace engine
