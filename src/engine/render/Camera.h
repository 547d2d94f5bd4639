#pragma once

#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/scene/Object.h"

#include <limits>

namespace engine {

inline constexpr std::string_view MAIN_CAMERA_TAG = "MainCamera";

/// What a camera wipes before it draws.
enum class ClearMode { Color, Depth, Nothing };

/// A perspective view along its object's +z, filling the screen. The object's scale is ignored.
class Camera : public EngineComponent {
public:
    /// The camera on the object tagged `MAIN_CAMERA_TAG`, or null. Once found it is remembered until it is destroyed,
    /// so it may be inactive.
    static Camera* Main();

    /// Vertical, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    LayerMask CullingMask() const { return cullingMask; }
    void SetCullingMask(LayerMask mask) { cullingMask = mask; }
    /// A camera draws over those of a lower depth.
    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    ClearMode Clears() const { return clearMode; }
    void SetClears(ClearMode mode) { clearMode = mode; }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color color) { backgroundColor = color; }
    void SetClipRange(float nearest, float farthest) { clipRange = {nearest, farthest}; }

    /// From the camera through a pixel, counted from the bottom left.
    Ray ScreenPointToRay(Vec2 pixel) const;
    /// The point under a pixel, `distance` along the camera's +z.
    Vec3 ScreenToWorld(Vec2 pixel, float distance) const;
    /// Pixels from the bottom left; z is the distance along the camera's +z, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The same, with the screen spanning 0..1.
    Vec3 WorldToViewport(Vec3 point) const;
    /// x to the right, y up, z ahead.
    Vec3 WorldToCamera(Vec3 point) const;
    Mat4 WorldToClip() const;

private:
    void OnCreate() override;
    /// Half the width and height of what is seen at a distance of 1.
    Vec2 HalfExtent() const;

    float fieldOfView = 60;
    /// Of half the field of view, and the field of view that it was worked out for.
    mutable float tangent = 0;
    mutable float tangentFor = std::numeric_limits<float>::quiet_NaN();
    LayerMask cullingMask = ALL_LAYERS;
    float depth = 0;
    ClearMode clearMode = ClearMode::Color;
    Color backgroundColor = Color::Hex(0xBDEBF5);
    Vec2 clipRange{1, 1000};
};

} // namespace engine
