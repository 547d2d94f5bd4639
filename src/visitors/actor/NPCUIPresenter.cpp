/*
 * Shows a ring that fills while a visitor is busy, and single pictures that rise from its head.
 * Both are built once and then reused, so each call first clears what the last one left behind.
 * The end of the ring's fill is what runs the caller's callback.
 */
#include "visitors/actor/NPCUIPresenter.h"

#include "core/kit/Kit.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

/// Keeps a sign facing the camera while its bearer turns.
class Unturning : public Component {
    // Set late in the frame, after the bearer has turned, so the turn never shows on the sign.
    void OnLateUpdate() override { Self().SetRotation(UNROTATED); }
};

const char* PictureOf(NPCPresenter::AnimationState expression)
{
    using enum NPCPresenter::AnimationState;
    switch (expression) {
    case Angry: return "Angry";
    case happy: return "Happy";
    case xd: return "Xd";
    case laughCry: return "LaughCry";
    case thumbnsUp: return "ThumbsUp";
    case thumbnsDown: return "ThumbsDown";
    case mad: return "Mad";
    case sleep: return "Sleep";
    default: return "Wtf";
    }
}

} // namespace

void NPCUIPresenter::BuildProgressBar()
{
    auto& face = kit::WorldCanvas(Self(), "Progress", ZERO, {36, 36}, Layers::RevenueBillboard);
    // It times what this visitor is doing, so it stays over the visitor's head.
    kit::Pin(face);
    kit::Capsule(face, "Disc", kit::Fill(), kit::Palette::CARD);
    progressBar = kit::Ring(face, "Fill", kit::Fill(3), kit::Palette::CONFIRM);
    // This is the object that holds both disc and ring, so switching it off hides the whole bar.
    progressBarGO = Self().At("Progress").Add<Unturning>().Self();
}

void NPCUIPresenter::ShowProgressBar(Seconds duration, Action OnProgressComplete,
                                     std::function<bool()> forceCompleteTrigger)
{
    if (isDestroying)
        return;
    // With no time to wait, the callback runs before this call returns, and no bar is built or
    // shown.
    if (duration == 0s) {
        OnProgressComplete();
        return;
    }
    if (!progressBar)
        BuildProgressBar();
    // The ring is still full from its last use.
    progressBar->SetFillAmount(0);
    progressBarGO->SetActive(true);
    Tween fill = FillTo(*progressBar, 1, duration).OnComplete([this, OnProgressComplete] {
        // The bar is hidden before the callback runs, so a callback that starts another bar does
        // not have it hidden again.
        progressBarGO->SetActive(false);
        if (OnProgressComplete)
            OnProgressComplete();
    });
    if (!forceCompleteTrigger)
        return;
    // A trigger that turns true after 1.2 seconds is noticed at 1.5. Completing the fill takes the
    // same way out as a full ring, callback included. The check stops itself once the fill has
    // ended, however it ended.
    Every(*this, 0s, 0.5s, [fill, forceCompleteTrigger](Tick& tick) mutable {
        if (fill.IsActive() && forceCompleteTrigger())
            fill.Complete();
        if (!fill.IsActive())
            tick.Stop();
    });
}

void NPCUIPresenter::ShowExpression(NPCPresenter::AnimationState expressionType)
{
    if (isDestroying)
        return;
    if (!expression) {
        expression = Self()
                         .AddChild("Expression", {0, 0.5f, 0})
                         .SetLayer(Layers::Effect)
                         .Add<ParticleSystem>(ParticleSettings{.playOnEnable = false,
                                                               .burst = 1,
                                                               .cone = 0,
                                                               .speed = 2,
                                                               .drag = 2.5f,
                                                               .lifetime = 2,
                                                               .size = 1.8f,
                                                               .fadeOut = 0.15f});
    }
    expression->settings.sprite = LoadSprite(std::string("Effects/Expressions/") + PictureOf(expressionType));
    // Removes the previous picture, which lives for 2 seconds and could otherwise overlap the new
    // one.
    expression->Clear();
    expression->Play();
}
