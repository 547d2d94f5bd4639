/*
 * Plays the egg game that follows a dig: four accepted taps take the shell off piece by piece, and
 * then the new dinosaur is shown. RelicPresenter creates the game and at once hands it the species
 * and the site through RefreshDinoID. From there the egg ends in one of two ways: Finish marks it
 * broken in RelicManager, or the close button gives it back through the site's ReNew. Pausing the
 * app gives it back for the time being and takes it out again on return.
 */
#include "dinos/relics/SmashEggGamePresenter.h"

#include "core/dialogs/DialogManager.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "core/sound/SEPlayer.h"
#include "dinos/actor/Burst.h"
#include "dinos/actor/DinoInteractionDialog.h"
#include "dinos/collection/NewDinoDialog.h"
#include "dinos/relics/RelicManager.h"
#include "dinos/relics/RelicPresenter.h"
#include "dinos/roster/DinoManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/SpriteRenderer.h"
#include "playscreen/player/CharacterManager.h"
#include "progression/tutorial/GuideManager.h"
#include "services/analytics/Tracker.h"
#include "services/device/VibrateHelper.h"

using namespace engine;
using namespace KRGame;

namespace {

constexpr std::int64_t TAP_GAP_MS = 300;
/// The light of the opened egg fills the view at this scale, and then fades while the view goes back.
constexpr float FLASH_SCALE = 10;
/// Units, at scale 1.
constexpr float FLASH_SIZE = 0.6f;
// Eased with InQuad the light holds at first: after half the time, 0.35 s, only a quarter of it
// has gone.
constexpr auto FLASH_FADE = 0.7s;

const Template SMASH_EGG_GAME(SmashEggGamePresenter::ADDRESS,
                              [](Object& root) { root.Add<SmashEggGamePresenter>().Build(); });

} // namespace

void SmashEggGamePresenter::Build()
{
    using namespace kit;
    auto& hint = BuildStage("egg_hint", "Egg");
    ScaleTo(Icon(hint, "CycleTip", At(0, -40, 130, 130), "Effects/Ring").Self(), 1.8f, 0.5s).SetLoops(ENDLESS);
    PointingHand(hint).SetAnchoredPosition({0, -40});
    miniGameCamera->Self().SetLocalPosition({0, 5.6f, -8}).SetLocalEulerAngles({28, 0, 0});
    // Most sites lie in pens, whose animals would walk across the view.
    miniGameCamera->SetCullingMask(miniGameCamera->CullingMask() & ~MaskOf(Layers::Dino));
    // A lamp post, a fence or a building beside the site may stand before the egg: a second camera in the same place
    // draws the egg and what flies off it over them.
    constexpr LayerMask SUBJECT = MaskOf(Layers::CloseUpSubject);
    // Taken out of the first camera so that the egg is not drawn twice.
    miniGameCamera->SetCullingMask(miniGameCamera->CullingMask() & ~SUBJECT);
    Camera& subjectCamera = miniGameCamera->Self().AddChild("SubjectCamera").Add<Camera>();
    // Same place and same field of view, so that the two pictures line up exactly.
    subjectCamera.SetFieldOfView(miniGameCamera->FieldOfView());
    subjectCamera.SetCullingMask(SUBJECT);
    // Drawn after the first camera. Clearing only depth keeps the first picture as background but
    // forgets how near its objects were, so nothing in it can hide the egg.
    subjectCamera.SetDepth(miniGameCamera->Depth() + 1);
    subjectCamera.SetClears(ClearMode::Depth);

    eggAnimator =
        AddModel(Self().AddChild("Egg").SetLayer(Layers::CloseUpSubject), "Models/Things/Egg").Self().Add<ClipPlayer>();
    eggParticle = AddBurst(Self(), "EggFlash", "Sparkle", {Palette::COIN, WHITE}, 24, 2);
    knockParticle = AddBurst(Self(), "Knock", "Chip", {Palette::CARD, Palette::SAND}, 14, 1.4f);
    // The bursts need the egg's layer too, or the first camera would draw them and the egg would
    // cover them.
    eggParticle->Self().SetLocalPosition({0, 1.2f, 0}).SetLayerRecursively(Layers::CloseUpSubject);
    knockParticle->Self().SetLocalPosition({0, 1.6f, -0.4f}).SetLayerRecursively(Layers::CloseUpSubject);
    // High enough that the ground cuts off none of it at its full size.
    eggFlash = Self().AddChild("Flash", {0, 2.4f, 0}).SetLayer(Layers::CloseUpSubject).SetLocalScale(0);
    eggFlash->Add<SpriteRenderer>(LoadSprite("Effects/Flash"), Vec2(FLASH_SIZE), Facing::Camera);
}

void SmashEggGamePresenter::OnCreate()
{
    Hub().CharacterManager().TryChangeTouchActiveStatus(false);
    if (Dialogs().DinoInteractionDialogLoaded())
        Dialogs().GetDinoInteractionDialog().Dismiss();
    bgButton->onClick.Add(*this, [this] { Tap(); });
}

void SmashEggGamePresenter::OnReady()
{
    eggParticle->Play();
}

// Has to run before the first tap or pause, as those rely on the site and the species. The ID is
// copied so that reports and manager calls still work if the site is gone.
void SmashEggGamePresenter::RefreshDinoID(const std::string& speciesID, RelicPresenter& site)
{
    dinoMetaID = speciesID;
    relic = site;
    relicID = site.relicID;
    Report("enter");
}

void SmashEggGamePresenter::Report(const char* label) const
{
    Tracker::Send(Tracker::Category::MINI_GAME, "smash_egg", label, {}, {}, {{"relic_id", relicID}});
}

void SmashEggGamePresenter::Tap()
{
    // The absolute value matters when the device clock is set back: the difference turns negative,
    // and without it taps would be refused until the clock caught up.
    if (closed || currentCount == totalCount || std::abs(UnixMs() - latelyClickTS) < TAP_GAP_MS)
        return;
    latelyClickTS = UnixMs();
    ++currentCount;
    tip->SetActive(false);
    VibrateHelper::Vibrate();

    eggAnimator->Stop();
    eggAnimator->Play("ShakeEgg", ClipPlayer::Wrap::Once);
    // The cast keeps the fraction: one tap gives 0.25, where whole numbers would give 0 until the
    // last tap.
    ValueTo(*progressFg, static_cast<float>(currentCount) / totalCount, 0.1s);
    PlaySound("SmashEgg");
    // The egg model must have parts named Shell1 to Shell4, one for each tap, as the result of the
    // search is used unchecked.
    eggAnimator->Self().FindDescendant("Shell" + std::to_string(currentCount))->SetActive(false);
    knockParticle->Play();
    if (currentCount == totalCount) {
        PlaySound("MinigameSuccess");
        eggParticle->Play();
        // Leaves the last shake and the sparkles time to be seen. The close button still works
        // meanwhile, which is why Finish looks at closed again.
        After(*this, 800ms, [this] { Finish(); });
    }
}

void SmashEggGamePresenter::Finish()
{
    if (closed)
        return;
    Tracker::Send(Tracker::Category::MINI_GAME, "smash_egg", "done", {}, {},
                  {{"relic_id", relicID}, {"dino_id", dinoMetaID}});
    Flash();
    // From here on a save stores the site as dug. This comes before the species lookup, so the egg
    // counts as broken even when the species is unknown and no dialog appears.
    Hub().RelicManager().SetEggBroken(relicID);
    if (const auto* species = Hub().DinoManager().SelectMetadataModelFor(dinoMetaID)) {
        Dialogs().GetNewDinoDialog().SetInfo(*species).Show();
        Tracker::SendAttribution("obtain_1_dino");
        Tracker::SendSocial("obtain_1_dino");
        if (relicID == RelicManager::RELIC_2_0_ID)
            Hub().GuideManager().RefreshGuide();
    }
    Close();
}

// The game ends in this frame, so the light is left in the park to fade by itself.
void SmashEggGamePresenter::Flash()
{
    // At scale 10 the 0.6 unit sprite is 6 units wide.
    Object& flash = eggFlash->SetLocalScale(FLASH_SCALE);
    flash.SetParent(Self().Parent());
    FadeTo(flash.Require<SpriteRenderer>(), 0, FLASH_FADE).SetEase(Ease::InQuad).OnComplete([&flash] {
        Destroy(&flash);
    });
}

void SmashEggGamePresenter::OnCloseButtonClicked()
{
    GameHelper::PlayClickSoundAndVibration();
    if (relic)
        relic->ReNew();
    Report("close");
    Close();
}

// Treats a pause as a possible end of the app: the egg goes back into the ground and is saved
// there, so it can be dug again if the app never returns. The taps made so far stay in
// currentCount, and the game goes on from them.
void SmashEggGamePresenter::OnApplicationPause(bool paused)
{
    if (!relic || closed)
        return;
    // Set before ReNew, which switches the site on and could let the player's collider enter it.
    relic->isPause = paused;
    if (paused) {
        relic->ReNew();
        Hub().RelicManager().Save();
    } else {
        Hub().RelicManager().SetRelicOpenedDinoEgg(relicID, dinoMetaID);
        // Hidden here directly, because ReNew has cleared the flag that DigDone's delayed hiding
        // depends on.
        relic->Self().SetActive(false);
    }
}
