#pragma once

#include "dinos/Anatomy.h"

#include <string>

namespace content {

class Model;

/// Adds every clip of a species to a rig that was built at `scale`.
void AddSpeciesClips(Model& model, Plan plan, float scale);
void AddCourierClips(Model& model, float scale);
/// The clips of an animal that roams by itself, each named "<name>|<clip>".
void AddWildClips(Model& model, Plan plan, float scale, const std::string& name);

} // namespace content
