/*
 * Enters each canvas in the roster that `FrameComposer` reads.
 */
#include "engine/render/FlatSource.h"

#include "engine/base/Roster.h"

namespace engine {

void FlatSource::OnCreate()
{
    Roster<FlatSource>::Join(*this);
}

} // namespace engine
