/*
 * Mixes, converts and prints colours; mixing works on the sRGB values themselves, and `FromRgb`
 * clamps the results to 0 to 1.
 */
#include "kit/Color.h"

#include <fmt/format.h>
#include <glm/gtc/color_space.hpp>

namespace content {
namespace {

int Byte(float share)
{
    return static_cast<int>(std::lround(glm::clamp(share, 0.0f, 1.0f) * 255));
}

} // namespace

Color Color::FromRgb(Vec3 rgb)
{
    Color color;
    color.rgb = glm::clamp(rgb, 0.0f, 1.0f);
    return color;
}

Color Color::FromLinear(Vec3 linear)
{
    return FromRgb(glm::convertLinearToSRGB(linear));
}

Color Color::Mix(Color other, float share) const
{
    return FromRgb(glm::mix(rgb, other.rgb, glm::clamp(share, 0.0f, 1.0f)));
}

Color Color::Lighter(float share) const
{
    return Mix(palette::WHITE, share);
}

Color Color::Darker(float share) const
{
    // Squaring deepens the channels and the factors favour blue: white darkens towards (0.16,
    // 0.14, 0.28), and black stays black.
    return Mix(FromRgb(rgb * rgb * Vec3(0.16f, 0.14f, 0.28f)), share);
}

Vec3 Color::Linear() const
{
    return glm::convertSRGBToLinear(rgb);
}

std::string Color::Hex() const
{
    return fmt::format("#{:02X}{:02X}{:02X}", Byte(rgb.r), Byte(rgb.g), Byte(rgb.b));
}

std::string Material::Json() const
{
    // Alpha becomes the last two hex digits, so `GLASS` with 0.45 gives "#FFFFFF73". `name` and
    // `slot` are not written.
    return fmt::format(R"({{"color": "{}{:02X}", "emission": {}, "unlit": {}, "translucent": {}}})"
                       "\n",
                       color.Hex(), Byte(alpha), emission, unlit, alpha < 1);
}

} // namespace content
