#pragma once

#include "dinos/relics/MiniGamePresenter.h"

class DinoPresenter;

namespace engine {
class ParticleSystem;
struct Touch;
} // namespace engine

/// The player strokes and pats a dinosaur until the bar is full, which lifts its mood.
class StrokeDinoGamePresenter : public MiniGamePresenter {
public:
    engine::Ref<engine::Object> dino;
    /// Runs when the bar is full, and not when the game is closed early.
    engine::Action onStroked;

    /// For the template.
    void Build();
    void RefreshDino(engine::Object& object) { dino = object; }
    void OnCloseButtonClicked() override;

private:
    static constexpr float progressFactor = 0.3f;

    void OnStart() override;
    void OnReady() override;
    void OnClosed() override;
    DinoPresenter& Dino() const;

    void OnFingerDown();
    void OnFingerUp();
    void OnGesture(std::span<const engine::Touch> touches);
    void TryPlayPleased();
    void AddProgress(float amount);

    engine::Ref<engine::ParticleSystem> fingerParticle;
    float progress = 0;
    // Unix milliseconds.
    std::int64_t latelyTapTs = 0;
    std::int64_t latelySlideTS = 0;
    std::int64_t fingerDownTS = 0;
    std::int64_t latelyPlayAnimTs = 0;
};
