/*
 * Places a trigger sphere at each guide point of the scene layout and lets a chosen point lead the
 * player to it. NavToThisPoint waits half a second, looks up the target and reports to
 * ArrowNavigationHelper; from then on OnUpdate aims the arrow each frame. The player's touch ends
 * it through TryDismissArrow, which also runs when another point is chosen. If he was standing
 * there already, the place is made to act as well.
 */
#include "progression/navigation/ArrowNavigationPointPresenter.h"

#include "core/Tags.h"
#include "core/events/NotificationCenter.h"
#include "dinos/nests/NestPresenter.h"
#include "dinos/nests/NestTriggerPresenter.h"
#include "engine/physics/Collider.h"
#include "park/constructions/ConstructionManager.h"
#include "park/revenue/BaseConsFunctionPresenter.h"
#include "progression/navigation/ArrowGuiderPresenter.h"
#include "progression/navigation/ArrowNavigationHelper.h"

using namespace engine;

namespace {

constexpr float POINT_RADIUS = 2;

struct SceneLayout {
    OrderedMap<std::string, Vec3> guidePoints;
    void Describe(Record& record) { record("guidePoints", guidePoints); }
};

void BuildNavigationPoints(Object& root)
{
    const auto layout = ReadJsonAsset<SceneLayout>("Layout/Scene");
    for (const auto& [id, position] : layout.guidePoints) {
        // The layout's key names the child and is also the id that GuideToID compares with.
        Object& point = root.AddChild(id, position).SetTag(Tags::ArrowNavigationPoint);
        point.Add<SphereCollider>(POINT_RADIUS).SetTrigger();
        point.Add<ArrowNavigationPointPresenter>().navigationPointID = id;
    }
}

const Template NAVIGATION_POINTS(ArrowNavigationPointPresenter::ALL_ADDRESS, BuildNavigationPoints);

} // namespace

void ArrowNavigationPointPresenter::OnStart()
{
    arrowGuider = ArrowGuiderPresenter::Find();
}

void ArrowNavigationPointPresenter::OnUpdate()
{
    if (isGuiding)
        arrowGuider->Show(navPosition);
}

void ArrowNavigationPointPresenter::OnTriggerEnter(Collider& other)
{
    // Stepping in just ends the guide. As that clears isGuiding, the stay handler below does not
    // act on the place a second time.
    if (other.HasTag(Tags::Player) && ArrowNavigationHelper::IsBeginningEnable())
        TryDismissArrow();
}

// He may already stand there when the point takes the arrow: he has arrived then too, and the place acts at once
// rather than once he has stepped off and on again.
void ArrowNavigationPointPresenter::OnTriggerStay(Collider& other)
{
    if (!isGuiding || !other.HasTag(Tags::Player) || !ArrowNavigationHelper::IsBeginningEnable())
        return;
    // Clears isGuiding, so the place acts once and not on every further stay call.
    TryDismissArrow();
    ActWhereHeStands();
}

void ArrowNavigationPointPresenter::ActWhereHeStands() const
{
    if (navigationPointID == RESEARCH_CENTER_POINT_ID) {
        const Object* ring =
            Constructions().InteractionTriggerForType(ConstructionItemModel::FunctionType::ResearchCenter);
        auto* centre = ring ? ring->GetInParent<ZOKA::Game::PlayRoom::BaseConsFunctionPresenter>() : nullptr;
        // The point's sphere and the ring are separate triggers, so being inside the first does
        // not mean standing on the second.
        if (centre && centre->PlayerIsInInteractionTrigger())
            centre->OnInteractionTriggerEntered();
        return;
    }
    for (NestTriggerPresenter* nest : SceneTree().GetAllInChildren<NestTriggerPresenter>(Inactive::Skip)) {
        // Must build the id the way GuideToNest does. A trigger that has no presenter yet is
        // passed over.
        if (nest->nestPresenter && "anp_" + nest->nestPresenter->nestID == navigationPointID)
            nest->PlayerStaysOnSmallTrigger();
    }
}

// A nest's point is its own target. The research centre's point leads to the interaction ring once
// the building is displayed and to its price board before that; null when there is no such model.
const Object* ArrowNavigationPointPresenter::Target() const
{
    constexpr auto RESEARCH = ConstructionItemModel::FunctionType::ResearchCenter;
    if (navigationPointID != RESEARCH_CENTER_POINT_ID)
        return &Self();
    const ConstructionItemModel* centre = Constructions().ItemModelForType(RESEARCH);
    if (!centre)
        return nullptr;
    return Constructions().IsDisplaying(centre->ConstructionID) ? Constructions().InteractionTriggerForType(RESEARCH)
                                                                : Constructions().PriceBoardObjectForItemModel(*centre);
}

void ArrowNavigationPointPresenter::NavToThisPoint()
{
    // A repeated request starts the half second again, so one lookup follows the last call.
    timer.Stop();
    timer = After(*this, 0.5s, [this] {
        if (const Object* target = Target())
            navPosition = target->Position();
        // The zero vector stands for no target. The position is read once here, so the arrow does
        // not follow a target that moves later.
        isGuiding = navPosition != ZERO;
        if (isGuiding)
            ArrowNavigationHelper::PointStarted();
    });
}

void ArrowNavigationPointPresenter::TryDismissArrow()
{
    // Lets the rest run once for each guide, so calls on points that are not leading neither hide
    // another's arrow nor post the event.
    if (!std::exchange(isGuiding, false))
        return;
    arrowGuider->TryDismiss();
    ArrowNavigationHelper::PointReached();
    KRGame::Bus().PostNotification(KRGame::EventName::GuideFinishForNestOrResearchCenter);
    // Ends a wait that NavToThisPoint began anew while this point was already leading; it would
    // otherwise bring the arrow back after the arrival.
    timer.Stop();
}
