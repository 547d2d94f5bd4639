#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/time/Task.h"
#include "engine/ui/Slider.h"

namespace ZOKA::Game {

/// Runs the start-up: it brings up the online services, loads the park, and then unloads its own scene.
class SplashPresenter : public engine::Component {
public:
    static constexpr std::string_view SCENE = "SplashScene";

    engine::Ref<engine::ui::Slider> progressBar;
    engine::Ref<engine::AudioListener> splashAudioListener;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    engine::Task<> StartGame();
    engine::Task<> TryShowMainListAsync();
    engine::Task<> LoadPlayRoom();
    engine::Task<> DelayToDestroySplashScene();
    void ShowRetryPanel(const std::exception_ptr& failure, bool isNetworkError);
    void FillProgressBar();

    bool parkSceneStartFinished = false;
};

} // namespace ZOKA::Game
