#pragma once

#include "kit/Math.h"

#include <string>

namespace content {

/// An sRGB colour. A number such as 0x7CC950 serves wherever one is asked for.
struct Color {
    constexpr Color(std::uint32_t hex = 0xFFFFFF)
        : rgb(static_cast<float>(hex >> 16 & 255) / 255, static_cast<float>(hex >> 8 & 255) / 255,
              static_cast<float>(hex & 255) / 255)
    {}
    static Color FromRgb(Vec3 rgb);
    static Color FromLinear(Vec3 linear);

    Color Mix(Color other, float share) const;
    Color Lighter(float share) const;
    /// Darkens towards a cool shade, which stays livelier than grey.
    Color Darker(float share) const;
    Vec3 Linear() const;
    /// "#RRGGBB".
    std::string Hex() const;
    bool operator==(const Color&) const = default;

    Vec3 rgb;
};

namespace palette {

inline constexpr Color GRASS = 0x7CC950, SAND = 0xF2D9A0, ROCK = 0xA98467, SEA = 0x3EC1D3;
inline constexpr Color CARD = 0xFFF6E3, INK = 0x4A3426, CONFIRM = 0x58C244, VIDEO = 0xFF9F2E;
inline constexpr Color COIN = 0xFFC93C, DIAMOND = 0x4FC3F7, REFUSAL = 0xF0564A, RARE = 0xB57BEE;
inline constexpr Color WHITE = 0xFFFFFF, BLACK = 0x2B2530, IVORY = 0xFFF3D6, WOOD = 0xC48A52, DARK_WOOD = 0x8A5A36;
inline constexpr Color LEAF = 0x3FA34D, STEEL = 0xAAB6C4, PINK = 0xFF8FB1, BLUE = 0x3F8CE8;

} // namespace palette

/// How a surface is drawn. Its colour multiplies the vertex colours.
struct Material {
    std::string name = "Paint";
    Color color;
    float alpha = 1; ///< Below 1 the surface is translucent.
    float emission = 0;
    bool unlit = false;
    int slot = 0; ///< A mesh's materials are written in order of this, then in order of first use.

    /// The contents of a material that is loaded by its own address.
    std::string Json() const;
    bool operator==(const Material&) const = default;
};

inline const Material GLOW{.name = "Glow", .emission = 0.8f};
inline const Material GLASS{.name = "Glass", .alpha = 0.45f};

} // namespace content
