#pragma once

#include "engine/math/Color.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// How a surface is drawn.
struct Material {
    static constexpr std::string_view EXTENSION = ".json";

    explicit Material(Color color = WHITE) : color(color), translucent(color.a < 1) {}
    Material(std::string_view address, const std::string& json);

    std::string name;
    /// Multiplies the vertex colours.
    Color color;
    /// From 0, lit by the sun and sky, to 1, glowing.
    float emission = 0;
    bool unlit = false;
    bool translucent = false;
};

using MaterialPtr = std::shared_ptr<const Material>;

/// Null, and reported, when it is missing.
MaterialPtr LoadMaterial(std::string_view address);
/// A plain lit material; translucent when the colour is.
MaterialPtr MakeMaterial(Color color);

} // namespace engine
