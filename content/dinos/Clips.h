#pragma once

#include "dinos/Anatomy.h"

namespace content {

class Model;

/// Adds every clip of a species to a rig that was built at `scale`.
void AddSpeciesClips(Model& model, Plan plan, float scale);
void AddCourierClips(Model& model, float scale);

} // namespace content
