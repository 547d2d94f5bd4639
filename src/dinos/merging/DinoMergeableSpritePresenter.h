#pragma once

#include "engine/Prelude.h"
#include "engine/render/SpriteRenderer.h"

/// Pulses the marker of a dinosaur that the dragged one can merge with.
class DinoMergeableSpritePresenter : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> sprite;

private:
    static constexpr float PULSE_ALPHA = 0.8f;

    void OnEnable() override
    {
        sprite->SetAlpha(1);
        anim = engine::Sequence(*this)
                   .Append(engine::FadeTo(*sprite, 0, 1s))
                   .Append(engine::FadeTo(*sprite, PULSE_ALPHA, 1s))
                   .SetLoops(engine::ENDLESS);
    }
    void OnDisable() override { anim.Kill(); }

    engine::Tween anim;
};
