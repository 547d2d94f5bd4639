/*
 * Hands a pass the sea's height, tint and game time, and claims a flat box reaching 1e5 units each
 * way as its bounds.
 */
#include "engine/render/Sea.h"

#include "engine/render/Pass.h"
#include "engine/time/Time.h"

namespace engine {

Sea::Sea()
{
    SetTint(Color::Hex(0x3EC1D3));
}

Bounds Sea::WorldBounds() const
{
    constexpr Vec3 REACH{1e5f, 0, 1e5f};
    return {Self().Position() - REACH, Self().Position() + REACH};
}

void Sea::Draw(Pass& pass)
{
    pass.sea = {Self().Position().y, Tint(), GameTime()};
}

} // namespace engine
