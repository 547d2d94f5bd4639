/*
 * Plays a found fossil in two stages: a model pops out and rests, then a flat icon flies from that
 * point to the HUD button.
 */
#include "dinos/relics/RelicFossilAnimationPresenter.h"

#include "core/kit/Kit.h"
#include "economy/effects/Parabola.h"
#include "engine/render/Camera.h"
#include "playscreen/hud/UIPanelPresenter.h"

using namespace engine;

void RelicFossilAnimationPresenter::PlayOnce()
{
    Object& fossil = Instantiate(fossil3DObj, Self().Position(), UNROTATED, Self().Parent());
    // The model hangs under the parent, so it can outlive this component; life guards the icon's
    // flight, while the model is destroyed either way.
    PopOut(fossil, Self().Position(), random).AppendInterval(stayDuration).OnComplete([life = Ref(*this), &fossil] {
        if (life)
            life->FlyIconFrom(fossil.Position());
        Destroy(&fossil);
    });
}

void RelicFossilAnimationPresenter::FlyIconFrom(Vec3 worldPoint) const
{
    const auto* hud = UIPanelPresenter::Find();
    if (!hud || !Camera::Main())
        return;
    Object& destination = hud->dinoMapButton->Self();
    auto& image = kit::Icon(destination, "FlyingFossil", kit::Sized(96, 96));
    image.SetSprite(fossil2DSprite);
    Object& icon = image.Self();
    // Goes from world to screen to canvas, so the icon starts where the model was seen.
    icon.SetPosition(destination.GetInParent<ui::Canvas>()->ToWorld(Camera::Main()->WorldToScreen(worldPoint)));
    MoveTo(icon, destination.Position(), flySpeed).OnComplete([&icon] { Destroy(&icon); });
}
