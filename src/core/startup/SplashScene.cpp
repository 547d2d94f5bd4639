#include "core/hub/AppStatusPresenter.h"
#include "core/kit/Kit.h"
#include "core/startup/SplashPresenter.h"
#include "engine/scene/Scene.h"

namespace {

using namespace kit;
using ZOKA::Game::SplashPresenter;

/// Above the park's interface, which comes up behind the splash, and below the dialogs of the start-up.
constexpr int SORTING_ORDER = 100;

/// Covers a screen of any shape without being distorted.
void AddPicture(ui::Rect& screen)
{
    const Vec2 stretch = screen.Size() / ui::REFERENCE_SIZE;
    const Vec2 size = ui::REFERENCE_SIZE * std::max(stretch.x, stretch.y);
    Icon(screen, "Picture", Sized(size.x, size.y), "UI/Splash");
}

void BuildSplash(engine::Object& scene)
{
    scene.AddChild("AppStatus").Add<AppStatusPresenter>();

    engine::Object& root = scene.AddChild("Splash");
    auto& presenter = root.Add<SplashPresenter>();
    presenter.splashAudioListener = root.Add<engine::AudioListener>();

    auto& screen = Screen(root, SORTING_ORDER);
    Backdrop(screen, Palette::SEA);
    AddPicture(screen);
    presenter.progressBar = ProgressBar(screen, "ProgressBar", Bottom(0, 60, 560, 44), Palette::COIN);
}

const engine::SceneTemplate SPLASH(SplashPresenter::SCENE, BuildSplash);

} // namespace
