/*
 * Flies a pterosaur along an endless chain of cubic curves near the avatar and lets it drop a
 * diamond when it passes close by. StartFly waits for a certain plot if need be, then TakeOff
 * starts two timers: one moves the animal each frame, the other looks after the diamond once a
 * second. A new curve is drawn when the time of the last one has run out, starting at the current
 * position and in the direction in which the last one ended. StopFly undoes all of this, and
 * StartFly calls it first so that repeated starts do not pile up timers or observers.
 */
#include "dinos/actor/PterosaurPresenter.h"

#include "core/events/NotificationCenter.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/settings/SettingManager.h"
#include "economy/pickups/ThrowItemManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ModelInstance.h"
#include "park/ground/GroundManager.h"
#include "playscreen/player/CharacterManager.h"

namespace KRGame {
namespace {

using engine::Vec3;

// Both bounds are 10, so the average speed along a path is fixed until they are set apart.
constexpr float FLY_MIN_VELOCITY = 10;
constexpr float FLY_MAX_VELOCITY = 10;
constexpr float FLY_MIN_HEIGHT = 12;
constexpr float FLY_MAX_HEIGHT = 16;
constexpr float FLY_HORIZONTAL_MIN_DISTANCE = 40;
constexpr float FLY_HORIZONTAL_MAX_DISTANCE = 60;
constexpr float USER_MIN_HORIZONTAL_DISTANCE = 20;
constexpr float USER_MAX_HORIZONTAL_DISTANCE = 25;
/// From this near the avatar, seen from above, it drops its diamond.
constexpr float distanceSquare = 100;
/// In seconds. After a longer frame it goes on from where it was.
constexpr float LONGEST_STEP = 0.5f;
constexpr int LENGTH_SEGMENTS = 10;

Vec3 AvatarPosition()
{
    return Hub().CharacterManager().CurrentCharacterObjTransform().Position();
}

// Drops the height, for distances and directions as seen from above.
Vec3 Level(Vec3 vector)
{
    return {vector.x, 0, vector.z};
}

float RandomSign()
{
    return GameHelper::random().Next(2) == 0 ? 1 : -1;
}

void DescribePterosaur(engine::AnimatorController& controller)
{
    // SetCarrying switches this flag: off shows "Fly", on shows "Carry".
    controller.Select("catch", {"Fly", "Carry"});
    controller.OneShot("growl", "Growl");
}

void BuildPterosaur(engine::Object& root)
{
    // Out over the sea, from where it comes in.
    root.SetLocalPosition({-50, FLY_MAX_HEIGHT, -30});
    engine::AddModel(root, "Models/Dinos/Pterosaur");
    auto& pterosaur = root.Add<PterosaurPresenter>();
    pterosaur.animation = root.Add<engine::Animator>(DescribePterosaur);
    // The diamond is part of the model, so the model has to be loaded first. It stays hidden until
    // CheckDiamond finds that one may be thrown.
    pterosaur.diamond = root.FindDescendant("Diamond")->SetActive(false);
    auto& cry = root.Add<engine::AudioSource>();
    cry.clip = engine::LoadAudioClip("Audio/PterosaurCry");
    cry.spatialBlend = 1;
    SettingManager::MuteWithSoundEffects(cry);
    pterosaur.audioSource = cry;
}

const engine::Template PTEROSAUR(PterosaurPresenter::ADDRESS, BuildPterosaur);

} // namespace

void PterosaurPresenter::StartFly()
{
    StopFly();
    if (Hub().groundManager().IsGroundUnlocked(GroundManager::GROUND_5_0_ID)) {
        TakeOff();
        return;
    }
    Bus().AddObserver(*this, EventName::GroundUnlocked, [this](const NotificationCenter::Args& args) {
        // The event also arrives for other plots, and those leave it waiting.
        if (args.empty() || args[0].Text() != GroundManager::GROUND_5_0_ID)
            return;
        Bus().RemoveObserver(*this, EventName::GroundUnlocked);
        TakeOff();
    });
}

void PterosaurPresenter::StopFly()
{
    Bus().RemoveObserver(*this, EventName::GroundUnlocked);
    fly.Stop();
    throwTimer.Stop();
    Self().SetActive(false);
}

void PterosaurPresenter::TakeOff()
{
    constexpr int FLYING = 2;
    Self().SetActive(true);
    animation->SetInteger("state", FLYING);
    animation->SetTrigger("alive");
    fly = engine::EveryFrame(*this, [this] { Fly(); });
    throwTimer = engine::Every(*this, 1s, [this] { CheckDiamond(); });
}

void PterosaurPresenter::Fly()
{
    if (!Self().IsActive())
        return;
    const float now = engine::GameTime();
    // The clock is moved on even when the step is too long, so one long gap skips one move and the
    // next frame is normal again. The first frame after a late start is skipped in this way.
    if (const float step = now - std::exchange(latestJudgingTs, now); step <= LONGEST_STEP)
        Advance(step);
    GrowlWhenDue(now);
}

void PterosaurPresenter::Advance(float seconds)
{
    constexpr float LOOK_AHEAD = 0.03f;
    constexpr float LAST_TURN = 0.99f;
    latestPointFlyReleaseTs -= seconds;
    // True on the first call as well, when there is no path yet, so the path is always set before
    // it is read below.
    if (latestPointFlyReleaseTs < 0 || !flyPoints) {
        GenNextFlyPath();
        latestPointFlyReleaseTs = currentPeriod;
    }
    // With a period of 8 seconds and 6 left, progress is 0.25.
    const float progress = 1 - latestPointFlyReleaseTs / currentPeriod;
    Self().SetPosition(BezierPoint(progress, *flyPoints));
    // It faces a point slightly further along the curve. In the last hundredth it keeps its
    // heading until the next path takes over.
    if (progress < LAST_TURN)
        Self().LookAt(BezierPoint(progress + LOOK_AHEAD, *flyPoints));
}

void PterosaurPresenter::GrowlWhenDue(float now)
{
    constexpr float SHORTEST_PAUSE = 20;
    constexpr float LONGEST_PAUSE = 50;
    // The interval starts at 0, so the first growl comes at once; later ones are 20 to 50 seconds
    // apart.
    if (now - latestGrowlTs < growlInterval)
        return;
    growlInterval = engine::SharedRandom().Range(SHORTEST_PAUSE, LONGEST_PAUSE);
    latestGrowlTs = now;
    animation->SetTrigger("growl");
    audioSource->Play();
}

void PterosaurPresenter::GenNextFlyPath()
{
    const Vec3 avatar = AvatarPosition();
    const Vec3 start = Self().Position();
    const float firstLeg = GameHelper::RandomFloat(FLY_HORIZONTAL_MIN_DISTANCE, FLY_HORIZONTAL_MAX_DISTANCE);
    // Leaving along the last path's final direction joins the two curves without a kink. The first
    // path has no predecessor and heads for the avatar instead. The direction is level, so this
    // control point keeps the starting height.
    const Vec3 ahead = start + latestTangent.value_or(Level(engine::Normalized(avatar - start))) * firstLeg;

    const float height = GameHelper::RandomFloat(FLY_MIN_HEIGHT, FLY_MAX_HEIGHT);
    const float distance = GameHelper::RandomFloat(USER_MIN_HORIZONTAL_DISTANCE, USER_MAX_HORIZONTAL_DISTANCE);
    const auto share = static_cast<float>(GameHelper::random().NextDouble());
    // The distance is split between the two axes: 20 with a share of 0.25 gives 5 along x and 15
    // along z, about 15.8 in a straight line. The signs are drawn separately, so any side of the
    // avatar may come up.
    const Vec3 turn{avatar.x + distance * RandomSign() * share, height,
                    avatar.z + distance * (1 - share) * RandomSign()};

    const Vec3 direction = engine::Normalized(Level(turn - ahead));
    // If both points coincide seen from above, there is no level direction, and forward stands in
    // so that the path still has an end and the next one a start.
    latestTangent = direction == engine::ZERO ? engine::FORWARD : direction;
    const float lastLeg = GameHelper::RandomFloat(USER_MIN_HORIZONTAL_DISTANCE, USER_MAX_HORIZONTAL_DISTANCE);
    flyPoints = Curve{start, ahead, turn, turn + *latestTangent * lastLeg};
    // Length over speed gives seconds: 90 units at 10 take 9. Progress runs evenly in time, not in
    // distance, so the speed varies along the curve around that average.
    currentPeriod =
        BezierLength(LENGTH_SEGMENTS, *flyPoints) / GameHelper::RandomFloat(FLY_MIN_VELOCITY, FLY_MAX_VELOCITY);
}

Vec3 PterosaurPresenter::BezierPoint(float t, const Curve& curve)
{
    const float u = 1 - t;
    // The four weights add up to 1. At 0 the result is the first point, at 1 the last, and at 0.5
    // the weights are 1/8, 3/8, 3/8 and 1/8; the middle points pull the curve without lying on it.
    return u * u * u * curve[0] + 3 * u * u * t * curve[1] + 3 * u * t * t * curve[2] + t * t * t * curve[3];
}

Vec3 PterosaurPresenter::BezierTangent(float t, const Curve& curve)
{
    const float u = 1 - t;
    return engine::Normalized(u * u * (curve[1] - curve[0]) + 2 * u * t * (curve[2] - curve[1]) +
                              t * t * (curve[3] - curve[2]));
}

float PterosaurPresenter::BezierLength(int segments, const Curve& curve)
{
    // Adds up straight chords between evenly spaced parameters, so the result is never longer than
    // the curve itself. Fewer than two segments count as no length.
    if (segments < 2)
        return 0;
    const auto corner = [&](int i) { return BezierPoint(static_cast<float>(i) / static_cast<float>(segments), curve); };
    float length = 0;
    for (int i = 1; i <= segments; ++i)
        length += glm::distance(corner(i - 1), corner(i));
    return length;
}

void PterosaurPresenter::CheckDiamond()
{
    if (!Self().IsActive())
        return;
    auto& items = ThrowItemManager::Instance();
    SetCarrying(items.IsThrowDiamondEnable());
    const Vec3 position = Self().Position();
    // The limit is a squared distance: 6 along x and 8 along z make 36 + 64 = 100, which is just
    // near enough, at whatever height. The throw is tried only within that range, and if it is
    // refused the diamond stays in view.
    if (engine::SqrLength(Level(position - AvatarPosition())) <= distanceSquare && items.TryThrowDiamond(position))
        SetCarrying(false);
}

void PterosaurPresenter::SetCarrying(bool carrying)
{
    diamond->SetActive(carrying);
    animation->SetBool("catch", carrying);
}

} // namespace KRGame
