/*
 * Assembles the helipad's parts: the helicopter with its animation and rotor sound, the billboard
 * over the pad, and the dialog for inviting the next tourist. The builders create the objects and
 * hand references to presenter components; texts that depend on the tourist start empty and are
 * filled in elsewhere.
 */
#include "core/kit/Kit.h"
#include "economy/billboards/RevenueBillBord.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ModelInstance.h"
#include "visitors/places/ApronBillboardPresenter.h"
#include "visitors/places/ApronDialog.h"
#include "visitors/places/LandingFieldObjPresenter.h"

using namespace kit;

namespace {

// LandingFieldPresenter drives these states by triggers of the same names, so a rename must be
// made in both places. "Fly" repeats until another trigger comes; the others play once.
void DescribeHelicopter(engine::AnimatorController& controller)
{
    controller.Loop("Fly");
    for (const char* state : {"Landing", "TakeOff", "Stop"})
        controller.Once(state);
    for (const char* state : {"Fly", "Landing", "TakeOff", "Stop"})
        controller.FromAny(state).On(state);
}

void BuildLandingFieldObj(engine::Object& root)
{
    // Starts hidden, and the presenter below goes on the root instead, so switching the helicopter
    // off leaves the component that holds its references active.
    engine::Object& helicopter = root.AddChild("Helicopter").SetActive(false);
    engine::AddModel(helicopter, "Models/Things/Helicopter");
    auto& rotor = helicopter.Add<engine::AudioSource>();
    rotor.clip = engine::LoadAudioClip("Audio/HelicopterRotor");
    // The rotor has no end of its own: the flight sequences in LandingFieldPresenter stop it.
    rotor.loop = true;
    rotor.spatialBlend = 1;

    auto& parts = root.Add<LandingFieldObjPresenter>();
    parts.helicopter = helicopter;
    parts.helicopterAnimator = helicopter.Add<engine::Animator>(DescribeHelicopter);
    parts.helicopterAudioSource = rotor;
}

void BuildApronBillboard(engine::Object& root)
{
    auto& presenter = root.Add<ApronBillboardPresenter>();
    auto& face = Billboard(root, "Canvas", engine::ZERO, {260, 130});
    // Billboard must run first, because the board is added to the "Canvas" object looked up here
    // by name.
    auto& board = root.At("Canvas").Add<RevenueBillBord>();
    board.canvasGroup = face.Self().Get<ui::CanvasGroup>();
    // Left empty until LandingFieldPresenter sets the building's name, when the player comes near.
    board.title = Label(face, "Title", TopBand(14, 44, 16), "", HEADING.Sized(32));
    presenter.billBord = board;

    const IconText countDown = Amount(face, "CountDown", BottomBand(18, 48, 16), "Helicopter");
    presenter.countDown = countDown.rect.Self();
    presenter.countDownText = countDown.label;
}

void BuildApronDialog(engine::Object& root)
{
    auto& dialog = root.Add<ApronDialog>();
    auto& body = SheetFrame(root, "", 480).AttachTo(dialog);

    // Both looks are handed over so the dialog can switch between them. The card below is built
    // with the gold one, the normal look.
    dialog.normalTouristBg = SpriteOf(Surface::Gold);
    dialog.limitedTouristBg = SpriteOf(Surface::Muted);
    auto& card = Panel(body, "Tourist", TopBand(0, 190), Surface::Gold);
    dialog.touristBg = card;
    dialog.touristIcon = Icon(card, "Icon", Left(20, 4, 160, 160));
    dialog.touristName = Label(card, "Name", Fill({200, 20, 20, 96}), "", HEADING.Sized(32).Left());
    dialog.touristRarnings = Amount(card, "Earnings", Fill({200, 104, 20, 30}), "Diamond", "", HEADING.Left()).label;

    // Starts at 204, which leaves a gap of 14 under the card's 190.
    dialog.helicopterLabel = Amount(body, "Arrival", TopBand(204, 52), "Helicopter").label;
    // As with the card, the button is built in the normal look, and the disabled one is kept
    // ready.
    dialog.normalInviteButtonBg = SpriteOf(Tone::Video);
    dialog.limitedInviteButtonBg = SpriteOf(Tone::Disabled);
    dialog.inviteButton =
        Button(body, "InviteButton", Bottom(0, 0, 400, 100), Tone::Video, Key("invite_now"), VIDEO_ICON);
}

const engine::Template LANDING_FIELD_OBJ(LandingFieldObjPresenter::ADDRESS, BuildLandingFieldObj);
const engine::Template APRON_BILLBOARD("Prefabs/BillBoard/ApronBillboard", BuildApronBillboard);
const engine::Template APRON_DIALOG("ApronDialog", BuildApronDialog);

} // namespace
