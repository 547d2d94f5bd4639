/*
 * Decides who may aim the guide arrow and keeps it aimed. Every request works on one shared set of
 * flags: forced and manual guides hold the arrow, and hints get it only while neither flag is set.
 * GuideToPosition does the aiming with a timer that runs each frame, while the Try methods check
 * and set the flags around it. Navigation points aim the arrow themselves and report through
 * PointStarted and PointReached, so that hints keep off meanwhile. TryDismissGuideToPosition ends
 * a guide and clears the flags together.
 */
#include "progression/navigation/ArrowNavigationHelper.h"

#include "core/Tags.h"
#include "core/dialogs/DialogManager.h"
#include "core/hub/GameCenter.h"
#include "dinos/nests/NestManager.h"
#include "dinos/roster/DinoModel.h"
#include "park/constructions/ConstructionManager.h"
#include "park/ground/GroundItemPresenter.h"
#include "park/ground/GroundManager.h"
#include "park/ground/GroundObjManager.h"
#include "playscreen/player/CharacterManager.h"
#include "progression/navigation/ArrowGuiderPresenter.h"
#include "progression/navigation/ArrowNavigationPointPresenter.h"
#include "progression/navigation/WayAhead.h"
#include "progression/tutorial/GuideManager.h"

using engine::Vec3;
using KRGame::Hub;

namespace {

std::optional<Vec3> PositionOf(const engine::Object* object)
{
    return object ? std::optional(object->Position()) : std::nullopt;
}

} // namespace

ArrowNavigationHelper::Requests& ArrowNavigationHelper::State()
{
    return engine::Single<Requests>();
}

void ArrowNavigationHelper::GuideToPosition(Vec3 navPosition)
{
    Requests& state = State();
    // Both timers stop first, so a search that is still running cannot take the arrow back later,
    // and two targets never compete for it.
    state.findingWay.Stop();
    state.guideToPosition.Stop();
    ArrowGuiderPresenter* arrow = ArrowGuiderPresenter::Find();
    if (!arrow) {
        state.isGuidingToPosition = false;
        return;
    }
    // Holds the arrow by plain pointer, so the timer is started on the arrow and must not outlive
    // it. The flag is set inside the callback, which means a guide counts as showing from its
    // first aimed frame.
    state.guideToPosition = engine::EveryFrame(*arrow, [&state, arrow, navPosition] {
        arrow->Show(navPosition);
        state.isGuidingToPosition = true;
    });
}

void ArrowNavigationHelper::TryPassiveGuideToPosition(Vec3 navPosition)
{
    if (IsFree())
        GuideToPosition(navPosition);
}

void ArrowNavigationHelper::TryPassiveGuideOnTheWayTo(Vec3 place)
{
    Requests& state = State();
    // Asking again for the same place leaves the running search alone; starting over on each call
    // could keep a long one from ever ending. Another place replaces it.
    if (!IsFree() || (state.findingWay.IsRunning() && state.wayTo == place))
        return;
    const auto* keeper = Hub().CharacterManager().CurrentNormalCharacterController();
    ArrowGuiderPresenter* arrow = ArrowGuiderPresenter::Find();
    // With no keeper to start from there is no way to work out, so the place itself becomes the
    // target.
    if (!keeper || !arrow) {
        GuideToPosition(place);
        return;
    }
    const Vec3 from = Hub().CharacterManager().CurrentCharacterObjTransform().Position();
    // Shared, because the timer's callback goes on using the search after this method has
    // returned.
    auto way = std::make_shared<KRGame::WayAhead>(from, place);
    // A short way is known within this frame's share, and shown at once.
    if (const auto aim = way->Advance()) {
        GuideToPosition(*aim);
        return;
    }
    state.findingWay.Stop();
    state.wayTo = place;
    state.findingWay = engine::EveryFrame(*arrow, [way](engine::Tick& tick) {
        if (const auto aim = way->Advance()) {
            tick.Stop();
            // Unless a lesson or the player has taken the arrow meanwhile.
            if (IsFree())
                GuideToPosition(*aim);
        }
    });
}

void ArrowNavigationHelper::TryForceGuideToPosition(Vec3 navPosition)
{
    // Sets the flag and reads its former value in one step: the first call aims the arrow, and a
    // second one returns here with the first target kept.
    if (std::exchange(State().isForceGuiding, true))
        return;
    State().isManualGuiding = false;
    GuideToPosition(navPosition);
}

void ArrowNavigationHelper::TryGuideToMainTaskPosition(Vec3 navPosition)
{
    if (State().isForceGuiding) {
        ShowToast("error_can_not_guide");
        return;
    }
    // The manual flag keeps hints away; the main task flag lets TryDismissGuideToMainTask tell
    // this guide from others.
    State().isGuidingToMainTask = State().isManualGuiding = true;
    GuideToPosition(navPosition);
}

void ArrowNavigationHelper::TryDismissGuideToPosition()
{
    Requests& state = State();
    // Comes before the check below, since a search can be running while nothing has been aimed
    // yet.
    state.findingWay.Stop();
    if (!state.isGuidingToPosition)
        return;
    // The timer stops before the arrow is hidden, or its next run would show the arrow again.
    state.guideToPosition.Stop();
    if (ArrowGuiderPresenter* arrow = ArrowGuiderPresenter::Find())
        arrow->TryDismiss();
    state = {};
}

void ArrowNavigationHelper::TryDismissPassiveGuide()
{
    // While neither flag is set, whatever is being shown or searched for came from a hint.
    if (IsFree())
        TryDismissGuideToPosition();
}

void ArrowNavigationHelper::TryDismissForceGuide()
{
    if (State().isForceGuiding)
        TryDismissGuideToPosition();
}

void ArrowNavigationHelper::TryDismissGuideToMainTask()
{
    if (State().isGuidingToMainTask)
        TryDismissGuideToPosition();
}

bool ArrowNavigationHelper::IsBeginningEnable()
{
    return Hub().GuideManager().IsBeginnerGuideFinished();
}

void ArrowNavigationHelper::GuideToID(std::string_view pointID)
{
    if (!IsBeginningEnable())
        return;
    bool found = false;
    for (const engine::Object* object : engine::FindAllWithTag(Tags::ArrowNavigationPoint)) {
        auto& point = object->Require<ArrowNavigationPointPresenter>();
        if (point.navigationPointID == pointID) {
            point.NavToThisPoint();
            found = true;
        } else {
            // A point that was leading lets go here, so at most the chosen one is left to lead.
            point.TryDismissArrow();
        }
    }
    // The chosen point holds the arrow only once it has found where to lead (`PointStarted`).
    if (found)
        TryDismissGuideToPosition();
}

void ArrowNavigationHelper::GuideToNest(const std::string& nestID)
{
    // Navigation points for nests carry the nest's id behind this prefix: nest "n1" has point
    // "anp_n1". ActWhereHeStands in the point's presenter builds the same id, so the two must
    // change together.
    GuideToID("anp_" + nestID);
}

void ArrowNavigationHelper::GuideToResearchCenter()
{
    GuideToID(ArrowNavigationPointPresenter::RESEARCH_CENTER_POINT_ID);
}

std::string ArrowNavigationHelper::NestFor(const KRGame::DinoModel& dino)
{
    // The order is the preference: the nest it lives in, the one its metadata names, an unlocked
    // one for its type, and last the first unlocked empty nest that is not dedicated.
    if (dino.HaveNest())
        return dino.nestedID;
    if (!dino.metadata->nestID.empty())
        return dino.metadata->nestID;
    auto& nests = Hub().NestManager();
    if (const auto* nest = nests.UnlockedNestForDinoType(dino.metadata->type))
        return nest->nestID;
    for (const auto* nest : nests.UnlockedEmptyNests()) {
        if (!nest->metadataModel.dedicated)
            return nest->nestID;
    }
    return {};
}

void ArrowNavigationHelper::NavDino(const KRGame::DinoModel& dinoModel)
{
    if (const std::string nestID = NestFor(dinoModel); !nestID.empty())
        GuideToNest(nestID);
}

void ArrowNavigationHelper::PointStarted()
{
    // A hint may have taken the arrow while the point looked for its target.
    TryDismissPassiveGuide();
    // Set after the dismissal above, which does nothing once this flag is up and would otherwise
    // clear it.
    State().isManualGuiding = true;
}

void ArrowNavigationHelper::PointReached()
{
    State().isManualGuiding = false;
}

std::optional<Vec3> ArrowNavigationHelper::JudgeLeastCostObjPosition(bool& isGround)
{
    constexpr float PLOT_TARGET_HEIGHT = 1.61f;
    const auto* upgrade = Hub().groundManager().LeastCostLockingNeedUpgradeGroundItemModel();
    const auto* plot = Hub().groundManager().LeastCostLockingGroundItemModel();
    const auto* construction = Constructions().LeastCostLockingConstructionItemModel();

    double best = upgrade ? upgrade->UpgradeL2PriceLeft() : 0;
    // Zero or less means no price yet, so the first candidate is taken as it is; a plain minimum
    // would let the starting 0 win. With an upgrade at 500, a plot at 300 and a construction at
    // 400, best goes 500, 300, 300 and the plot is chosen.
    const auto consider = [&best](double price) { best = best <= 0 ? price : std::min(best, price); };
    if (plot)
        consider(plot->UnlockPriceLeft());
    if (construction)
        consider(construction->PriceLeft());

    // Cleared before the early return, so the caller's old value does not survive.
    isGround = false;
    if (best == 0)
        return std::nullopt;
    // The winner is found again by comparing prices. On a tie the upgrade goes before the plot,
    // and the plot before the construction.
    if (upgrade && best == upgrade->UpgradeL2PriceLeft()) {
        auto* presenter = Hub().groundObjManage().GroundItemPresenterForGID(upgrade->GroundID);
        return PositionOf(presenter ? presenter->UnlockToLv2Obj() : nullptr);
    }
    if (plot && best == plot->UnlockPriceLeft()) {
        isGround = true;
        return Vec3(plot->GridOffset().x, PLOT_TARGET_HEIGHT, plot->GridOffset().z);
    }
    // The price came from neither of the two above, so it was the construction's and the pointer
    // is not null.
    return PositionOf(Constructions().PriceBoardObjectForItemModel(*construction));
}
