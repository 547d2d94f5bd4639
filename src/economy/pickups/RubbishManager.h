#pragma once

#include "core/base/SingletonMono.h"

#include <deque>

namespace KRGame {

enum class RubbishType { Normal };

/// Lets walking visitors drop litter, which pays a little when it is picked up.
class RubbishManager : public ZOKA::Utility::SingletonMono<RubbishManager> {
public:
    /// Places one piece, if the park is busy and not yet too littered.
    void Gen();
    void PlayerRecycleRubbish(engine::Object& piece);
    /// Each of the twelve in turn, and then any.
    int NextModelNumber();

private:
    // Milliseconds.
    static constexpr std::int64_t genBaseDuration = 20000;
    static constexpr std::int64_t genFastestDuration = 10000;
    /// Pieces for each open plot.
    static constexpr int rubbishCapacityFactor = 2;
    static constexpr int maxRubbishCount = 25;
    static constexpr int minCoin = 60;
    static constexpr int maxCoin = 200;

    void OnStart() override;
    engine::Object& TakePiece();

    std::int64_t latelyGenRubbishTs = 0;
    std::int64_t genDuration = 0;
    int rubbishIndex = 1;
    /// Hidden pieces.
    std::deque<engine::Ref<engine::Object>> rubbishs;
};

} // namespace KRGame

class RubbishPresenter : public engine::Component {
public:
    /// One kind so far.
    KRGame::RubbishType rubbishType = KRGame::RubbishType::Normal;

    void PlayerRecycled();

private:
    void OnStart() override;
};

class RubbishTriggerPresenter : public engine::Component {
    void OnTriggerEnter(engine::Collider& other) override;
};
