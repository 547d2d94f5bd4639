#pragma once

#include "engine/math/Random.h"

#include <deque>

/// Streams coins from the avatar into what is being paid for, the faster the longer it takes.
class CostAnimatorPresenter : public engine::Component {
public:
    /// Whether that tick of a payment, a hundredth of a second, launches a coin.
    static bool LaunchesOn(std::int64_t tick) { return tick % (tick <= 20 ? 10 : tick <= 50 ? 7 : 3) == 0; }

    /// Stopping the timer lets the coins in the air finish.
    engine::Timer StartPlay(engine::Vec3 target);

private:
    static constexpr std::size_t maxCount = 21;

    void PlayOnce(engine::Vec3 target);
    engine::Object& TakeCoin();
    void PutBack(engine::Object& coin);

    /// Idle ones.
    std::deque<engine::Ref<engine::Object>> coins;
    engine::Random random;
};
