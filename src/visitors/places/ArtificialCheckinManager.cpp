#include "visitors/places/ArtificialCheckinManager.h"

#include "core/Tags.h"
#include "core/catalogues/AssetManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/hub/GameCenter.h"
#include "core/sound/SEPlayer.h"
#include "park/constructions/ConstructionDialog.h"
#include "playscreen/camera/CameraManager.h"
#include "playscreen/player/CharacterManager.h"
#include "playscreen/player/PlayerPresenter.h"
#include "progression/tutorial/GuideManager.h"
#include "services/analytics/Tracker.h"
#include "visitors/places/TicketGateManager.h"

using KRGame::Hub;

namespace {

constexpr auto CAMERA_TIME = 0.5s;
/// So that the drag that led here does not end the shift again.
constexpr auto STEERING_PAUSE = 0.5s;

bool IsInCostume()
{
    return Hub().CharacterManager().CurrentCharacterStatus() == KRGame::CharacterManager::CharacterStatus::Cosplay;
}

void ScaleGuideArrow(float scale)
{
    if (engine::Object* arrow = engine::FindWithTag(Tags::ArrowGuider))
        arrow->SetLocalScale(scale);
}

} // namespace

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
    State().standingAt = model;
    if (!model || IsInCostume())
        return;
    State().isPrepareArtificialCheckin = true;
    Hub().PlayerPresenter()->ShowProgressBar([model] {
        Tracker::Send(
            "mini_game", "manual_check", "in", {}, {},
            {{"construction_id", model->ConstructionID}, {"is_auto_check", model->BasicServeNpcPerMin() > 1 ? 1 : 0}});
        State().isPrepareArtificialCheckin = false;
        StartArtificialCheckin(model);
    });
}

void ArtificialCheckinManager::CancelPrepareState()
{
    State().standingAt = nullptr;
    if (std::exchange(State().isPrepareArtificialCheckin, false))
        Hub().PlayerPresenter()->ForceHideProgressBar();
}

void ArtificialCheckinManager::StartArtificialCheckin(ConstructionItemModel* model)
{
    if (!model || (Dialogs().ConstructionDialogLoaded() && Dialogs().GetConstructionDialog().IsShowing()) ||
        IsInCostume())
        return;
    if (model->ConstructionID == KRGame::TicketGateManager::GateKeys::GATE_1_ID) {
        SetEverArtificialCheckIn(true);
        Hub().GuideManager().RefreshGuide();
    }
    // Without a place to stand, nothing would ever end the shift.
    const PositionAndRotation* pose = StandPose(model->ConstructionID);
    if (!pose || std::exchange(State().isInArtificialCheckin, true))
        return;
    PlaySound("ArtificialCheckIn");
    ScaleGuideArrow(0);
    TakeThePost(*model, *pose);
}

void ArtificialCheckinManager::TakeThePost(ConstructionItemModel& model, const PositionAndRotation& pose)
{
    Shift& shift = State();
    auto& avatar = Hub().CharacterManager();
    avatar.TryChangeTouchActiveStatus(false);
    engine::After(shift, STEERING_PAUSE, [&avatar] { avatar.TryChangeTouchActiveStatus(true); });
    shift.stopArtificialCheckinTimer.Stop();
    shift.stopArtificialCheckinTimer = engine::EveryStep(shift, [&avatar](engine::Tick& tick) {
        if (!avatar.IsCurrentCharacterMoving())
            return;
        tick.Stop();
        StopArtificialCheckin();
    });
    shift.tempconsModel = &model;

    engine::Object& body = avatar.CurrentCharacterTransform();
    if (!shift.playerOriginalLocalPositionAndRotation)
        shift.playerOriginalLocalPositionAndRotation = {body.LocalPosition(), body.LocalEulerAngles()};
    body.SetPosition(pose.Position).SetEulerAngles(pose.Rotation);
    model.SetIsArtificialCheckin(true);
    Hub().CameraManager().MoveMainCameraToConsOrNest(model.ConstructionID, CAMERA_TIME);
}

void ArtificialCheckinManager::StopArtificialCheckin()
{
    Shift& shift = State();
    if (!std::exchange(shift.isInArtificialCheckin, false))
        return;
    ScaleGuideArrow(1);
    const PositionAndRotation& rest = *shift.playerOriginalLocalPositionAndRotation;
    Hub()
        .CharacterManager()
        .CurrentCharacterTransform()
        .SetLocalPosition(rest.Position)
        .SetLocalEulerAngles(rest.Rotation);
    shift.tempconsModel->SetIsArtificialCheckin(false);
    Hub().CameraManager().ResetMainCameraPositionAndRotation(CAMERA_TIME);
    Hub().PlayerPresenter()->StopCheckIn();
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
        if (shift.standingAt != &model || shift.isInArtificialCheckin) {
            tick.Stop();
            return;
        }
        const bool moving = Hub().CharacterManager().IsCurrentCharacterMoving();
        if (moving && std::exchange(shift.isPrepareArtificialCheckin, false))
            Hub().PlayerPresenter()->ForceHideProgressBar();
        else if (!moving && !shift.isPrepareArtificialCheckin)
            PrepareStartArtificialCheckin(&model);
    });
}
