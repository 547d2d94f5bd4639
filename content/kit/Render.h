#pragma once

#include "kit/Bitmap.h"
#include "kit/Mesh.h"

namespace content {

/// Where the camera looks, in degrees. With a yaw of 0 it looks along +z.
struct View {
    float yaw = 0;
    float pitch = 0;
};

inline constexpr View GAME_VIEW{0, 40};
/// Three quarters of something that faces -z, such as a building.
inline constexpr View BUILDING_VIEW{-28, 26};
/// Three quarters of something that faces +z, such as an animal.
inline constexpr View CREATURE_VIEW{222, 14};

struct Shot {
    View view = BUILDING_VIEW;
    glm::ivec2 size{128, 128};
    float margin = 0.04f;        ///< The share of the picture left free on each side.
    float outline = 0;           ///< Pixels of ink around the figure.
    const Mesh* focus = nullptr; ///< The part that fills the picture; the whole mesh when null.
};

/// Draws a mesh with smooth edges on a transparent ground, lit by a warm sun and a cool sky that turn with the camera.
Bitmap Render(const Mesh& mesh, const Shot& shot = {});

/// A square PNG with an ink outline, as lists show them.
std::string IconPng(const Mesh& mesh, View view, int size = 128);

} // namespace content
