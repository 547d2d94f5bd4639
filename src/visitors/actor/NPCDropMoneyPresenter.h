#pragma once

namespace engine {
class ParticleSystem;
struct ParticleSettings;
} // namespace engine

/// The burst of money over someone who pays. On a child of a senior tourist it is of diamonds.
class NPCDropMoneyPresenter : public engine::Component {
public:
    /// `call` runs right after the burst, to book what it shows.
    void PlayOnce(engine::Seconds startDelay, engine::Action call = {});

private:
    void Burst();
    engine::ParticleSystem& MakeBurst(const engine::ParticleSettings& settings);

    // Each is made for the first burst that needs it.
    engine::Ref<engine::ParticleSystem> particleSystem;
    /// While money counts double.
    engine::Ref<engine::ParticleSystem> goldParticleSystem;
};
