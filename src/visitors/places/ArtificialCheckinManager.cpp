/*
 * Runs the player's own turn at a check-in counter, from stepping onto a zone to walking off.
 * PrepareStartArtificialCheckin fills a bar, StartArtificialCheckin checks whether a shift may
 * begin, and TakeThePost moves the figure, arrow and camera and watches for movement. That
 * movement calls StopArtificialCheckin, which puts things back and, if he still stands on the same
 * zone, hands over to ServeAgainOnceStill. The steps share one Shift object, whose flags keep a
 * second bar or shift from starting over a running one.
 */
#include "visitors/places/ArtificialCheckinManager.h"

#include "core/MarkSizes.h"
#include "core/catalogues/AssetManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/hub/GameCenter.h"
#include "core/sound/SEPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "park/constructions/ConstructionDialog.h"
#include "park/constructions/ConstructionItemPresenter.h"
#include "park/constructions/ConstructionManager.h"
#include "park/constructions/ConstructionObjManager.h"
#include "playscreen/camera/CameraManager.h"
#include "playscreen/player/AvatarRoute.h"
#include "playscreen/player/CharacterManager.h"
#include "playscreen/player/PlayerPresenter.h"
#include "progression/navigation/ArrowGuiderPresenter.h"
#include "progression/tutorial/GuideManager.h"
#include "services/analytics/Tracker.h"
#include "visitors/places/TicketGateManager.h"

using KRGame::Hub;

namespace {

constexpr auto CAMERA_TIME = 0.5s;
/// So that the drag that led here does not end the shift again.
constexpr auto STEERING_PAUSE = 0.5s;

// Checked both before the bar and again when it is full, since he may change clothes while it
// fills.
bool IsInCostume()
{
    return Hub().CharacterManager().CurrentCharacterStatus() == KRGame::CharacterManager::CharacterStatus::Cosplay;
}

// Null when the building has no presenter at the moment; callers then treat the arrow as pointing
// elsewhere.
engine::Object* CheckInZoneOf(const ConstructionItemModel& model)
{
    const auto* building =
        Constructions().ObjManager().ConstructionItemPresenterForConstructionID(model.ConstructionID);
    return building ? building->CheckInTrigger() : nullptr;
}

/// Pointing at the counter he serves at, the arrow would only point at his own feet. Anywhere else, such as to the next
/// step once the line is served, it shows, from where he is seen behind the counter.
void ShowGuideArrowUnlessItPointsHere(const ConstructionItemModel& model)
{
    // Counts as "here" strictly below this distance between the arrow's aim and the zone.
    constexpr float HERE = MarkSizes::STANDARD;
    ArrowGuiderPresenter* arrow = ArrowGuiderPresenter::Find();
    if (!arrow)
        return;
    const engine::Object* zone = CheckInZoneOf(model);
    const engine::Vec3 aim = arrow->arrowGuiderCollider->Position();
    const bool pointsHere = zone && KRGame::LevelDistance(aim, zone->Position()) < HERE;
    // Only what is drawn shrinks: the point it aims at stays where it is.
    arrow->arrow->Self().SetLocalScale(pointsHere ? 0.0f : 1.0f);
}

} // namespace

// The static methods and the timer callbacks all reach this one instance. It also owns the timers
// started below.
ArtificialCheckinManager::Shift& ArtificialCheckinManager::State()
{
    return engine::Single<Shift>();
}

bool ArtificialCheckinManager::EverArtificialCheckIn()
{
    return engine::Prefs().GetInt(Keys::EVER_ARTIFICIAL_CHECK_IN_KEY) == 1;
}

void ArtificialCheckinManager::SetEverArtificialCheckIn(bool value)
{
    engine::Prefs().SetInt(Keys::EVER_ARTIFICIAL_CHECK_IN_KEY, value ? 1 : 0);
}

// The table loads on first use and stays in the shared state, so the returned pointer leads into
// that cache. If loading yields nothing, the next call tries again.
const PositionAndRotation* ArtificialCheckinManager::StandPose(const std::string& constructionId)
{
    Poses& poses = State().playerPosAndRotDict;
    if (!poses)
        poses = AssetManager::LoadArtificialCheckinInfoDict();
    return poses ? poses->Find(constructionId) : nullptr;
}

const PositionAndRotation* ArtificialCheckinManager::StepAsidePose(const std::string& constructionId)
{
    Poses& poses = State().npcPosAndRotDict;
    if (!poses)
        poses = AssetManager::LoadNPCCheckinInfoDict();
    return poses ? poses->Find(constructionId) : nullptr;
}

void ArtificialCheckinManager::PrepareStartArtificialCheckin(ConstructionItemModel* model)
{
    // Recorded before the early return, so the zone he stands on is known even when no bar is
    // shown, and a null model clears it.
    State().standingAt = model;
    if (!model || IsInCostume())
        return;
    State().isPrepareArtificialCheckin = true;
    Hub().PlayerPresenter()->ShowProgressBar([model] {
        // The last value tells whether the building also serves on its own: a rate of 1 sends 0, a
        // rate of 2 sends 1.
        Tracker::Send(
            "mini_game", "manual_check", "in", {}, {},
            {{"construction_id", model->ConstructionID}, {"is_auto_check", model->BasicServeNpcPerMin() > 1 ? 1 : 0}});
        // The bar is done by now. Left set, the flag would make CancelPrepareState hide a bar that
        // no longer runs and would keep ServeAgainOnceStill from starting another.
        State().isPrepareArtificialCheckin = false;
        StartArtificialCheckin(model);
    });
}

void ArtificialCheckinManager::CancelPrepareState()
{
    // Clearing this also makes the serve-again timer stop itself at its next step.
    State().standingAt = nullptr;
    // The exchange hides the bar only if one is filling, so leaving the zone during a shift does
    // not touch it.
    if (std::exchange(State().isPrepareArtificialCheckin, false))
        Hub().PlayerPresenter()->ForceHideProgressBar();
}

void ArtificialCheckinManager::StartArtificialCheckin(ConstructionItemModel* model)
{
    if (!model || (Dialogs().ConstructionDialogLoaded() && Dialogs().GetConstructionDialog().IsShowing()) ||
        IsInCostume())
        return;
    // Comes before the pose lookup, so the guide moves on even if this gate turns out to have no
    // place to stand.
    if (model->ConstructionID == KRGame::TicketGateManager::GateKeys::GATE_1_ID) {
        SetEverArtificialCheckIn(true);
        Hub().GuideManager().RefreshGuide();
    }
    // Without a place to stand, nothing would ever end the shift.
    const PositionAndRotation* pose = StandPose(model->ConstructionID);
    // The pose is tested first: when it is missing, the flag stays false. Otherwise the exchange
    // marks the shift as begun and turns away a second start in one step.
    if (!pose || std::exchange(State().isInArtificialCheckin, true))
        return;
    PlaySound("ArtificialCheckIn");
    TakeThePost(*model, *pose);
}

// Keeps the address of the model until the shift ends, in the state and in the arrow timer, so the
// model has to outlive the shift.
void ArtificialCheckinManager::TakeThePost(ConstructionItemModel& model, const PositionAndRotation& pose)
{
    Shift& shift = State();
    auto& avatar = Hub().CharacterManager();
    avatar.TryChangeTouchActiveStatus(false);
    engine::After(shift, STEERING_PAUSE, [&avatar] { avatar.TryChangeTouchActiveStatus(true); });
    shift.stopArtificialCheckinTimer.Stop();
    // Looks at the avatar at each step and ends the shift at the first movement. The tick stops
    // first, so the shift is ended once.
    shift.stopArtificialCheckinTimer = engine::EveryStep(shift, [&avatar](engine::Tick& tick) {
        if (!avatar.IsCurrentCharacterMoving())
            return;
        tick.Stop();
        StopArtificialCheckin();
    });
    shift.tempconsModel = &model;

    engine::Object& body = avatar.CurrentCharacterTransform();
    // Taken once, before the first move to a counter, and kept for later shifts. It is a local
    // pose, so StopArtificialCheckin returns the figure to wherever its parent is by then.
    if (!shift.playerOriginalLocalPositionAndRotation)
        shift.playerOriginalLocalPositionAndRotation = {body.LocalPosition(), body.LocalEulerAngles()};
    body.SetPosition(pose.Position).SetEulerAngles(pose.Rotation);
    // The arrow goes with his figure, which alone leaves the capsule.
    if (ArrowGuiderPresenter* arrow = ArrowGuiderPresenter::Find()) {
        // Saved once per shift and emptied on stopping, so the position at the counter is never
        // taken for the arrow's usual one.
        if (!shift.arrowLocalPosition)
            shift.arrowLocalPosition = arrow->Self().LocalPosition();
        arrow->Self().SetPosition(pose.Position);
    }
    ShowGuideArrowUnlessItPointsHere(model);
    shift.guideArrowTimer.Stop();
    // Repeated each frame because the arrow's aim can move to another target while he serves.
    shift.guideArrowTimer = engine::EveryFrame(shift, [&model] { ShowGuideArrowUnlessItPointsHere(model); });
    model.SetIsArtificialCheckin(true);
    Hub().CameraManager().MoveMainCameraToConsOrNest(model.ConstructionID, CAMERA_TIME);
}

// Does nothing without a running shift. TakeThePost must have run before, since the rest pose and
// the building's model are used here without a check.
void ArtificialCheckinManager::StopArtificialCheckin()
{
    Shift& shift = State();
    if (!std::exchange(shift.isInArtificialCheckin, false))
        return;
    // Stopped before the scale is reset, or the next frame could shrink the arrow again.
    shift.guideArrowTimer.Stop();
    if (ArrowGuiderPresenter* arrow = ArrowGuiderPresenter::Find()) {
        arrow->arrow->Self().SetLocalScale(1);
        if (const auto home = std::exchange(shift.arrowLocalPosition, std::nullopt))
            arrow->Self().SetLocalPosition(*home);
    }
    const PositionAndRotation& rest = *shift.playerOriginalLocalPositionAndRotation;
    Hub()
        .CharacterManager()
        .CurrentCharacterTransform()
        .SetLocalPosition(rest.Position)
        .SetLocalEulerAngles(rest.Rotation);
    shift.tempconsModel->SetIsArtificialCheckin(false);
    Hub().CameraManager().ResetMainCameraPositionAndRotation(CAMERA_TIME);
    Hub().PlayerPresenter()->StopCheckIn();
    // Differs once he has left the zone or stepped onto another building's; no new bar is then
    // started from here.
    if (shift.standingAt == shift.tempconsModel)
        ServeAgainOnceStill(*shift.standingAt);
}

void ArtificialCheckinManager::ServeAgainOnceStill(ConstructionItemModel& model)
{
    // The step that ended the shift may leave him on the zone, where standing serves again as stepping onto it does.
    // Walking on does not: the zone reaches far toward the camera, and a player leaves it in short drags, with pauses
    // shorter than the bar takes to fill.
    Shift& shift = State();
    shift.serveAgainTimer.Stop();
    shift.serveAgainTimer = engine::EveryStep(shift, [&model](engine::Tick& tick) {
        Shift& shift = State();
        // Ends the watch when he leaves, changes zone, or is serving again.
        if (shift.standingAt != &model || shift.isInArtificialCheckin) {
            tick.Stop();
            return;
        }
        const bool moving = Hub().CharacterManager().IsCurrentCharacterMoving();
        // A moving avatar loses a bar in progress, and a still one without a bar gets a new one.
        // If the full bar leads to no shift, say because a dialog is open, the flag is false again
        // and the next still step refills it.
        if (moving && std::exchange(shift.isPrepareArtificialCheckin, false))
            Hub().PlayerPresenter()->ForceHideProgressBar();
        else if (!moving && !shift.isPrepareArtificialCheckin)
            PrepareStartArtificialCheckin(&model);
    });
}
