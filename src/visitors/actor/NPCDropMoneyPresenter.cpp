/*
 * Shows a burst of coins or diamonds over a paying visitor, at once or after a delay, and then
 * runs the caller's action. The kind of visitor and the double-coin boost are looked up at the
 * moment of the burst, not when it is requested. Up to two particle systems are made on demand and
 * reused.
 */
#include "visitors/actor/NPCDropMoneyPresenter.h"

#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "economy/boosts/BuffManager.h"
#include "engine/render/ParticleSystem.h"
#include "visitors/actor/NPCPresenter.h"

void NPCDropMoneyPresenter::PlayOnce(engine::Seconds startDelay, engine::Action call)
{
    // Holds its own copy of the action, because a delayed run happens after PlayOnce has returned.
    const auto play = [this, call] {
        Burst();
        if (call)
            call();
    };
    // With no delay, the burst and the action are both done before PlayOnce returns.
    if (startDelay == 0s)
        play();
    else
        engine::After(*this, startDelay, play);
}

engine::ParticleSystem& NPCDropMoneyPresenter::MakeBurst(const engine::ParticleSettings& settings)
{
    Self().SetLayer(Layers::Effect);
    return Self().AddChild("Burst").SetLayer(Layers::Effect).Add<engine::ParticleSystem>(settings);
}

void NPCDropMoneyPresenter::Burst()
{
    // A missing parent, presenter or model counts as an ordinary visitor, who gets coins.
    const auto* visitor = Self().Parent() ? Self().Parent()->Get<NPCPresenter>() : nullptr;
    const bool senior = visitor && visitor->NpcModel && visitor->NpcModel->MetaData.IsSeniorTourist();
    // While money counts double, the burst is bigger and glitters; a senior tourist's diamonds keep the plain one.
    const bool golden = !senior && KRGame::Hub().BuffManager().doubleCoinBuffModel.IsActive();
    // Starting on enable is off, so the new system waits for Play below, after its sprite has been
    // chosen.
    if (!golden && !particleSystem)
        particleSystem = MakeBurst({.playOnEnable = false,
                                    .burst = 6,
                                    .cone = 30,
                                    .speed = {6, 9},
                                    .gravity = 20,
                                    .lifetime = 0.8f,
                                    .size = {0.7f, 0.95f},
                                    .spin = {-200, 200}});
    if (golden && !goldParticleSystem)
        goldParticleSystem = MakeBurst({.playOnEnable = false,
                                        .burst = 10,
                                        .cone = 35,
                                        .speed = {7, 10},
                                        .gravity = 20,
                                        .lifetime = 0.9f,
                                        .size = {0.8f, 1.1f},
                                        .spin = {-260, 260}});
    engine::ParticleSystem& burst = golden ? *goldParticleSystem : *particleSystem;
    // Set for each burst because the plain system serves both kinds, and its last burst may have
    // shown the other one.
    burst.settings.sprite = kit::IconSprite(senior ? "Diamond" : "Coin");
    burst.Play();
}
