/*
 * Hides the pieces of a reward and brings them back through a sequence that the caller owns.
 * AttachAnim resets the pieces first and then appends their entrances, while the light's endless
 * turn runs in a tween of its own.
 */
#include "economy/effects/RewardPresenter.h"

#include "core/kit/Kit.h"

using namespace engine;

namespace {

ui::CanvasGroup& Hide(Object& piece)
{
    // A piece without a canvas group gets one here, so callers need not prepare it.
    auto* group = piece.SetLocalScale(0).Get<ui::CanvasGroup>();
    group = group ? group : &piece.Add<ui::CanvasGroup>();
    group->SetAlpha(0);
    return *group;
}

} // namespace

void AppendPopIn(Tween& sequence, Object& piece)
{
    sequence.Append(ScaleTo(piece, 1, 0.2s).SetEase(Ease::OutBack)).Join(FadeTo(Hide(piece), 1, 0.07s));
}

RewardPresenter& RewardPresenter::Build(Object& parent, std::string_view name, float lightY)
{
    auto& presenter = kit::Group(parent, name).Self().Add<RewardPresenter>();
    auto& light = kit::Icon(presenter, "Light", kit::At(0, lightY, 620, 620), "LightBurst");
    light.SetTint(kit::Palette::COIN);
    presenter.light = light.Self();
    return presenter;
}

void RewardPresenter::ResetObjs()
{
    for (Object* piece : {icon, light, tip, adButton}) {
        if (piece)
            Hide(*piece);
    }
    adButton->SetActive(true);
}

Tween& RewardPresenter::AttachAnim(Tween& seq)
{
    ResetObjs();
    for (Object* piece : {icon, light, tip}) {
        if (piece)
            AppendPopIn(seq, *piece);
    }
    // With all the pieces present they start at 0, 0.2 and 0.4 s, and after the pause the button
    // starts at 0.8 s.
    AppendPopIn(seq.AppendInterval(0.2s), *adButton);
    return seq;
}

void RewardPresenter::PlayLightRotationAnim()
{
    tween.Kill();
    tween = LocalRotateTo(*light, {0, 0, -360}, 4s, Turn::LocalAxisAdd).SetEase(Ease::Linear).SetLoops(ENDLESS);
}
