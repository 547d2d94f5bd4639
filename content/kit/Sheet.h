#pragma once

#include "kit/Render.h"

#include <filesystem>

namespace content {

struct SheetOptions {
    /// "game", "building", "creature", "front", "side", "top" or "YAW:PITCH".
    std::vector<std::string> views{"building"};
    /// The clips to pose the models in; "" is the rest pose.
    std::vector<std::string> clips{""};
    std::vector<float> times{0};
    /// Nodes to leave out, with all below them.
    std::vector<std::string> hidden;
    int cell = 240;
    /// 0 picks a count that makes the sheet about square.
    int columns = 0;
};

/// Draws baked models to a PNG: one cell for each model, clip, time and view, labelled with its name, its triangles and
/// its size. Throws for an unknown view or a model that cannot be read.
std::string ContactSheetPng(const std::vector<std::filesystem::path>& models, const SheetOptions& options);

} // namespace content
