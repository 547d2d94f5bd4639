/*
 * Records what a canvas wants drawn, in order. All triangles share one vertex array, and each
 * command names its stretch of it by index, so the array may grow without spoiling earlier
 * commands.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::AddTriangles(const SpritePtr& sprite, std::span<const FlatVertex> triangles)
{
    // The command must come before the insert, as it takes the old size as its start: two quads
    // give the stretches 0 to 5 and 6 to 11.
    commands.push_back({.sprite = sprite, .firstVertex = vertices.size(), .vertexCount = triangles.size()});
    vertices.insert(vertices.end(), triangles.begin(), triangles.end());
}

void DrawList::AddQuad(const SpritePtr& sprite, const std::array<FlatVertex, 4>& corners)
{
    AddTriangles(sprite, TrianglesOfQuad(corners));
}

void DrawList::AddRenderer(Renderer& renderer, float opacity)
{
    // Only the address is kept, so the renderer must live until the commands are read.
    commands.push_back({.kind = Command::Kind::Renderer, .renderer = &renderer, .opacity = opacity});
}

void DrawList::PushClip(Vec3 corner, Vec3 opposite)
{
    commands.push_back({.kind = Command::Kind::PushClip, .clip = {corner, opposite}});
}

void DrawList::PopClip()
{
    commands.push_back({.kind = Command::Kind::PopClip});
}

void DrawList::Clear()
{
    commands.clear();
    vertices.clear();
}

std::span<const FlatVertex> DrawList::VerticesOf(const Command& command) const
{
    // The span holds only until the list next changes.
    return std::span(vertices).subspan(command.firstVertex, command.vertexCount);
}

} // namespace engine
