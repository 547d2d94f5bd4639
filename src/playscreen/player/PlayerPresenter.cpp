/*
 * Plays the avatar's effects: gains that fly to a target, coins paid out, a timed progress bar and
 * the check-in animation. The collecting methods choose a template and a target, then hand over to
 * the CollectionAnimationPresenter below the avatar, while the progress bar runs on a tween kept
 * here so that it can be cancelled.
 */
#include "playscreen/player/PlayerPresenter.h"

#include "core/sound/SEPlayer.h"
#include "economy/effects/CollectionAnimationPresenter.h"
#include "economy/effects/CostAnimatorPresenter.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"

namespace {

using Items = CollectionInfoManager;

constexpr auto PROGRESS_TIME = 1s;

CollectionAnimationPresenter& FlyInFrom(engine::Object& avatar)
{
    // Looked up at each call, so the avatar must keep a child at this path with the presenter on
    // it.
    return avatar.At("ExpAnimator/CollectionAnimation").Require<CollectionAnimationPresenter>();
}

} // namespace

void PlayerPresenter::OnCreate()
{
    helicopterSeq.Kill();
    if (helicopterAnim)
        helicopterAnim->Self().SetActive(false);
    if (helicopterAudio) {
        helicopterAudio->Stop();
        helicopterAudio->Self().SetActive(false);
    }
    if (cloud)
        cloud->SetActive(false);
}

void PlayerPresenter::PlayCollectionAnimation(std::string_view item, engine::Object* target, Items::Type type,
                                              double count, engine::Action onCompleted, bool isUITarget)
{
    FlyInFrom(Self()).Play(item, target, type, count, std::move(onCompleted), isUITarget);
}

void PlayerPresenter::PlayCollectCoinAnimation(double count, engine::Action onCompleted)
{
    // CoinTarget is null while there is no HUD, and is passed on as it is.
    PlayCollectionAnimation(Items::coinPrefab, Items::Instance().CoinTarget(), Items::Type::Coin, count,
                            std::move(onCompleted));
}

void PlayerPresenter::PlayCollectDiamondAnimation(double count, engine::Action onCompleted)
{
    PlayCollectionAnimation(Items::diamondPrefab, Items::Instance().DiamondTarget(), Items::Type::Diamond, count,
                            std::move(onCompleted));
}

void PlayerPresenter::PlayCollectCoinsThenDiamonds(double coins, double diamonds, engine::Action onCompleted)
{
    FlyInFrom(Self()).PlayCoinsThenDiamonds(Items::coinPrefab, coins, diamonds, std::move(onCompleted));
}

engine::Timer PlayerPresenter::PlayCostAnimation(engine::Vec3 target)
{
    // The presenter's object is activated before it is asked to play.
    costAnimatorPresenter->Self().SetActive(true);
    return costAnimatorPresenter->StartPlay(target);
}

void PlayerPresenter::SetProgressBarShown(bool shown)
{
    progressBar->Self().Parent()->SetActive(shown);
}

void PlayerPresenter::ShowProgressBar(engine::Action callback)
{
    SetProgressBarShown(true);
    progressBar->SetFillAmount(0);
    progressBarAnim = engine::FillTo(*progressBar, 1, PROGRESS_TIME).OnComplete([this, callback = std::move(callback)] {
        // Hidden before the callback runs, so a callback that starts another bar does not have it
        // hidden again.
        SetProgressBarShown(false);
        if (callback)
            callback();
    });
}

void PlayerPresenter::ForceHideProgressBar()
{
    // Killed first, so that the fill does not go on behind the hidden bar.
    progressBarAnim.Kill();
    SetProgressBarShown(false);
}

void PlayerPresenter::StartCheckIn()
{
    // Without an animator the sound is left out as well.
    if (!animator)
        return;
    PlaySound("PlayerCheckIn");
    animator->SetTrigger("CheckIn");
}

void PlayerPresenter::StopCheckIn()
{
    if (animator)
        animator->SetTrigger("CheckInFinish");
}
