#pragma once

// The styled pieces from which every dialog, the HUD and the billboards are composed. See docs/interface.md.

#include "core/kit/Controls.h"
#include "core/kit/Frames.h"
#include "core/kit/Groups.h"
#include "core/kit/Pieces.h"
#include "core/kit/Signs.h"
#include "core/kit/TabBar.h"
