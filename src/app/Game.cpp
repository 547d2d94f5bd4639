/*
 * Starts the game on its engine and finds the folders it reads from and saves to.
 */
#include "app/Game.h"

#include "engine/scene/Scene.h"

namespace app {

Game::Game(engine::EngineSetup setup, sdk::Settings settings, FailureListener onFailure) : engine(std::move(setup))
{
    // Added before the splash scene is loaded, so the listener is in place from the first scene
    // on.
    if (onFailure)
        engine.onFailure.Add(engine, std::move(onFailure));
    sdk::Install(std::move(settings));
    engine::LoadScene("SplashScene");
}

std::filesystem::path RequireAssetFolder()
{
    auto folder = engine::DefaultAssetFolder();
    if (!std::filesystem::is_directory(folder))
        throw engine::Failure("the asset folder " + folder.string() + " is missing");
    return folder;
}

std::filesystem::path DefaultDataFolder()
{
    // The XDG standard has relative paths ignored. The test also turns down an empty value.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "fernvale";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/fernvale";
    throw engine::Failure("there is no home folder to save in; name one with --data-dir");
}

} // namespace app
