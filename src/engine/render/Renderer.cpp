/*
 * Keeps a renderer's material slots and judges its visibility by the last frame that drew it.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Roster.h"
#include "engine/time/Time.h"

namespace engine {

void Renderer::OnCreate()
{
    Roster<Renderer>::Join(*this);
}

void Renderer::SetMaterial(MaterialPtr material, int slot)
{
    // Slots skipped over become null, which MeshDraw::MaterialOf replaces with the part's own
    // material.
    if (slot >= std::ssize(materials))
        materials.resize(slot + 1);
    materials.at(slot) = std::move(material);
}

void KeepInSight(Object& root)
{
    for (Renderer* renderer : root.GetAllInChildren<Renderer>())
        renderer->SetSeenThroughCover(true);
}

bool Renderer::IsVisible() const
{
    // drawnFrame starts at -2, so even in frame 0 an undrawn renderer is not visible.
    return drawnFrame >= FrameCount() - 1;
}

} // namespace engine
