#pragma once

#include "dinos/relics/MiniGamePresenter.h"

class RelicPresenter;

namespace engine {
class ClipPlayer;
class ParticleSystem;
} // namespace engine

/// Four taps break the egg that was dug out. An egg that is left unbroken goes back into the ground.
class SmashEggGamePresenter : public MiniGamePresenter {
public:
    static constexpr std::string_view ADDRESS = "Prefabs/MiniGame/SmashEggGame";

    /// For the template.
    void Build();
    void RefreshDinoID(const std::string& speciesID, RelicPresenter& site);
    void OnCloseButtonClicked() override;

private:
    static constexpr int totalCount = 4;

    void OnCreate() override;
    void OnReady() override;
    void OnApplicationPause(bool paused) override;
    void Tap();
    void Finish();
    void Report(const char* label) const;
    void Flash();

    /// The light that breaks out of the egg at the end, small until then.
    engine::Ref<engine::Object> eggFlash;
    engine::Ref<engine::ClipPlayer> eggAnimator;
    engine::Ref<engine::ParticleSystem> eggParticle;
    engine::Ref<engine::ParticleSystem> knockParticle;
    engine::Ref<RelicPresenter> relic;
    std::string dinoMetaID;
    std::string relicID;
    int currentCount = 0;
    /// Unix milliseconds.
    std::int64_t latelyClickTS = 0;
};
