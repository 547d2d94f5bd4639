#pragma once

#include "engine/Prelude.h"

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
} // namespace engine

/// Flies a box to a nest, drops it and leaves. It lasts for one delivery.
class DronePresenter : public engine::Component {
public:
    static constexpr std::string_view ADDRESS = "Prefabs/Drone/Drone";

    engine::Ref<engine::Animator> droneAnimator;
    engine::Ref<engine::Animator> ContainerAnimator;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::AudioSource> audioSource;

    /// Whether any drone has a box that is yet to open.
    static bool IsSettling();
    /// Whether any drone holds the screen still: from its coming until it climbs away from the opened box.
    static bool IsDelivering();
    /// Delivers to `parent`. `onOpened` runs when the box bursts.
    void Play(engine::Action onOpened, engine::Object& parent);

private:
    void OnCreate() override { Self().SetActive(false); }
    void OnDestroy() override { EndDelivery(); }

    void StartRotor();
    void HandBackControl();
    void OpenBox(const engine::Action& onOpened);
    void EndDelivery();

    bool delivering = false;
};
