/*
 * Registers the exhibits about finding, researching, riding and stroking dinosaurs. Most functions
 * set up the park with shortcuts and then tap through a dialog or a small game, shooting on the
 * way. Stroking takes the most preparation: a pair of places is chosen in the pen, the dinosaur is
 * held still at one and the avatar walked toward it from the other, until the game offers the
 * button.
 */
#include "core/dialogs/DialogManager.h"
#include "core/hub/GameCenter.h"
#include "dinos/actor/DinoPresenter.h"
#include "dinos/collection/NewDinoDialog.h"
#include "dinos/relics/RelicPresenter.h"
#include "dinos/research/ResearchCreatureManager.h"
#include "dinos/riding/DinoMountPresenter.h"
#include "dinos/roster/DinoManager.h"
#include "economy/shop/IAPDialog.h"
#include "playtest/Shortcuts.h"
#include "playtest/gallery/Exhibit.h"

namespace playtest {
namespace {

using KRGame::Hub;

void ShowEggGame(Photographer& camera)
{
    OpenPlots(camera.play, {"Ground_2_0"});
    // Looked up after the plot is opened, and kept as a copy of the position for the avatar.
    const engine::Vec3 site = DigSite("relic_2_0").Position();
    PutAvatar(site.x, site.z);
    camera.Shoot("egg-digging", 2s);
    DigUpEgg(camera.play, "relic_2_0");
    camera.Shoot("egg-whole", 0.3s);
    for (int tap = 1; tap <= 4; ++tap) {
        camera.hands.Tap("GameArea");
        // Pictures are taken after even taps, which gives "egg-tap2" and "egg-tap4". The wait
        // below follows each tap, pictured or not.
        if (tap % 2 == 0)
            camera.Shoot(fmt::format("egg-tap{}", tap), 0.2s);
        camera.play.Wait(0.35s);
    }
    camera.Shoot("egg-prize", 4s);
}

void ShowPrizes(Photographer& camera)
{
    SetLevel(camera.play, 7);
    for (const auto* species : {"dino_2", "dino_106", "dino_7", "dino_12", "dino_16", "dino_8"}) {
        // The same dialog is filled and shown again for each species. The last one, "dino_8", is
        // still open after the loop, and its reward is the one multiplied below.
        Dialogs().GetNewDinoDialog().SetInfo(*Hub().DinoManager().MetaModel(species)).Show();
        camera.Shoot(fmt::format("prize-{}", species), 4s);
    }
    camera.hands.Tap("DinoRewardButton");
    camera.Shoot("prize-multiplied", AFTER_VIDEO + 5s);
}

void ShowResearch(Photographer& camera)
{
    FullPark(camera.play);
    VisitConstruction("Constructions_3_research");
    camera.Shoot("research-empty", 2s);
    // VisitConstruction has just brought the avatar to the centre, so its position serves as the
    // point to step back from, 12 units in z.
    const engine::Vec3 zone = Hands::AvatarPosition();
    AddFossils(9);
    PutAvatar(zone.x, zone.z - 12);
    camera.Shoot("research-bubble", 6s);
    VisitConstruction("Constructions_3_research");
    camera.Shoot("research-delivery", 0.5s);
    camera.play.Wait(1s);
    camera.hands.Tap("Row0/Fossil1");
    camera.Shoot("research-fossil");
    camera.hands.Tap("ResearchButton");
    // Moves the clock on by sixteen minutes at once, instead of playing through them.
    camera.play.clock.Advance(16min);
    // Goes through the steps once more for another bench: choose it, give it a fossil, start. Each
    // tap has 0.6 s before it for the dialog to follow.
    for (const auto* widget : {"Bench2", "Row0/Fossil1", "ResearchButton"}) {
        camera.play.Wait(0.6s);
        camera.hands.Tap(widget);
    }
    camera.Shoot("research-benches", 2s);
}

void ShowMounts(Photographer& camera)
{
    for (const auto* species : {"dino_3", "dino_2", "dino_8"})
        AddDino(species);
    Dialogs().GetIAPDialog().Show(IAPDialog::PageType::DinoMount);
    camera.Shoot("mount-page", 1s);
    Dialogs().GetIAPDialog().ScrollToDinoCell("Tyrannosaurus");
    camera.Shoot("mount-page-locked", 1s);
    // The shop has to be gone before the avatar rides, or it would cover the mounts.
    Dialogs().GetIAPDialog().Dismiss();
    camera.play.Wait(1s);
    camera.hands.Steer({1, -0.4f}, 0.2s);
    for (const auto& [key, mount] : Hub().DinoMountManager().DinoMountModels()) {
        // Mounts the avatar directly, so no mount has to be bought first.
        DinoMountPresenter::OfAvatar().RideMount(mount);
        camera.Shoot("mount-" + key, 2s);
    }
}

/// How near a point of the way to the dinosaur comes to a dig site: standing on one digs up its egg, whose game would
/// open over the stroking.
float ClearanceFromDigSites(engine::Vec3 from, engine::Vec3 to)
{
    // Without any dig site this value is returned as it is, so each way counts as clear.
    float clearance = std::numeric_limits<float>::max();
    for (const RelicPresenter* site : engine::SceneTree().GetAllInChildren<RelicPresenter>()) {
        const engine::Vec3 at = site->Self().Position();
        const engine::Vec2 way{to.x - from.x, to.z - from.z};
        const engine::Vec2 offset{at.x - from.x, at.z - from.z};
        // The share of the way at which it passes nearest to the site, held between the two ends.
        // On a way from (0, 0) to (6, 0), a site at (3, 4) gives 18 / 36 = 0.5 and a distance of
        // 4. A site at (9, 4) gives 1.5, which becomes 1, and 5 is measured from the end. The
        // small minimum avoids dividing by zero when both ends coincide.
        const float along = glm::clamp(glm::dot(offset, way) / std::max(glm::dot(way, way), 1e-6f), 0.0f, 1.0f);
        clearance = std::min(clearance, glm::distance(offset, way * along));
    }
    return clearance;
}

/// Stands the dinosaur still a few steps from one of the spots of its pen, on a way that passes no dig site, and brings
/// the keeper from that spot to it until it offers to be stroked. It stays there until `StopMove(false)`.
void MeetToStroke(Photographer& camera, DinoPresenter& actor)
{
    constexpr float STEPS_APART = 6;
    constexpr int MOST_STEPS = 20;
    constexpr auto STEP = 0.05s;
    constexpr auto LOOK_PERIOD = 0.6s;
    std::optional<engine::Vec3> keeper;
    engine::Vec3 dinosaur{};
    // Below any distance, so the first pair with enough room is taken even if its way crosses a
    // dig site.
    float clearest = -1;
    // Tries each pair in both directions, as the keeper starts at `spot` and the two ways cover
    // different ground. On equal clearance the earlier pair stays.
    for (const auto& spot : actor.movePositions) {
        for (const auto& toward : actor.movePositions) {
            if (!spot || !toward || spot == toward)
                continue;
            const engine::Vec3 way = toward->Position() - spot->Position();
            // On a shorter way, the point six steps along would lie beyond `toward` and might
            // leave the pen.
            if (glm::length(engine::Vec2(way.x, way.z)) < STEPS_APART)
                continue;
            // Six units from `spot` along the way: from (0, 0, 0) toward (10, 0, 0) this is (6, 0,
            // 0).
            const engine::Vec3 near = spot->Position() + way * (STEPS_APART / glm::length(way));
            if (const float clearance = ClearanceFromDigSites(spot->Position(), near); clearance > clearest) {
                clearest = clearance;
                keeper = spot->Position();
                dinosaur = near;
            }
        }
    }
    if (!keeper)
        throw Broken(actor.model->metaID + " has no room in its pen to be met");
    // Meeting or leaving one of its nest mates would set it going again.
    actor.StopMove(true);
    actor.Self().SetPosition(dinosaur);
    PutAvatar(keeper->x, keeper->z);
    camera.play.Wait(1s);

    const auto isOffered = [] { return Hands::Reachable("StrokeButton") != nullptr; };
    // The keeper looks ahead only now and then, and not from inside the animal: a step toward it, and a moment.
    const engine::Vec2 toward = glm::normalize(engine::Vec2(dinosaur.x - keeper->x, dinosaur.z - keeper->z));
    // Ends as soon as the button can be reached. At most this is 20 rounds of 0.05 s walking and
    // 0.6 s watching, about 13 s.
    for (int step = 0; step < MOST_STEPS && !isOffered(); ++step) {
        camera.hands.Steer(toward, STEP);
        camera.play.WaitUntil(isOffered, LOOK_PERIOD);
    }
    // Asked again because the loop also ends when its steps run out, perhaps with the last one
    // having brought the offer.
    if (!isOffered())
        throw Broken(actor.model->metaID + " offers no stroking");
}

void ShowStroking(Photographer& camera)
{
    FullPark(camera.play);
    for (const auto* species : {"dino_1", "dino_2", "dino_8"}) {
        const auto actors = DinoPresenter::All();
        // The first star opens the iterator, the second the pointer it holds, so the park must
        // have a dinosaur of this species.
        DinoPresenter& actor = **std::ranges::find(actors, species, [](auto* each) { return each->model->metaID; });
        for (DinoPresenter* each : actors)
            each->model->emotion = 90;
        MeetToStroke(camera, actor);
        camera.hands.Tap("StrokeButton");
        camera.Shoot(fmt::format("stroke-{}", species), 1.5s);
        camera.hands.Drag(engine::ScreenSize() * 0.4f, engine::ScreenSize() * 0.6f, 2s);
        camera.Shoot(fmt::format("stroke-{}-pleased", species), 0.1s);
        camera.hands.Tap("StrokeDinoGame/CloseButton");
        // Undoes the hold that MeetToStroke put on the dinosaur, which would otherwise stand still
        // while the next one is met.
        actor.StopMove(false);
        camera.play.Wait(1.5s);
    }
}

const Exhibit EGG("egg", ShowEggGame);
const Exhibit PRIZES("prize", ShowPrizes);
const Exhibit RESEARCH("research", ShowResearch);
const Exhibit MOUNTS("mount", ShowMounts);
const Exhibit STROKING("stroke", ShowStroking);

} // namespace
} // namespace playtest
