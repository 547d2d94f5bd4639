/*
 * Plays the clips that show a plot being opened or upgraded. Both methods store the completion and
 * refresh the plot, then build a clip from the resting poses of its parts and hand it to
 * PlayAnimation. A call placed at the clip's end leads to UnlockedFinished, which refreshes once
 * more and runs the stored completion.
 */
#include "core/sound/SEPlayer.h"
#include "economy/pickups/ThrowItemManager.h"
#include "engine/animation/ClipPlayer.h"
#include "park/ground/GroundItemPresenter.h"
#include "services/device/VibrateHelper.h"

namespace {

constexpr float RISE_HEIGHT = 5;
// Seconds.
constexpr float RISE_TIME = 0.3f;
// Both this and UPGRADE_TIME exceed RISE_TIME, so the parts rest for 0.2 s or 0.3 s before
// UnlockedFinished runs.
constexpr float UNLOCK_TIME = 0.5f;
constexpr float UPGRADE_TIME = 0.6f;
constexpr float EMPTY_UPGRADE_TIME = 0.2f;
/// Half way through popping up.
constexpr engine::Vec3 SQUEEZE{0.88f, 1, 1};

void DealSinglePositionYAnimation(engine::KeyedClip& clip, engine::Object& part)
{
    const engine::Vec3 rest = part.LocalPosition();
    clip.Move(part, {{0, rest - engine::UP * RISE_HEIGHT}, {RISE_TIME, rest}});
}

void DealSingleScaleAnimation(engine::KeyedClip& clip, engine::Object& part)
{
    // The squeeze multiplies the part's own scale: a part with an x scale of 2 reaches 1.76 at
    // 0.15 s and 2 at 0.3 s.
    const engine::Vec3 rest = part.LocalScale();
    clip.Scale(part, {{0, engine::ZERO}, {RISE_TIME / 2, SQUEEZE * rest}, {RISE_TIME, rest}});
}

void RaiseChildren(engine::KeyedClip& clip, const engine::Object& parent)
{
    for (engine::Object* child : parent.Children())
        DealSinglePositionYAnimation(clip, *child);
}

void PopUpActiveChildren(engine::KeyedClip& clip, const engine::Object& parent)
{
    for (engine::Object* child : parent.Children()) {
        if (child->IsActiveSelf())
            DealSingleScaleAnimation(clip, *child);
    }
}

} // namespace

void GroundItemPresenter::DealUnlockedGroundAnimation(engine::Action completion)
{
    animationCompletion = std::move(completion);
    RefreshStatus();
    unlockToLv2->SetActive(false);

    // Built after RefreshStatus, because PopUpActiveChildren picks parts by their active flags at
    // this moment.
    engine::KeyedClip groundUnlock;
    RaiseChildren(groundUnlock, Self());
    if (const engine::Object* relics = Self().Find("Surface/Relic"))
        PopUpActiveChildren(groundUnlock, *relics);
    PopUpActiveChildren(groundUnlock, *priceBoards);
    PlayAnimation(std::move(groundUnlock), UNLOCK_TIME, "AdvancedUnlock");
}

void GroundItemPresenter::DealUpgradeL2Animation(engine::Action completion)
{
    animationCompletion = std::move(completion);
    RefreshStatus();
    // The wild ground stays until the pen has come up through it.
    level1->SetActive(true);

    engine::KeyedClip upgradeL2;
    RaiseChildren(upgradeL2, *level2);
    // Without children there is nothing to raise, so the end comes after 0.2 s instead of 0.6 s.
    PlayAnimation(std::move(upgradeL2), level2->ChildCount() > 0 ? UPGRADE_TIME : EMPTY_UPGRADE_TIME, "RareUnlock");
}

void GroundItemPresenter::PlayAnimation(engine::KeyedClip clip, float endTime, std::string_view sound)
{
    isAnimating = isAnimatingForOutside = true;
    clip.Call(endTime, [this] { UnlockedFinished(); });
    // The old player goes at once, before the new one is added, so that the two never share the
    // object.
    engine::DestroyImmediate(Self().Get<engine::ClipPlayer>());
    Self().Add<engine::ClipPlayer>().Play(std::move(clip));
    KRGame::VibrateHelper::Vibrate();
    PlaySound(sound);
}

void GroundItemPresenter::UnlockedFinished()
{
    RefreshStatus();
    engine::Destroy(Self().Get<engine::ClipPlayer>());
    // The exchange empties the member before the call, so a completion runs at most once. Coral is
    // thrown only if there was one.
    if (const engine::Action completion = std::exchange(animationCompletion, {})) {
        completion();
        ThrowItemManager::Instance().TryThrowCoral(Self().Position());
    }
    isAnimating = false;
}
