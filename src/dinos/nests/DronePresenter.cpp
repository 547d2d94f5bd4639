/*
 * Flies a drone to a place, lowers and opens a box there, then flies off and destroys itself. Play
 * runs the delivery as one sequence, about 9.5 s long, whose callbacks call the other steps in
 * turn. Two counts shared by the drones tell whether a box is still shut and whether a delivery is
 * under way. Outside a merge game the flight also takes over the camera and touch, and gives them
 * back on the way.
 */
#include "dinos/nests/DronePresenter.h"

#include "core/hub/GameCenter.h"
#include "core/kit/Style.h"
#include "core/settings/SettingManager.h"
#include "core/sound/SEPlayer.h"
#include "dinos/actor/Burst.h"
#include "dinos/merging/DinoMergeManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelInstance.h"
#include "playscreen/camera/CameraManager.h"
#include "playscreen/player/CharacterManager.h"
#include "visitors/places/ArtificialCheckinManager.h"

namespace {

using engine::Axis;
using KRGame::Hub;

// From the place of delivery.
constexpr float FAR_OFF = 60;
constexpr float CRUISING_HEIGHT = 10;
// The descent, the box's fall and the burst's offset share this height: the root stops at 3 and
// the box drops 3 below it, to the level of the place.
constexpr float DROP_HEIGHT = 3;
constexpr float CLIMB = 12.77f;
constexpr auto CAMERA_TIME = 0.5s;

// `instanceCount` falls when a box opens, `underWay` later, once the drone has climbed.
struct Deliveries {
    int instanceCount = 0;
    int underWay = 0;
};

engine::Tween Glide(engine::Object& object, Axis axis, float to, engine::Seconds duration)
{
    return engine::LocalMoveTo(object, axis, to, duration).SetEase(engine::Ease::Linear);
}

void SetInterfaceShown(bool shown)
{
    Hub().CameraManager().UICamera().SetEnabled(shown);
    Hub().CameraManager().BillboardCamera().SetEnabled(shown);
}

void Frame(const engine::Object& place)
{
    Hub().CharacterManager().TryChangeTouchActiveStatus(false);
    Hub().CameraManager().MoveMainCameraToWorldPosition(place.Position() + KRGame::CameraManager::DEFAULT_POSITION,
                                                        CAMERA_TIME);
    SetInterfaceShown(false);
}

void RestoreCameras()
{
    Hub().CameraManager().ResetMainCameraPositionAndRotation(CAMERA_TIME);
    SetInterfaceShown(true);
}

void RestoreCamerasUnlessTaken()
{
    // Looks at both modes afresh, as either may have begun since the drone set off.
    if (!DinoMergeManager::IsInMergeGame() && !ArtificialCheckinManager::isInArtificialCheckin())
        RestoreCameras();
}

void DescribeDrone(engine::AnimatorController& controller)
{
    controller.Loop("Fly");
    controller.Once("PutDown");
    controller.Loop("FlyEmpty");
    controller.From({"Fly"}, "PutDown").On("PutDown");
    controller.From({"PutDown"}, "FlyEmpty").AtEnd();
}

void DescribeBox(engine::AnimatorController& controller)
{
    // The shut box is the shaking clip at speed 0, so it stays still until the trigger.
    controller.Once("Shut").Clip("Shake").Speed(0);
    controller.Once("Shake");
    controller.From({"Shut"}, "Shake").On("Shake");
}

engine::Animator& AddPart(engine::Object& root, std::string_view model, void (*describe)(engine::AnimatorController&))
{
    auto& part = root.AddChild(model);
    engine::AddModel(part, fmt::format("Models/Things/{}", model));
    return part.Add<engine::Animator>(describe);
}

void BuildDrone(engine::Object& root)
{
    auto& drone = root.Add<DronePresenter>();
    drone.droneAnimator = AddPart(root, "Drone", DescribeDrone);
    drone.ContainerAnimator = AddPart(root, "DroneBox", DescribeBox);
    drone.particle = AddBurst(root, "Burst", "Puff", {engine::WHITE, kit::Palette::CARD, kit::Palette::SAND}, 26, 5);
    // 1 - 3 puts the burst 2 below a root that hovers at 3, so it goes off 1 above the place.
    drone.particle->Self().SetLocalPosition({0, 1 - DROP_HEIGHT, 0});
    drone.audioSource = root.Add<engine::AudioSource>();
    drone.audioSource->clip = engine::LoadAudioClip("Audio/DroneRotor");
    drone.audioSource->loop = true;
}

const engine::Template DRONE(DronePresenter::ADDRESS, BuildDrone);

} // namespace

bool DronePresenter::IsSettling()
{
    return engine::Single<Deliveries>().instanceCount > 0;
}

bool DronePresenter::IsDelivering()
{
    return engine::Single<Deliveries>().underWay > 0;
}

void DronePresenter::Play(engine::Action onOpened, engine::Object& parent)
{
    // Leaves before any count rises, and `onOpened` is not run.
    if (!engine::Camera::Main())
        return;
    // Kept for the whole flight, so that touch is handed back exactly when Frame took it, even if
    // a merge game starts meanwhile.
    const bool takesOver = !DinoMergeManager::IsInMergeGame();
    if (takesOver)
        Frame(parent);
    Self().SetParent(&parent, engine::Keep::LocalPose);
    Self().SetLocalPosition({FAR_OFF, CRUISING_HEIGHT, 0}).SetActive(true);
    ++engine::Single<Deliveries>().instanceCount;
    ++engine::Single<Deliveries>().underWay;
    delivering = true;
    StartRotor();

    auto& body = droneAnimator->Self();
    engine::Sequence(*this)
        .Append(Glide(Self(), Axis::X, 0, 2s))
        .AppendCallback([this, takesOver] {
            if (takesOver)
                HandBackControl();
        })
        .Append(Glide(Self(), Axis::Y, DROP_HEIGHT, 2s))
        .AppendCallback([this] { droneAnimator->SetTrigger("PutDown"); })
        .Append(Glide(ContainerAnimator->Self(), Axis::Y, -DROP_HEIGHT, 0.5s))
        .AppendCallback([this] {
            ContainerAnimator->SetTrigger("Shake");
            PlaySound("BoxFall");
        })
        .AppendInterval(1.05s)
        .AppendCallback([this, onOpened = std::move(onOpened)] { OpenBox(onOpened); })
        .Append(Glide(body, Axis::Y, CLIMB, 2s))
        .AppendCallback([this] {
            RestoreCamerasUnlessTaken();
            EndDelivery();
        })
        .Append(Glide(body, Axis::X, FAR_OFF, 2s))
        .OnComplete([this] { engine::Destroy(&Self()); });
}

void DronePresenter::StartRotor()
{
    SettingManager::MuteWithSoundEffects(*audioSource);
    audioSource->volume = 0;
    audioSource->Play();
    engine::EveryStep(*this, [this] {
        // Loudness follows the body's distance along x: 0 at 60 away, 0.5 at 30, 1 overhead, then
        // down again as it leaves. The root stays put on the way out, so the body is what must be
        // measured.
        audioSource->volume = (Self().Parent()->Position().x + FAR_OFF - droneAnimator->Self().Position().x) / FAR_OFF;
    });
}

void DronePresenter::HandBackControl()
{
    Hub().CharacterManager().TryChangeTouchActiveStatus(true);
    // Touch is back already, but the camera stays on the place until the player walks or the climb
    // ends.
    engine::When(
        *this, [] { return Hub().CharacterManager().IsCurrentCharacterMoving(); }, RestoreCameras);
}

void DronePresenter::OpenBox(const engine::Action& onOpened)
{
    particle->Play();
    ContainerAnimator->Self().SetActive(false);
    PlaySound("BoxOpen");
    onOpened();
    // Counted down after the callback, so IsSettling is still true while `onOpened` runs.
    --engine::Single<Deliveries>().instanceCount;
}

void DronePresenter::EndDelivery()
{
    // Called after the climb and again from OnDestroy. The flag lets it count once, and a drone
    // destroyed early is still counted off.
    if (std::exchange(delivering, false))
        --engine::Single<Deliveries>().underWay;
}
