/*
 * Assembles the player avatar: BuildAvatar gives a root object its collider, rigid body and
 * presenters, then hangs the walking body, effects, progress bar and helicopter below it. The
 * helpers before it supply the animation graph, the particle settings and the child objects.
 * Physics acts on the root while the body child carries the figure and the animator, so the body
 * is handed references to the root's rigid body and capsule. Those two components must therefore
 * be on the root before AddWalkingBody runs.
 */
#include "core/Tags.h"
#include "core/kit/Kit.h"
#include "dinos/riding/DinoMountPresenter.h"
#include "economy/effects/CollectionAnimationPresenter.h"
#include "economy/effects/CostAnimatorPresenter.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/ParticleSystem.h"
#include "park/constructions/UnlockConstructionPresenter.h"
#include "park/ground/GroundZonePresenters.h"
#include "park/revenue/ConsFunctionDisplayPresenter.h"
#include "playscreen/player/DinoLookAhead.h"
#include "playscreen/player/NormalCharacterController.h"
#include "playscreen/player/PlayerPresenter.h"
#include "playscreen/player/TouchController.h"
#include "playscreen/player/ZoneChooser.h"
#include "playscreen/skins/SkinPresenter.h"
#include "progression/navigation/ArrowGuiderPresenter.h"

namespace {

using engine::Color;
using engine::Object;
using engine::ParticleSettings;
using engine::UP;
using KRGame::NormalCharacterController;

constexpr float FEET_HEIGHT = NormalCharacterController::FEET_HEIGHT;
constexpr float RADIUS = NormalCharacterController::CAPSULE_RADIUS;
constexpr float HEIGHT = NormalCharacterController::CAPSULE_HEIGHT;

// The parameter and state names are a contract with the code that drives the animator: "Forward",
// for one, is the value that CharacterBody::AnimateWalking writes, and it slides the grounded pose
// from idle at 0 through walk at 0.5 to run at 1.
void DescribeAvatar(engine::AnimatorController& controller)
{
    controller.Blend("Grounded", "Forward", {{0, "Idle"}, {0.5f, "Walk"}, {1, "Run"}});
    for (const auto loop : {"Airborne", "Riding", "TouchDino", "CheckIn", "ShowOffRelics", "Happy", "Sad"})
        controller.Loop(loop);
    controller.OneShot("FeedDino", "FeedDino");
    auto& dig = controller.OneShot("DigRelics", "DigRelics");
    constexpr float DIG_SECONDS = 3.3f;
    // The times are seconds into the dig, and dividing by its length turns them into fractions of
    // it: 0.5 s becomes about 0.15 and 2.9 s about 0.88. A clip of another length needs
    // DIG_SECONDS changed too, or the clods fly out of step with the shovel.
    for (const float bite : {0.5f, 1.3f, 2.1f, 2.9f})
        dig.Event(bite / DIG_SECONDS, "PlayShoveParticle");

    controller.FromAny("TouchDino").On("TouchDino");
    controller.FromAny("CheckIn").On("CheckIn");
    controller.FromAny("Grounded").On("BackToNormal");
    controller.FromAny("Grounded").On("CheckInFinish");
    controller.From({"Grounded", "Airborne"}, "Riding").If("IsRiding");
    // Riding is left only toward Grounded. If the avatar is in the air at that moment, the
    // Grounded to Airborne transition below takes over from there.
    controller.From({"Riding"}, "Grounded").IfNot("IsRiding");
    // Two transitions make an either-or: leaving the ground or being "OnAcross" is enough to go
    // airborne. The way back chains both conditions, so the state cannot flip to and fro while
    // "OnAcross" holds with ground underfoot.
    controller.From({"Grounded"}, "Airborne").IfNot("OnGround");
    controller.From({"Grounded"}, "Airborne").If("OnAcross");
    controller.From({"Airborne"}, "Grounded").If("OnGround").IfNot("OnAcross");
}

ParticleSettings Clods()
{
    // With playOnEnable off, nothing flies when the avatar appears; the burst of ten waits until
    // the effect is played.
    return {.sprite = engine::LoadSprite("Effects/Chip"),
            .playOnEnable = false,
            .burst = 10,
            .cone = 40,
            .speed = {4, 7},
            .gravity = 18,
            .lifetime = 0.7f,
            .size = {0.35f, 0.65f},
            .spin = {-300, 300},
            .colors = {Color::Hex(0xA98467), Color::Hex(0x7A5A40)}};
}

ParticleSettings Leaves()
{
    // World space leaves the leaves that are already out where they are when the avatar turns or
    // walks on, instead of dragging them along.
    return {.sprite = engine::LoadSprite("Effects/Leaf"),
            .loop = true,
            .space = engine::Space::World,
            .speed = {1, 2},
            .gravity = 3,
            .size = {0.4f, 0.6f},
            .spin = {-200, 200},
            .colors = {Color::Hex(0x7CC950)}};
}

ParticleSettings Smoke()
{
    return {.sprite = engine::LoadSprite("Effects/Puff"),
            .playOnEnable = false,
            .burst = 18,
            .area = {0.6f, 1.2f, 0.6f},
            .speed = {2, 5},
            .drag = 4,
            .lifetime = {0.5f, 0.8f},
            .size = {1.6f, 2.4f},
            .endScale = 1.5f,
            .angle = {0, 360}};
}

engine::ParticleSystem& AddEffect(Object& parent, std::string_view name, engine::Vec3 position,
                                  ParticleSettings settings)
{
    return parent.AddChild(name, position).SetLayer(Layers::Effect).Add<engine::ParticleSystem>(std::move(settings));
}

DinoMountPresenter& AddMount(const NormalCharacterController& body)
{
    // The character container, the animator and the smoke are copied from the body here, so they
    // must be set before this call. AddWalkingBody therefore calls it after creating all three.
    auto& mount = body.Self().Add<DinoMountPresenter>();
    mount.dinoMountContainer = body.Self().AddChild("DinoMountContainer");
    mount.characterContainer = body.characterContainer;
    mount.characterAnimator = body.animator;
    mount.disappear = body.cosplayParticle;
    return mount;
}

NormalCharacterController& AddWalkingBody(Object& root)
{
    // The body's origin lies at the feet, 0.22 above the root, so the offsets of its children
    // count from the feet and those of the root's children do not.
    Object& object = root.AddChild("NormalCharacter", UP * FEET_HEIGHT);
    auto& body = object.Add<NormalCharacterController>();
    body.actorRigidbody = root.Require<engine::RigidBody>();
    body.capsule = root.Require<engine::CapsuleCollider>();
    body.characterContainer = object.AddChild("CharacterContainer");
    body.figure = body.characterContainer->AddChild("Model");
    // The figure has to be in place before the shovel and the fodder are looked up below, because
    // the search goes through the body's descendants.
    AddAvatarFigure(object, *body.figure);
    // Nothing in the park may hide the keeper: where a sign, a tree or a post stands before him, he shows through it.
    engine::KeepInSight(*body.figure);
    // Signs over the park must not hide him either. They keep off his body rather than his root, which stays on a
    // check-in ring while he serves behind the counter.
    constexpr float HALF_WIDTH = NormalCharacterController::FIGURE_HALF_WIDTH;
    // The box is in the body's space, so the feet height is taken off the top again: it reaches
    // from 0 to 2.8 + 0.3 = 3.1 and is 1.4 wide.
    object.Add<engine::ui::KeepOut>(engine::Bounds{
        {-HALF_WIDTH, 0, -HALF_WIDTH}, {HALF_WIDTH, NormalCharacterController::FIGURE_TOP - FEET_HEIGHT, HALF_WIDTH}});
    body.animator = object.Add<engine::Animator>(DescribeAvatar);
    body.shovel = object.FindDescendant("Shovel");
    body.fodder = object.FindDescendant("Fodder");
    body.shoveParticle = AddEffect(object, "DigParticle", {0.6f, 0.2f, 1.2f}, Clods());
    // Hung beside the fodder rather than under it, the leaves move with the same parent but do not
    // depend on the fodder object being active.
    body.feedParticle = AddEffect(*body.fodder->Parent(), "FeedParticle", engine::ZERO, Leaves());
    // This one belongs to the root, 1.4 up, so it is no descendant of the walking body and can
    // play while that body is switched off for a costume. AddMount reuses the same system as the
    // mount's disappearing effect.
    body.cosplayParticle = AddEffect(root, "CosplayParticle", UP * (HEIGHT / 2), Smoke());
    body.dinoMountPresenter = AddMount(body);
    body.balanceCarAnimator =
        object.AddChild("BalanceCar").SetActive(false).Add<engine::Animator>([](engine::AnimatorController& car) {
            car.Loop("Idle");
        });

    object.AddChild("Shadow").Add<engine::BlobShadow>(2.2f);
    object.Add<KRGame::TouchController>();
    object.Add<KRGame::DinoLookAhead>();
    return body;
}

void AddProgressBar(PlayerPresenter& presenter)
{
    using namespace kit;
    // It rides on the avatar's head, so signs keep clear of it as they do of the avatar.
    auto& face = WorldCanvas(presenter, "ProgressBar", UP * (HEIGHT + 1), {60, 60});
    Pin(face);
    face.Self().Add<engine::ui::KeepOut>();
    Capsule(face, "Disc", Fill(), Palette::CARD);
    presenter.progressBar = Ring(face, "Fill", Fill(3), Palette::CONFIRM);
    presenter.progressBarIcon = Icon(face, "Icon", Fill(14), "Ticket");
    // Hidden until it is needed. The keep-out area sits on the same object, so the two are
    // switched together.
    face.Self().SetActive(false);
}

void BuildAvatar(Object& root)
{
    root.SetTag(Tags::Player).SetLayer(Layers::Player);
    // The centre is at 0.22 + 1.4 = 1.62, which puts the capsule's bottom at the feet and its top
    // at 3.02.
    root.Add<engine::CapsuleCollider>(RADIUS, HEIGHT, UP * (FEET_HEIGHT + HEIGHT / 2));
    // Steered by a finger, the keeper walks on past posts and along walls rather than pressing against them.
    root.Add<engine::RigidBody>().walksRound = true;
    // A mark takes him wherever his figure is seen over it.
    root.Add<KRGame::ZoneChooser>();

    auto& presenter = root.Add<PlayerPresenter>();
    // The presenter and the walking body share one animator, so a parameter set through either
    // acts on the same state graph.
    presenter.animator = AddWalkingBody(root).animator;
    // Beside the body and toward the camera, or coins paid into the zone underfoot would be hidden.
    presenter.costAnimatorPresenter = root.AddChild("CostAnimator", {1.2f, HEIGHT, -2}).Add<CostAnimatorPresenter>();
    CollectionAnimationPresenter::Build(root.AddChild("ExpAnimator", UP * HEIGHT));
    AddProgressBar(presenter);
    Object& helicopter = root.AddChild("Helicopter");
    presenter.helicopterAudio = helicopter.Add<engine::AudioSource>();
    presenter.cloud = helicopter.AddChild("Cloud");
    // Created as a child of the root, so the guide follows the avatar and goes away with it.
    engine::Instantiate(ArrowGuiderPresenter::ADDRESS, &root);

    root.Add<UnLockGroundPresenter>();
    root.Add<UnlockGroundLv2Presenter>();
    root.Add<PreviewGroundLv2Presenter>();
    root.Add<ZOKA::KRGame::PlayRoom::UnlockConstructionPresenter>();
    root.Add<ZOKA::KRGame::PlayRoom::ConsFunctionDisplayPresenter>();
}

const engine::Template AVATAR("Prefabs/Player/Avatar", BuildAvatar);

} // namespace
