#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Object.h"

// What the developer scenes are furnished with.
namespace devtools {

/// The main camera, looking down at `target` from the south.
void AddCamera(engine::Object& scene, engine::Vec3 target, float distance);
/// A visible box that stands on `position`.
engine::Object& AddBlock(engine::Object& parent, std::string_view name, engine::Vec3 position, engine::Vec3 size,
                         engine::Color color);
/// A solid square whose top is at the height of `center`.
void AddFloor(engine::Object& scene, engine::Vec3 center, float size);

} // namespace devtools
