/*
 * Builds a spinning coin with sparkles around it and keeps its look in step with the coin boost.
 * Build hangs both coin models under one spinner and starts with the plain one visible. OnCreate
 * then turns that spinner and swaps the models by comparing the clock with the boost's end time.
 */
#include "economy/effects/MoneyParticlePresenter.h"

#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "economy/boosts/BuffManager.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

Object& MoneyParticlePresenter::Build(Object& parent, Vec3 localPosition)
{
    constexpr float SCALE = 1.7f;
    // World units: the golden coin's radius as it is shown. Signs do not stand behind it, so it hides none of their
    // figures.
    constexpr float RADIUS = 0.55f * SCALE;
    Object& root = parent.AddChild("money", localPosition).SetLayer(Layers::RevenueBillboard);
    root.Add<ui::KeepOut>(Bounds::Around(ZERO, RADIUS));
    // The scale and the turning belong to this child, so the keep-out bounds and the particles on
    // the root are not affected by them.
    Object& spinner = root.AddChild("Spinner").SetLocalScale(SCALE);
    auto& presenter = root.Add<MoneyParticlePresenter>();
    presenter.normal = AddModel(spinner.AddChild("Normal"), "Models/Things/Coin").Self();
    presenter.gold = AddModel(spinner.AddChild("Gold"), "Models/Things/GoldenCoin").Self().SetActive(false);
    root.Add<ParticleSystem>(ParticleSettings{.sprite = LoadSprite("Effects/Sparkle"),
                                              .loop = true,
                                              .ratePerSecond = 3,
                                              .area = {1.2f, 1, 0.2f},
                                              .speed = 0.3f,
                                              .lifetime = 0.8f,
                                              .size = {0.5f, 0.9f},
                                              .colors = {kit::Palette::COIN, WHITE}});
    return root;
}

void MoneyParticlePresenter::OnCreate()
{
    LocalRotateTo(*normal->Parent(), {0, 360, 0}, 2.5s, Turn::Whole).SetEase(Ease::Linear).SetLoops(ENDLESS);
    // The boost's end is a point in time, so it is polled; the coin may change about a second
    // late.
    Every(*this, 1s, [this] {
        const bool doubled = UnixMs() < KRGame::Hub().BuffManager().doubleCoinBuffModel.BuffEndTs;
        gold->SetActive(doubled);
        normal->SetActive(!doubled);
    });
}
