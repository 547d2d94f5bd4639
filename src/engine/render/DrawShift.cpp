/*
 * Enters each shift in the roster that `FrameComposer` reads.
 */
#include "engine/render/DrawShift.h"

#include "engine/base/Roster.h"

namespace engine {

void DrawShift::OnCreate()
{
    Roster<DrawShift>::Join(*this);
}

} // namespace engine
