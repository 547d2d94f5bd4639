#pragma once

// Everything that a baker of models needs.
#include "kit/Baker.h"
#include "kit/Decal.h"
#include "kit/Glb.h"
#include "kit/Model.h"
#include "kit/Render.h"
#include "kit/Shapes.h"
