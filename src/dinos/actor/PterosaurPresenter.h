#pragma once

#include "engine/Prelude.h"

namespace engine {
class Animator;
class AudioSource;
} // namespace engine

namespace KRGame {

/// Circles the avatar high over the park, and now and then drops a diamond.
class PterosaurPresenter : public engine::Component {
public:
    static constexpr std::string_view ADDRESS = "Prefabs/Pterosaur";
    /// The control points of a cubic curve.
    using Curve = std::array<engine::Vec3, 4>;

    engine::Ref<engine::Animator> animation;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Object> diamond;

    /// Takes off once the plot on which it waits is open: at once, or when that plot has risen.
    void StartFly();
    /// Hides it, and stops its flight and its diamonds.
    void StopFly();
    void GenNextFlyPath();

    static engine::Vec3 BezierPoint(float t, const Curve& curve);
    static engine::Vec3 BezierTangent(float t, const Curve& curve);
    static float BezierLength(int segments, const Curve& curve);

private:
    void TakeOff();
    void Fly();
    void Advance(float seconds);
    void GrowlWhenDue(float now);
    void CheckDiamond();
    void SetCarrying(bool carrying);

    std::optional<Curve> flyPoints;
    /// The level direction in which the path ends.
    std::optional<engine::Vec3> latestTangent;
    // Seconds: the path's whole time, and what is left of it.
    float currentPeriod = 1;
    float latestPointFlyReleaseTs = 0;
    // Game times.
    float latestJudgingTs = 0;
    float latestGrowlTs = 0;
    float growlInterval = 0;
    engine::Timer fly;
    engine::Timer throwTimer;
};

} // namespace KRGame
