#pragma once

#include "engine/Engine.h"
#include "sdk/Settings.h"

namespace app {

/// One run of the game: an engine with its settings, started on the splash scene.
class Game {
public:
    using FailureListener = std::function<void(const std::exception_ptr&)>;

    /// Throws a line meant for the user when the data folder cannot be used.
    Game(engine::EngineSetup setup, sdk::Settings settings, FailureListener onFailure = {});

    engine::Engine& Engine() { return engine; }

private:
    engine::Engine engine;
};

/// The assets beside the running program. Throws a line meant for the user when they are missing.
std::filesystem::path RequireAssetFolder();
/// "fernvale" in the user's XDG data folder.
std::filesystem::path DefaultDataFolder();

} // namespace app
