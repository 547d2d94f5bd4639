#pragma once

#include "engine/math/Math.h"

#include <tiny_gltf.h>

namespace engine {

/// A parsed binary glTF file, whose numbers are read with every range checked. All that is wrong with it throws.
class GlbFile {
public:
    explicit GlbFile(const std::string& bytes);

    /// An accessor's numbers one after another. Each of its elements must have `width` of them.
    std::vector<float> Numbers(int accessorIndex, int width) const;
    /// An accessor's elements, each widened with `filler` to four numbers.
    std::vector<Vec4> Vectors(int accessorIndex, float filler = 0) const;

    tinygltf::Model gltf;
};

} // namespace engine
