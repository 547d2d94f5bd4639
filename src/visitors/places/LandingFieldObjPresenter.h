#pragma once

#include "engine/scene/Object.h"

namespace engine {
class Animator;
class AudioSource;
} // namespace engine

/// The helipad's helicopter.
class LandingFieldObjPresenter : public engine::Component {
public:
    /// The template that the helipad's model holds, at its own origin.
    static constexpr std::string_view ADDRESS = "Prefabs/Vehicle/LandingFieldObj";

    engine::Ref<engine::Object> helicopter;
    engine::Ref<engine::Animator> helicopterAnimator;
    engine::Ref<engine::AudioSource> helicopterAudioSource;
};
