#include "visitors/actor/NPCDropMoneyPresenter.h"

#include "core/kit/Kit.h"
#include "engine/render/ParticleSystem.h"
#include "visitors/actor/NPCPresenter.h"

void NPCDropMoneyPresenter::PlayOnce(engine::Seconds startDelay, engine::Action call)
{
    const auto play = [this, call] {
        Burst();
        if (call)
            call();
    };
    if (startDelay == 0s)
        play();
    else
        engine::After(*this, startDelay, play);
}

void NPCDropMoneyPresenter::Burst()
{
    if (!particleSystem) {
        const engine::ParticleSettings settings{.playOnEnable = false,
                                                .burst = 6,
                                                .cone = 30,
                                                .speed = {6, 9},
                                                .gravity = 20,
                                                .lifetime = 0.8f,
                                                .size = {0.7f, 0.95f},
                                                .spin = {-200, 200}};
        particleSystem = Self().SetLayer(Layers::Effect).Add<engine::ParticleSystem>(settings);
    }
    const auto* visitor = Self().Parent()->Get<NPCPresenter>();
    const bool diamonds = visitor && visitor->NpcModel->MetaData.IsSeniorTourist();
    particleSystem->settings.sprite = kit::IconSprite(diamonds ? "Diamond" : "Coin");
    particleSystem->Play();
}
