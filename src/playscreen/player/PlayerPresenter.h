#pragma once

#include "engine/time/Timer.h"
#include "engine/tween/Tween.h"
#include "playscreen/player/CollectionInfoManager.h"

class CostAnimatorPresenter;
namespace engine {
class Animator;
class AudioSource;
} // namespace engine
namespace engine::ui {
class Image;
}

/// Shows on the avatar what the player gains and pays, and that it is serving a visitor.
class PlayerPresenter : public engine::Component {
public:
    engine::Ref<CostAnimatorPresenter> costAnimatorPresenter;
    /// Its parent is shown and hidden.
    engine::Ref<engine::ui::Image> progressBar;
    engine::Ref<engine::ui::Image> progressBarIcon;
    engine::Ref<engine::Animator> animator;
    /// An arrival by helicopter, which the avatar never makes: it is put away at creation. The animator may be absent.
    engine::Ref<engine::Animator> helicopterAnim;
    engine::Ref<engine::AudioSource> helicopterAudio;
    engine::Ref<engine::Object> cloud;

    /// Flies instances of the template `item` to a target, on the HUD or in the world.
    void PlayCollectionAnimation(std::string_view item, engine::Object* target, CollectionInfoManager::Type type,
                                 double count, engine::Action onCompleted = {}, bool isUITarget = true);
    void PlayCollectCoinAnimation(double count, engine::Action onCompleted = {});
    void PlayCollectDiamondAnimation(double count, engine::Action onCompleted = {});
    /// The diamonds fly once the coins have landed.
    void PlayCollectCoinsThenDiamonds(double coins, double diamonds, engine::Action onCompleted = {});
    /// Streams coins into a point of the world until the handle is stopped.
    engine::Timer PlayCostAnimation(engine::Vec3 target);

    /// Fills the bar over the avatar's head in a second, hides it and calls back.
    void ShowProgressBar(engine::Action callback);
    /// The callback is dropped.
    void ForceHideProgressBar();
    void StartCheckIn();
    void StopCheckIn();

private:
    void OnCreate() override;
    void SetProgressBarShown(bool shown);

    engine::Tween progressBarAnim;
    engine::Tween helicopterSeq;
};
