#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

/// Shows a pointing hand and lets it swell and shrink without end, or hides it. `animation` holds the running pulse.
inline void SetHandPulsing(engine::Object& hand, engine::Tween& animation, bool pulsing)
{
    animation.Kill();
    hand.SetActive(pulsing).SetLocalScale(1);
    if (pulsing)
        animation = engine::Sequence(hand)
                        .Append(engine::ScaleTo(hand, 1.3f, 0.5s))
                        .Append(engine::ScaleTo(hand, 1, 0.2s))
                        .SetLoops(engine::ENDLESS);
}
