#pragma once

#include "engine/math/Random.h"
#include "engine/ui/Ui.h"
#include "playscreen/player/CollectionInfoManager.h"

/// Lets what was collected pop out of its object, bounce, and fly into a counter of the HUD.
class CollectionAnimationPresenter : public engine::Component {
public:
    using Type = CollectionInfoManager::Type;

    static constexpr engine::Seconds COUNT_TIP_ANIM_DURATION = 0.15s;
    static constexpr engine::Seconds COUNT_TIP_STAY_DURATION = 0.5s;
    static constexpr engine::Seconds COUNT_TIP_FADE_OUT_DURATION = 0.1s;

    engine::Seconds flySpeed = 0.2s;
    engine::Seconds stayDuration = 0.35s;
    /// Items released in each physics step.
    int emitSpeed = 1;

    /// For a template: a child named "CollectionAnimation" that has one, with its "+N" tip.
    static CollectionAnimationPresenter& Build(engine::Object& parent, engine::Vec3 localPosition = engine::ZERO);
    /// How many items stand for an amount.
    static int ItemCount(Type type, double count);

    /// `item` is a template's address. `onCompleted` runs when the last one has arrived, and never without a target.
    void Play(std::string_view item, engine::Object* target, Type kind, double count, engine::Action onCompleted = {},
              bool targetIsUI = true);
    /// Coins to their counter and, once they have landed and `onCoinsLanded` has run, diamonds to theirs.
    void PlayCoinsThenDiamonds(std::string_view coinItem, double coins, double diamonds,
                               engine::Action onCompleted = {}, engine::Action onCoinsLanded = {});

private:
    struct Flight {
        std::string item;
        engine::Ref<engine::Object> target;
        engine::Vec3 start;
        bool targetIsUI;
    };

    void PlayOnce(const Flight& flight, double tipAmount, engine::Action callback);
    void FlyIn(engine::Object& item, const Flight& flight, engine::Action onArrived);
    void ShowCountTip(double amount);

    engine::Ref<engine::Object> countTipGO;
    engine::Ref<engine::ui::Text> countTipText;
    engine::Ref<engine::ui::Image> countTipIcon;
    engine::Tween tip;

    // Of the latest flight.
    Type type = Type::Custom;
    double tempExpCount = 0;
    int tempExpFixedCount = 0;

    engine::Random random;
    // Unix milliseconds of the last pop, and of the last arrival.
    std::int64_t lastSoundTime1 = -1;
    std::int64_t lastSoundTime2 = -1;
};
