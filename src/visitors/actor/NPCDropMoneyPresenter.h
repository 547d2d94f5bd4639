#pragma once

namespace engine {
class ParticleSystem;
}

/// The burst of money over someone who pays. On a child of a senior tourist it is of diamonds.
class NPCDropMoneyPresenter : public engine::Component {
public:
    /// `call` runs right after the burst, to book what it shows.
    void PlayOnce(engine::Seconds startDelay, engine::Action call = {});

private:
    void Burst();

    /// Made for the first burst.
    engine::Ref<engine::ParticleSystem> particleSystem;
};
