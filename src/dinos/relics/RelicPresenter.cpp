/*
 * Runs one dig site from the player stepping onto it to the egg game. Build assembles the object
 * for a plot's template, and OnCreate later looks up the saved state in RelicManager by relicID.
 * The trigger reports the player's coming and going; a repeating timer then measures the dig by
 * the clock and ends it in DigDone, which marks the egg as out and starts SmashEggGamePresenter.
 * That game calls back into ReNew when the egg is not kept, so the site object has to outlive the
 * dig.
 */
#include "dinos/relics/RelicPresenter.h"

#include "core/MarkSizes.h"
#include "core/Tags.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "core/sound/SEPlayer.h"
#include "dinos/actor/Burst.h"
#include "dinos/relics/SmashEggGamePresenter.h"
#include "engine/render/ModelInstance.h"
#include "park/ground/ZoneMark.h"
#include "playscreen/player/CharacterManager.h"
#include "services/analytics/Tracker.h"

using KRGame::Hub;

namespace {

using AnimationState = KRGame::NormalCharacterController::CharacterAnimationState;

constexpr auto DIG_TICK = 100ms;
constexpr auto DRAIN_TIME = 0.25s;
constexpr auto VANISH_DELAY = 2s;

// Counts the player's collider only while the character status is Normal; in another status
// neither entering nor leaving reaches the site.
bool IsDigger(const engine::Collider& other)
{
    return other.HasTag(Tags::Player) &&
           Hub().CharacterManager().CurrentCharacterStatus() == KRGame::CharacterManager::CharacterStatus::Normal;
}

} // namespace

void RelicPresenter::Build(engine::Object& parent, const std::string& relicID, engine::Vec3 localPosition)
{
    using namespace kit;
    engine::Object& root = parent.AddChild(relicID, localPosition);
    auto& site = root.Add<RelicPresenter>();
    site.relicID = relicID;
    site.relicObj = root.AddChild("Relic");
    engine::AddModel(*site.relicObj, "Models/Things/DigSite");

    auto& face = WorldCanvas(site.relicObj, "Sign", {0, 2.4f, 1.2f}, {68, 68}, Layers::RevenueBillboard);
    Capsule(face, "Disc", Fill(), Palette::CARD);
    site.progress = Ring(face, "Progress", Fill(3), Palette::CONFIRM);
    site.progress->SetFillAmount(0);
    Icon(face, "Icon", Fill(14), "Dig");

    engine::Object& trigger = site.relicObj->AddChild("Trigger");
    // The zone sits on Trigger, under Relic, under the root. RelicTrigger finds its site with
    // Ancestor(2), so another level in between would break the lookup.
    AddMarkedZone(trigger, {.picture = "Ring", .width = MarkSizes::DIG_SITE}, site.relicObj);
    trigger.Add<RelicTrigger>();
    // Hangs on the root and not on relicObj, because DigDone switches relicObj off just before it
    // plays this burst.
    site.disappearParticle = AddBurst(root, "Disappear", "Puff", {Palette::SAND, engine::WHITE}, 16, 3);
}

void RelicPresenter::OnCreate()
{
    // Points into the manager's own table, so changes made there show up in HoldsEgg at once. It
    // is null for an unknown relicID, which HoldsEgg treats as no egg.
    relicModel = Hub().RelicManager().RelicModelForID(relicID);
    if (relicModel && !relicModel->DinoMetaID.empty())
        relicModel->HasShown = true;
    Self().SetActive(HoldsEgg());
}

void RelicPresenter::PlayerEnter()
{
    // While the app is paused, ReNew switches the site back on, perhaps under the player's feet.
    // The flag keeps such an enter from starting a dig.
    if (isPause)
        return;
    if (!HoldsEgg()) {
        Self().SetActive(false);
        return;
    }
    Tracker::Send(Tracker::Category::RELIC, "dig", "enter");
    // A second enter without an exit starts the count again instead of leaving two dig timers
    // running.
    timerDisposable.Stop();
    StartDigging();
    timerDisposable = engine::Every(*this, DIG_TICK, [this] { Dig(); });
}

void RelicPresenter::StartDigging()
{
    digStartTs = engine::UnixMs();
    Hub().CharacterManager().RefreshAnimationState(AnimationState::DigRelics);
}

void RelicPresenter::StopDigging()
{
    digStartTs = 0;
    Hub().CharacterManager().RefreshAnimationState(AnimationState::Normal);
}

void RelicPresenter::PlayerExit()
{
    StopDigging();
    timerDisposable.Stop();
    if (!HoldsEgg())
        engine::FillTo(*progress, 0, DRAIN_TIME);
}

void RelicPresenter::Dig()
{
    // Whatever holds the screen breaks the dig off as leaving would, with its fill kept, and it starts over once the
    // screen is free again: its egg game must not come up over another.
    if (Hub().CharacterManager().IsScreenHeld()) {
        if (digStartTs != 0)
            StopDigging();
        return;
    }
    if (digStartTs == 0)
        StartDigging();
    // Measured from the start time and not by counting ticks, so late ticks do not lengthen the
    // dig. At 1500 ms the ring heads for 0.5, and each fill lasts one tick, so it moves without
    // steps.
    const std::int64_t elapsed = engine::UnixMs() - digStartTs;
    if (elapsed > DIG_DURATION) {
        timerDisposable.Stop();
        DigDone();
    }
    engine::FillTo(*progress, std::min(1.0f, static_cast<float>(elapsed) / DIG_DURATION), DIG_TICK);
}

void RelicPresenter::DigDone()
{
    isDigDone = true;
    Tracker::Send(Tracker::Category::RELIC, "dig", "done");
    Hub().CharacterManager().RefreshAnimationState(AnimationState::Normal);
    relicObj->SetActive(false);
    disappearParticle->Play();
    Hub().RelicManager().SetRelicOpenedDinoEgg(relicID, relicModel->DinoMetaID);
    ShowEggGame();
    // The delay leaves time for the burst. ReNew clears isDigDone, so a site that got its egg back
    // within these two seconds stays visible. A new dig takes longer than the delay, so this
    // callback cannot mistake it for its own.
    engine::After(*this, VANISH_DELAY, [this] {
        if (isDigDone)
            Self().SetActive(false);
    });
}

void RelicPresenter::ShowEggGame()
{
    PlaySound("SmashEggAppear");
    // Placed beside the site, not under it, since the site is switched off while the game still
    // runs.
    auto& game =
        engine::Instantiate("Prefabs/MiniGame/SmashEggGame", Self().Position(), engine::UNROTATED, Self().Parent());
    game.Require<SmashEggGamePresenter>().RefreshDinoID(relicModel->DinoMetaID, *this);
}

void RelicPresenter::ReNew()
{
    isDigDone = false;
    Hub().RelicManager().RenewRelic(relicID);
    progress->SetFillAmount(0);
    Self().SetActive(true);
    relicObj->SetActive(true);
}

void RelicTrigger::OnTriggerEnter(engine::Collider& other)
{
    if (IsDigger(other))
        Site().PlayerEnter();
}

void RelicTrigger::OnTriggerExit(engine::Collider& other)
{
    if (IsDigger(other))
        Site().PlayerExit();
}
