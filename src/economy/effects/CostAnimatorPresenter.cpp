/*
 * Launches a quickening stream of coins along an arc towards a target, reusing landed coins from a
 * pool. StartPlay's timer decides when to launch, PlayOnce takes a coin and animates it, and
 * PutBack returns it when it lands.
 */
#include "economy/effects/CostAnimatorPresenter.h"

#include "playscreen/player/CollectionInfoManager.h"

using namespace engine;

Timer CostAnimatorPresenter::StartPlay(Vec3 target)
{
    // With a tick every 10 ms, coins leave on ticks 0, 10 and 20, then 21, 28, 35, 42 and 49, then
    // on every third from 51.
    return Every(*this, 0s, 10ms, [this, target](Tick& tick) {
        if (LaunchesOn(tick.index))
            PlayOnce(target);
    });
}

Object& CostAnimatorPresenter::TakeCoin()
{
    if (coins.empty())
        return Instantiate(CollectionInfoManager::coinPrefab, &Self());
    Object& coin = *coins.front();
    coins.pop_front();
    return coin.SetActive(true);
}

void CostAnimatorPresenter::PutBack(Object& coin)
{
    // A burst can put more coins in the air than are worth keeping; with more than 21 already
    // idle, the landed one is destroyed.
    if (coins.size() > maxCount) {
        Destroy(&coin);
        return;
    }
    coin.SetActive(false).SetParent(&Self());
    coins.emplace_back(coin);
}

void CostAnimatorPresenter::PlayOnce(Vec3 target)
{
    Object& coin = TakeCoin();
    // Zeroed while still a child, so the coin starts at this object, then detached so that it does
    // not follow the avatar in flight.
    coin.SetLocalEulerAngles(Vec3{90, random.Next(90), random.Next(180)}).SetLocalPosition(ZERO);
    coin.SetParent(nullptr);
    coin.SetLocalScale(0);
    LocalRotateTo(coin, {0, 0, 180}, 0.6s, Turn::LocalAxisAdd).SetEase(Ease::Linear);

    const Vec3 start = coin.Position();
    // A third of the way in 0.2 s and the rest in 0.4 s keeps the horizontal speed constant, while
    // the height goes up and then down. From height 2 to a target at 0, the coin peaks at 2 + 2 /
    // 2 = 3.
    const Vec3 third = Lerp(start, target, 1.0f / 3);
    Sequence(*this)
        .Append(MoveTo(coin, Axis::Y, start.y + (start.y - target.y) / 2, 0.2s).SetEase(Ease::OutCubic))
        .Join(MoveTo(coin, Axis::X, third.x, 0.2s).SetEase(Ease::Linear))
        .Join(MoveTo(coin, Axis::Z, third.z, 0.2s).SetEase(Ease::Linear))
        .Join(ScaleTo(coin, 1, 0.2s).SetEase(Ease::OutCubic))
        .Append(MoveTo(coin, Axis::Y, target.y, 0.4s).SetEase(Ease::InCubic))
        .Join(MoveTo(coin, Axis::X, target.x, 0.4s).SetEase(Ease::Linear))
        .Join(MoveTo(coin, Axis::Z, target.z, 0.4s).SetEase(Ease::Linear))
        .OnComplete([this, landed = Ref(coin)] {
            if (landed)
                PutBack(*landed);
        });
}
