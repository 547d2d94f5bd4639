#pragma once

#include "kit/Model.h"

namespace content {

/// The model as binary glTF, which is right-handed: x is negated.
std::string ToGlb(const Model& model);

/// Reads back what `ToGlb` wrote. Throws when the bytes are no such file.
Model FromGlb(std::string_view bytes);

} // namespace content
