/*
 * Assembles a nest's scene objects from a plot's layout. BuildNest places the wander points, and
 * where the layout has a nest it adds the presenter, then the trigger with its two zones, bubbles,
 * coin fountain and billboard. Positions in the layout are relative to the plot's second level,
 * while the zones hang under a trigger object placed at the inner zone, so child positions have
 * the inner zone subtracted. The parts find each other through the references set here.
 */
#include "core/MarkSizes.h"
#include "core/Tags.h"
#include "core/dialogs/DialogManager.h"
#include "core/kit/Kit.h"
#include "dinos/merging/DinoMergeManager.h"
#include "dinos/nests/DinoNestedDialog.h"
#include "dinos/nests/NestPresenter.h"
#include "dinos/nests/NestTriggerPresenter.h"
#include "economy/billboards/RevenueBillBord.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "park/ground/PlotLayout.h"
#include "park/ground/ZoneMark.h"

namespace {

using namespace kit;
using engine::Object;

void AddZones(Object& trigger, const PlotLayout::Nest& nest)
{
    // The trigger object already sits at innerZone, so that offset is taken off: with innerZone at
    // x 4 and the outer centre at x 6, the child goes to x 2.
    Object& outer = trigger.AddChild("BigTrigger", nest.outerZone.center - nest.innerZone);
    outer.Add<engine::BoxCollider>(nest.outerZone.size).SetTrigger();
    outer.Add<NestBigTriggerPresenter>();

    Object& inner = trigger.AddChild("SmallTrigger");
    inner.Add<NestSmallTriggerPresenter>();
    AddMarkedZone(inner, {.picture = "Nest", .width = MarkSizes::NEST});
    // With nothing to collect the ring only opens the nest's dialog: where the keeper stands at its rim and is seen on
    // a neighbour that has something to do, such as the price of the pen's decoration just above it, the neighbour
    // takes him; standing well inside it, he came for the dialog.
    auto& zone = inner.Require<MarkedZone>();
    // Its dialog, and the merge game that the dialog leads to.
    zone.OnlyOpens(
        [ring = engine::Ref<Object>(inner)] {
            // The ring is held by a Ref because the zone keeps this callback and may ask after the
            // ring is gone. The dialog must be showing for this very nest; one opened at another
            // nest doesn't count.
            const auto* trigger = ring ? ring->GetInParent<NestTriggerPresenter>() : nullptr;
            const NestPresenter* nest = trigger ? trigger->nestPresenter.Get() : nullptr;
            return nest &&
                   (DinoMergeManager::IsInMergeGame() ||
                    (Dialogs().DinoNestedDialogLoaded() && Dialogs().GetDinoNestedDialog()->IsShowingFor(*nest)));
        },
        MarkSizes::NEST);
    zone.hasWork = [ring = engine::Ref<Object>(inner)] {
        const auto* trigger = ring ? ring->GetInParent<NestTriggerPresenter>() : nullptr;
        const NestPresenter* nest = trigger ? trigger->nestPresenter.Get() : nullptr;
        // A missing nest counts as having work. IsCollecting keeps the answer true after the goods
        // are taken and before the dialog opens, when both stored amounts may already be zero.
        return !nest || trigger->IsCollecting() || nest->CurrentStoredCoin() > 0 || nest->CurrentStoredDiamond() > 0;
    };
}

// Starts inactive; NestTriggerPresenter::UpdateTimerFired switches it by how full the nest is. At
// 4 coins a second, each living 1.1 seconds, about four or five are in the air at once.
Object& AddCoinFountain(Object& trigger)
{
    Object& fountain = trigger.AddChild("CoinParticle", {0, 0.3f, 0}).SetActive(false);
    fountain.Add<engine::ParticleSystem>(engine::ParticleSettings{
        .sprite = IconSprite("Coin"),
        .loop = true,
        .ratePerSecond = 4,
        .area = {0.9f, 0, 0.9f},
        .cone = 14,
        .speed = {5, 6.5f},
        .gravity = 8,
        .lifetime = 1.1f,
        .size = {0.8f, 1.1f},
        .spin = {-90, 90},
    });
    return fountain;
}

void AddBubbles(NestTriggerPresenter& trigger)
{
    auto& bubbles = WorldCanvas(trigger, "Bubbles", {0, 2, 0}, {150, 160}, Layers::RevenueBillboard);
    trigger.bubbles = bubbles.Self();
    trigger.fareText = Pill(bubbles, "Fare", Bottom(0, 0, 130, 40), "Ticket").label;
    auto& bubble = Bubble(bubbles, "DinoBubble", Bottom(0, 64, 92, 86));
    trigger.dinoIcon = Icon(bubble, "DinoIcon", Fill(6));
    // Hidden until RefreshDinoBubble finds a dinosaur that could move in.
    trigger.dinoBubble = bubble.Self().SetActive(false);

    // On a canvas of its own, so hiding the bubbles while the billboard is up leaves this hint
    // alone.
    auto& hint = WorldCanvas(trigger, "SettleDino", {0, 0.2f, -3}, {260, 40}, Layers::RevenueBillboard);
    Label(hint, "Hint", Fill(), Key("nest_is_empty"), OUTLINED.Sized(22));
    trigger.SettleDino = hint.Self();
}

} // namespace

void BuildNest(Object& level2, const PlotLayout& layout)
{
    Object& points = level2.AddChild("DinoNavPoints");
    // The tag carries the nest's id, which is how NestPresenter::RefreshNavPositions gathers
    // points from all the plots of one nest.
    for (const engine::Vec3 position : layout.pen->wanderPoints)
        points.AddChild("NavPoint", position).SetTag(Tags::NavPointOf(layout.pen->nest));
    // Further pens of the same nest add their points and stop here; a second NestPresenter would
    // spawn the same residents again.
    if (!layout.nest)
        return;

    auto& nest = level2.Add<NestPresenter>();
    nest.nestID = layout.nest->id;
    Object& zones = level2.AddChild("NestTrigger", layout.nest->innerZone);
    auto& trigger = zones.Add<NestTriggerPresenter>();
    // Set along with the references below before the trigger starts, since its OnStart and timers
    // use them unchecked.
    trigger.nestPresenter = nest;
    AddZones(zones, *layout.nest);
    AddBubbles(trigger);
    trigger.coinParticle = AddCoinFountain(zones);
    trigger.billBoard =
        RevenueBillBord::Build(zones.AddChild("Billboard", layout.nest->billboard - layout.nest->innerZone));
}
