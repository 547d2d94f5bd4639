#pragma once

#include "engine/assets/Sprite.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <array>
#include <span>

namespace engine {

class Renderer;

struct FlatVertex {
    /// In the world. For a screen overlay that is pixels from the bottom left.
    Vec3 position = ZERO;
    /// 0..1 across the sprite, from its top left.
    Vec2 uv{0};
    Color color;
};

/// From the corners in order round the quad.
inline std::array<FlatVertex, 6> TrianglesOfQuad(const std::array<FlatVertex, 4>& corners)
{
    return {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
}

/// Unlit triangles, seen from both sides, and renderers between them, in the order of drawing.
class DrawList {
public:
    /// A rectangle of the screen, given by two opposite corners in the world.
    struct Clip {
        Vec3 corner;
        Vec3 opposite;
    };

    struct Command {
        enum class Kind { Triangles, Renderer, PushClip, PopClip };

        Kind kind = Kind::Triangles;
        SpritePtr sprite;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        Renderer* renderer = nullptr;
        float opacity = 1;
        Clip clip{};
    };

    /// Three vertices to a triangle. A null sprite is plain white.
    void AddTriangles(const SpritePtr& sprite, std::span<const FlatVertex> triangles);
    /// The corners in order round the quad.
    void AddQuad(const SpritePtr& sprite, const std::array<FlatVertex, 4>& corners);
    /// A model, sprite or particles, over what came before. Renderers that follow each other hide each other by depth.
    void AddRenderer(Renderer& renderer, float opacity = 1);
    /// Until `PopClip`, all that is added is cut to this and to the clips around it. World canvases are not cut.
    void PushClip(Vec3 corner, Vec3 opposite);
    void PopClip();
    void Clear();

    const std::vector<Command>& Commands() const { return commands; }
    std::span<const FlatVertex> VerticesOf(const Command& command) const;

private:
    std::vector<Command> commands;
    std::vector<FlatVertex> vertices;
};

} // namespace engine
