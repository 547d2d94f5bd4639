#include "engine/render/DrawShift.h"

#include "engine/render/Roster.h"

namespace engine {

void DrawShift::OnCreate()
{
    Roster<DrawShift>::Join(*this);
}

} // namespace engine
