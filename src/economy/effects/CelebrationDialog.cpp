/*
 * Provides the shared stage for full-screen prize dialogs: a frame with confetti, a pedestal, and
 * the pop-in sequence. Templates call the Build methods once; at run time a derived dialog calls
 * BeginPopIn, which restarts `show`, and then appends further steps such as AppendPedestalRise to
 * that same sequence. TakeOverScreen and GiveScreenBack are a pair, and each undoes the other's
 * changes to the banner, the other dialogs and the touch gate.
 */
#include "economy/effects/CelebrationDialog.h"

#include "core/kit/Kit.h"
#include "core/sound/SEPlayer.h"
#include "economy/effects/RewardPresenter.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/ParticleSystem.h"
#include "services/ads/ADHelper.h"

using namespace engine;

namespace {

constexpr float BACKDROP_ALPHA = 0.6f;
constexpr Vec3 PEDESTAL_ANGLES{-106, 0, -21};

// A single burst of 70 pieces. It does not play on enable, because the canvas is activated at the
// start of the pop-in and the confetti must wait for the title.
ParticleSettings Confetti()
{
    using namespace kit::Palette;
    return {.sprite = LoadSprite("Effects/Confetti"),
            .playOnEnable = false,
            .burst = 70,
            .area = {120, 10, 0},
            .cone = 75,
            .speed = {450, 1000},
            .gravity = 900,
            .drag = 1.2f,
            .lifetime = {1.4f, 2.2f},
            .size = {22, 38},
            .angle = {0, 360},
            .spin = {-400, 400},
            .colors = {COIN, DIAMOND, CONFIRM, REFUSAL, RARE}};
}

} // namespace

ui::Rect& CelebrationDialog::BuildFrame(std::string_view titleKey)
{
    auto& body = kit::BareFrame(Self(), titleKey.empty() ? kit::Words() : kit::Key(titleKey)).AttachTo(*this);
    bgImage = canvas->GetInChildren<ui::Image>();
    // Both the button and its parent are switched on here, since SetCloseButtonShown later toggles
    // the parent alone.
    closeButton->Self().SetActive(true).Parent()->SetActive(true);
    particle = kit::Group(body, "Confetti", kit::At(0, 330, 0, 0)).Self().Add<ParticleSystem>(Confetti());
    return body;
}

Object& CelebrationDialog::BuildPedestal(Object& parent, float y, bool withBase)
{
    Object& pedestal = kit::Group(parent, "Stage", kit::At(0, y, 0, 0)).Self().AddChild("Pedestal");
    if (withBase)
        AddModel(pedestal.AddChild("Base"), "Models/Things/Pedestal");
    // Scale 0 keeps the pedestal and all on it invisible until AppendPedestalRise scales it up.
    return pedestal.SetLocalScale(0);
}

// The pedestal itself grows to PEDESTAL_SCALE, so that factor is divided out here: 90 canvas units
// per unit gives a local scale of 3, and 3 x 30 is 90 again. The rotation fits an upright model to
// the pedestal's space, where z is up.
void CelebrationDialog::StandOn(Object& model, float canvasUnitsPerUnit)
{
    model.SetLayerRecursively(Layers::UI)
        .SetLocalEulerAngles({-90, 0, 180})
        .SetLocalScale(canvasUnitsPerUnit / PEDESTAL_SCALE);
}

void CelebrationDialog::TakeOverScreen()
{
    ZOKA::Ads::ADHelper::HideBanner(true);
    HideOtherDialogs();
    LowerTouchGate();
    PlaySound("Upgrade");
}

void CelebrationDialog::GiveScreenBack()
{
    ZOKA::Ads::ADHelper::TryShowBanner(true);
    RestoreOtherDialogs();
    RaiseTouchGate();
}

Tween& CelebrationDialog::BeginPopIn(Object* badge)
{
    isShowing = true;
    // A closing or opening animation still running would go on changing the same objects, so both
    // are killed before alpha and visibility are reset.
    dismiss.Kill();
    show.Kill();
    canvasGroup->SetAlpha(1);
    bgImage->SetAlpha(0);
    canvas->SetActive(true);

    show = Sequence(*this).Append(FadeTo(*bgImage, BACKDROP_ALPHA, 0.2s));
    AppendPopIn(show, title->Self());
    if (badge)
        AppendPopIn(show, *badge);
    return show.AppendInterval(0.2s).AppendCallback([this] { particle->Play(); });
}

// Call it after BeginPopIn, which replaces `show`. Scale and angles are set at once, while the
// sound and the one-second spin wait for their place in the sequence. The spin adds a full 360
// degrees, so the pedestal ends at the angles set here.
void CelebrationDialog::AppendPedestalRise(Object& pedestal)
{
    pedestal.SetLocalScale(0).SetLocalEulerAngles(PEDESTAL_ANGLES);
    show.AppendCallback([] { PlaySound("ShowDino"); })
        .Append(ScaleTo(pedestal, PEDESTAL_SCALE, 1s).SetEase(Ease::OutExpo))
        .Join(LocalRotateTo(pedestal, {0, 0, 360}, 1s, Turn::LocalAxisAdd).SetEase(Ease::OutExpo));
}

void CelebrationDialog::SetCloseButtonShown(bool shown)
{
    closeButton->Self().Parent()->SetActive(shown);
}
