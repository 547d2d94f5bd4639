/*
 * Declares the presenter that ties a senior tourist's visit by helicopter to a countdown and two
 * flights. The next tourist, its status, the timer and both tweens are members, so the private
 * steps share them from one call to the next, while the trigger overrides give the base class its
 * answers for this place.
 */
#pragma once

#include "engine/time/Timer.h"
#include "engine/tween/Tween.h"
#include "park/revenue/BaseConsFunctionPresenter.h"
#include "visitors/places/ApronBillboardPresenter.h"
#include "visitors/places/LandingFieldManager.h"

namespace engine {
class Animator;
class AudioSource;
} // namespace engine

namespace ZOKA::Game::PlayRoom {

/// The helipad: counts down, flies the helicopter, and lets the senior tourist out.
class LandingFieldPresenter : public BaseConsFunctionPresenter {
public:
    enum class SeniorTouristStatus { Preparing, Landing, PreparingInterval, Unknown };
    using Tourist = ::KRGame::LandingFieldManager::Tourist;

    /// Milliseconds that the landing takes, and the take-off.
    static constexpr std::int64_t ANIMATION_BEFORE_OR_AFTER_INTERVAL = 8000;
    static constexpr engine::Vec3 seniorTouristStartPosition{39.92f, 3, 33.72f};

    engine::Ref<ApronBillboardPresenter> billboardPresenter;
    /// Taken from the model's `LandingFieldObjPresenter` at the start.
    engine::Ref<engine::Object> helicopter;
    engine::Ref<engine::Animator> helicopterAnimator;
    engine::Ref<engine::AudioSource> helicopterAudioSource;

    // Static, so the answer cannot rest on the presenter's own countdown or on
    // currentSeniorTouristStatus.
    static SeniorTouristStatus JudgeLandingSeniorTouristStatus(const Tourist& tourist);

    void OnInfoTriggerEntered() override;
    void OnInfoTriggerExited() override;
    void OnInteractionTriggerEntered() override;
    void OnInteractionTriggerExited() override;
    bool ShowsRingDialog() const override;

private:
    void OnStart() override;
    void Poll();
    // Takes a copy, so the caller's tourist may change or go away afterwards.
    void Track(Tourist tourist);
    void DrawNext();
    void CreateSeniorTourist();
    void Landing();
    void TakeOff();
    engine::Tween& BeginFlight(engine::Tween& flight, engine::Vec2 from, std::string_view trigger);
    void ReFreshCountDown();
    void ShowCountDown(std::string_view text, bool urgent = false);

    engine::Timer countDown;
    /// Milliseconds.
    std::int64_t countdownTime = 0;
    Tourist nextSeniorTourist;
    // Unknown until a status is set, so that no real phase is taken for granted at the start.
    SeniorTouristStatus currentSeniorTouristStatus = SeniorTouristStatus::Unknown;
    engine::Tween takeOff;
    engine::Tween landing;
};

} // namespace ZOKA::Game::PlayRoom
