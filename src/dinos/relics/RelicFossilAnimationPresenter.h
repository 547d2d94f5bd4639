#pragma once

#include "engine/Prelude.h"

/// Lets a fossil pop out of its object, bounce, and fly as a flat icon into the HUD's collection button.
class RelicFossilAnimationPresenter : public engine::Component {
public:
    /// The address of the model's template.
    std::string fossil3DObj;
    engine::SpritePtr fossil2DSprite;
    engine::Seconds stayDuration = 0.35s;
    engine::Seconds flySpeed = 0.2s;

    void PlayOnce();

private:
    void FlyIconFrom(engine::Vec3 worldPoint) const;

    engine::Random random;
};
