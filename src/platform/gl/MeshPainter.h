#pragma once

#include "engine/render/Pass.h"
#include "platform/gl/FrameStats.h"
#include "platform/gl/GlObjects.h"

namespace platform {

/// Draws lit meshes. A large rigid part stays in a buffer of its own, and the engine lets go of its arrays. Skinned and
/// small ones are moved into the world here and drawn together, so that a crowd takes a few calls.
class MeshPainter {
public:
    explicit MeshPainter(FrameStats& stats);

    void DrawSolid(const engine::Pass& pass);
    void DrawTranslucent(const engine::Pass& pass) { DrawTranslucent(pass.view, pass.meshes); }
    void DrawTranslucent(const engine::Viewpoint& view, std::span<const engine::MeshDraw> draws);
    /// Every part of `draws`, in no particular order.
    void DrawEvery(const engine::Viewpoint& view, std::span<const engine::MeshDraw> draws);
    void ForgetDeadMeshes();

private:
    struct Vertex {
        engine::MeshVertex surface;
        /// How far the light is replaced by a glow, and how bright that is.
        engine::Vec2 glow{0};
    };

    struct Finish {
        engine::Vec4 color{1};
        engine::Vec2 glow{0};
    };

    /// Laid out as the engine's vertices, with no glow of their own.
    struct StoredPart {
        std::weak_ptr<const engine::Mesh> mesh;
        GlGeometry geometry{3, 3, 4};
        std::size_t indexCount = 0;
    };

    static Finish FinishOf(const engine::Material& material, engine::Color tint);
    void Begin(const engine::Viewpoint& view) const;
    void DrawPart(const engine::MeshDraw& draw, std::size_t index);
    void DrawStored(const engine::MeshDraw& draw, const engine::MeshPart& part, const Finish& finish);
    std::span<Vertex> Gather(const engine::MeshDraw& draw, const engine::MeshPart& part, const Finish& finish,
                             bool insideOut);
    void GatherOutline(const engine::MeshDraw& draw, const engine::MeshPart& part, const engine::Viewpoint& view);
    void Flush();
    void Submit(const engine::Mat4& toWorld, const Finish& finish, std::size_t indexCount);

    FrameStats& stats;
    GlProgram program;
    std::unordered_map<const engine::MeshPart*, StoredPart> stored;
    GlGeometry batch{3, 3, 4, 2};
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace platform
