#pragma once

#include "engine/devices/Display.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FloatingSign.h"
#include "engine/ui/Room.h"

#include <array>
#include <limits>
#include <optional>
#include <span>

// What the placement of floating signs and the keep-outs both read of the screen: how the main camera sees points,
// boxes and painted widgets.
namespace engine::ui::signs {

/// World units in front of the camera: anything nearer is not seen.
constexpr float NEAREST_SEEN = 0.1f;

/// What a camera sees, worked out once for many points.
class View {
public:
    explicit View(const Camera& camera) : toClip(camera.WorldToClip()), screen(ScreenSize()) {}

    /// Pixels from the bottom left; none for a point that is not in front of the camera.
    std::optional<Vec2> Pixel(Vec3 point) const
    {
        const Vec4 clip = toClip * Vec4(point, 1);
        if (clip.w < NEAREST_SEEN)
            return std::nullopt;
        return (Vec2(clip) / clip.w * 0.5f + 0.5f) * screen;
    }

    /// The screen box around the points; none when one is not in front of the camera.
    std::optional<Box> Around(std::span<const Vec3> points) const
    {
        Box box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Vec3 point : points) {
            const auto pixel = Pixel(point);
            if (!pixel)
                return std::nullopt;
            box = {glm::min(box.min, *pixel), glm::max(box.max, *pixel)};
        }
        return box;
    }

    /// Whether a box of the world could reach into sight when grown by half on each side.
    bool CouldSee(std::span<const Vec3> corners) const
    {
        const auto box = Around(corners);
        return box && Overlap(box->Grown(box->Size() / 2.0f), {{}, screen});
    }

private:
    Mat4 toClip;
    Vec2 screen;
};

/// The corners of `box`, in the object's own plane, in the world.
std::array<Vec3, 4> Corners(const Object& object, const Box& box);
/// The box that spans both, or whichever there is.
std::optional<Box> Union(const std::optional<Box>& a, const std::optional<Box>& b);
/// Whether it is at least a pixel each way.
bool HasArea(const std::optional<Box>& box);
/// The screen box of all that is painted on and below the object, moved back by `offset` in the world. A sign below
/// makes room for itself, and a link reaches from where the sign is to where it stands, so both are left out.
std::optional<Box> PaintedBox(const Object& object, const View& view, Vec3 offset, const Object* leftOut,
                              float opacity = 1);
/// Whether the canvas is drawn at all.
bool IsShown(const Canvas& canvas);

} // namespace engine::ui::signs
