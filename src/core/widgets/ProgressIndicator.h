#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// Turns its object for ever, from its creation on: a spinner, or the rays behind a reward.
class ProgressIndicator : public engine::Component {
public:
    bool autoPlay = true;
    /// The Euler angles at the end of one turn.
    engine::Vec3 rotateVector3{0, 0, -360};
    engine::Seconds duration = 1s;

    void Play() { rotateTween.Play(); }
    void Pause() { rotateTween.Pause(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { rotateTween.Kill(); }

    engine::Tween rotateTween;
};
