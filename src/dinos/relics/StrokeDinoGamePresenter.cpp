/*
 * Lets the player fill a bar by tapping and stroking a dinosaur. The dinosaur has to be set
 * through RefreshDino before OnStart, which aims the camera by its size and readies it. OnReady
 * then connects the input: taps and strokes feed AddProgress, while finger down and up drive
 * hearts, vibration and the pleased animation. A full bar raises the mood, runs onStroked and
 * closes the game; OnClosed tidies up after both a full bar and an early close.
 */
#include "dinos/relics/StrokeDinoGamePresenter.h"

#include "core/kit/Kit.h"
#include "dinos/actor/DinoPresenter.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "services/analytics/Tracker.h"
#include "services/device/VibrateHelper.h"

using namespace engine;
using namespace KRGame;

namespace {

constexpr std::int64_t TAP_GAP_MS = 300;
constexpr std::int64_t SLIDE_GAP_MS = 50;

/// True, and stamps the time, when the gap has passed.
bool TakeTurn(std::int64_t& lastTime, std::int64_t gapMs)
{
    if (std::abs(UnixMs() - lastTime) < gapMs)
        return false;
    lastTime = UnixMs();
    return true;
}

void AimAt(Object& camera, DinoMetadataModel::BodyType size)
{
    using enum DinoMetadataModel::BodyType;
    // Relies on the order of the enum: everything up to small shares one view, medium stands
    // farther back, and all larger sizes farthest.
    if (size <= small) {
        camera.SetLocalPosition({6.5f, 8.42f, -13.25f}).SetLocalEulerAngles({23.14f, -26.075f, 0.013f});
        return;
    }
    camera.SetLocalPosition(size == medium ? Vec3{8.14f, 18.23f, -21.55f} : Vec3{9.94f, 27.345f, -32.325f});
    camera.SetLocalEulerAngles({27.95f, -20.23f, 0.012f});
}

const Template STROKE_DINO_GAME("Prefabs/MiniGame/StrokeDinoGame",
                                [](Object& root) { root.Add<StrokeDinoGamePresenter>().Build(); });

} // namespace

void StrokeDinoGamePresenter::Build()
{
    using namespace kit;
    auto& path = Group(BuildStage("stroke_hint", "Heart"), "Path", At(-90, -40, 0, 0));
    Object& arrowTip = Icon(path, "ArrowTip", At(110, -30, 560, 400), "StrokeArrow").Self();
    // One round takes 1.6 s, the same as the finger's three moves below, so the two hints stay in
    // step.
    Sequence(arrowTip).Append(ScaleTo(arrowTip, 0.95f, 0.8s)).Append(ScaleTo(arrowTip, 1.05f, 0.8s)).SetLoops(ENDLESS);
    // The scale is set on the whole path, so it shrinks the arrow as well.
    Object& fingerTip = Icon(path.Self().SetLocalScale(0.8f), "FingerTip", Sized(170, 170), "Hand").Self();
    Sequence(fingerTip)
        .Append(LocalMoveTo(fingerTip, {372, 76, 0}, 0.4s).SetEase(Ease::OutSine))
        .Append(LocalMoveTo(fingerTip, {-118, -252, 0}, 0.8s).SetEase(Ease::OutSine))
        .Append(LocalMoveTo(fingerTip, ZERO, 0.4s).SetEase(Ease::Linear))
        .SetLoops(ENDLESS);

    // World space leaves the hearts where they came out while the emitter follows the finger.
    // Nothing plays until OnFingerDown starts it.
    fingerParticle = Group(tip->Parent()->At("GameArea"), "Finger", Sized(0, 0))
                         .Self()
                         .Add<ParticleSystem>(ParticleSettings{.sprite = LoadSprite("Effects/Heart"),
                                                               .playOnEnable = false,
                                                               .loop = true,
                                                               .ratePerSecond = 12,
                                                               .space = Space::World,
                                                               .cone = 60,
                                                               .speed = {90, 180},
                                                               .lifetime = 0.8f,
                                                               .size = {36, 60},
                                                               .colors = {Palette::REFUSAL, Color::Hex(0xFF9EC4)}});
}

DinoPresenter& StrokeDinoGamePresenter::Dino() const
{
    return dino->Require<DinoPresenter>();
}

void StrokeDinoGamePresenter::OnStart()
{
    AimAt(miniGameCamera->Self(), Dino().model->metadata->bodyType);
    MiniGamePresenter::OnStart();
    Dino().DinoPrepareStroke();
}

void StrokeDinoGamePresenter::OnReady()
{
    Input& input = GetInput();
    input.onFingerTap.Add(*this, [this](const Touch&) {
        // Ten taps fill the bar, at most one every 300 ms.
        if (TakeTurn(latelyTapTs, TAP_GAP_MS))
            AddProgress(0.1f);
    });
    input.onFingerDown.Add(*this, [this](const Touch&) { OnFingerDown(); });
    input.onFingerUp.Add(*this, [this](const Touch&) { OnFingerUp(); });
    input.onGesture.Add(*this, [this](std::span<const Touch> touches) { OnGesture(touches); });
}

void StrokeDinoGamePresenter::OnFingerDown()
{
    if (closed)
        return;
    VibrateHelper::StartContinuityVibration(0s, 0.5s);
    fingerDownTS = UnixMs();
    fingerParticle->Play();
    TryPlayPleased();
}

void StrokeDinoGamePresenter::OnFingerUp()
{
    fingerParticle->Stop();
    VibrateHelper::StopContinuityVibration();
    // Only a hold of more than 300 ms earns a second reaction on release; a quick tap already had
    // its own when the finger went down.
    if (UnixMs() > fingerDownTS + TAP_GAP_MS)
        TryPlayPleased();
}

void StrokeDinoGamePresenter::OnGesture(std::span<const Touch> touches)
{
    // Reads the first touch, so the span must not be empty.
    fingerParticle->Self().SetPosition({touches.front().position, 0});
    // A stroke adds 0.3 * 0.05 = 0.015 per turn, so 67 turns, a little over three seconds of
    // steady movement, fill the bar. The turn is taken before the movement is looked at, so a
    // resting finger spends it and gains nothing.
    if (TakeTurn(latelySlideTS, SLIDE_GAP_MS) && MeanDelta(touches) != Vec2{})
        AddProgress(progressFactor * 0.05f);
}

void StrokeDinoGamePresenter::TryPlayPleased()
{
    if (closed || !TakeTurn(latelyPlayAnimTs, TAP_GAP_MS))
        return;
    Dino().PlayAnim(DinoPresenter::DinoStatus::Satisfy);
    Dino().PlaySatisfyParticle();
}

void StrokeDinoGamePresenter::AddProgress(float amount)
{
    if (closed)
        return;
    // Keeps the old value so that a milestone counts only in the step that crosses it: going from
    // 0.29 to 0.305 passes 0.3 once, and the next step starts above it. The reaction is still
    // dropped if another played less than 300 ms before.
    const float before = std::exchange(progress, progress + amount);
    // The last step may overshoot 1, and the bar must not.
    progressFg->SetValue(std::min(1.0f, progress));
    if (progress > 0.15)
        tip->SetActive(false);
    for (const double milestone : {0.3, 0.6}) {
        if (before < milestone && progress >= milestone)
            TryPlayPleased();
    }
    if (progress < 1)
        return;
    Dino().DinoExitSatisfyStatus();
    Dino().DinoAddEmotion(1000ms, false);
    Tracker::Send(Tracker::Category::MINI_GAME, "stroke_dino", "done");
    if (onStroked)
        onStroked();
    Close();
}

void StrokeDinoGamePresenter::OnCloseButtonClicked()
{
    Tracker::Send(Tracker::Category::MINI_GAME, "stroke_dino", "close");
    Close();
}

void StrokeDinoGamePresenter::OnClosed()
{
    // The finger may still be down when the bar fills, and OnFingerUp may come too late to end the
    // vibration.
    VibrateHelper::StopContinuityVibration();
    DinoPresenter::isStrokingDino() = false;
    // Dino() needs a live object, and the dinosaur may have been removed during the game.
    if (dino)
        Dino().PlayerExitNearby();
}
