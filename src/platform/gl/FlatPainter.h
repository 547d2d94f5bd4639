#pragma once

#include "engine/render/Pass.h"
#include "platform/gl/FrameStats.h"
#include "platform/gl/SpriteAtlas.h"

namespace platform {

/// Draws unlit, textured triangles, in one call for as long as their sprites share a texture.
class FlatPainter {
public:
    explicit FlatPainter(FrameStats& stats);

    void Draw(const engine::Flats& flats, const engine::Viewpoint& view);
    void ForgetDeadSprites() { atlas.Tidy(); }

private:
    struct Vertex {
        engine::Vec3 position;
        engine::Vec2 uv;
        /// Premultiplied.
        engine::Vec4 color;
    };

    void Flush();

    FrameStats& stats;
    GlProgram program;
    SpriteAtlas atlas;
    GlGeometry batch{3, 2, 4};
    std::vector<Vertex> vertices;
    GLuint texture = 0;
};

} // namespace platform
