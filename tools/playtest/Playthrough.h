#pragma once

#include "app/Game.h"
#include "engine/devices/Clock.h"
#include "engine/devices/SystemDevice.h"
#include "platform/OffscreenDisplay.h"
#include "platform/PangoText.h"
#include "playtest/TemporaryFolder.h"

#include <optional>

namespace playtest {

/// Something that the playthrough expected of the game did not happen.
class Broken : public engine::Failure {
public:
    using Failure::Failure;
};

struct PlayOptions {
    std::uint64_t seed = 1;
    /// Empty is a new folder that is removed afterwards.
    std::filesystem::path dataFolder;
    std::filesystem::path settingsFile;
    std::string language = "en-US";
    int width = 540;
    int height = 960;
    /// As a window does, rather than only for a picture.
    bool drawsEveryFrame = false;
};

/// The real game on a virtual clock, over any number of restarts. It draws only when asked for a picture, unless told
/// to draw every frame.
class Playthrough {
public:
    static constexpr engine::Seconds FRAME{1.0 / engine::FRAME_RATE};

    explicit Playthrough(PlayOptions options = {});

    /// Sets the clock to the morning after the latest time that the save in the data folder holds, as for a player
    /// who comes back to the park the next day: it books the time away and begins a new day. Without a save the clock
    /// keeps its first date. Comes before the first start.
    void ComeBackToTheSave();
    /// Starts the program, and leaves it on the splash.
    void Launch();
    /// Starts the program, and runs it until the splash has gone and the park has settled.
    void Start();
    /// As closing the window does.
    void Quit();
    /// As a crash does: only what was stored survives.
    void Kill();
    void Restart(engine::Seconds away = 1s);
    bool IsRunning() const { return game.has_value(); }

    void Frame() { Frame(FRAME); }
    /// A frame that takes that long, as on a slow or a fast machine.
    void Frame(engine::Seconds length);
    void Wait(engine::Seconds duration);
    /// Runs frames until `condition` holds. False when it still does not after `limit`.
    bool WaitUntil(const std::function<bool()>& condition, engine::Seconds limit = 10s);
    void SpendInBackground(engine::Seconds duration);
    /// Game time over all runs.
    engine::Seconds Played() const { return played; }

    void Screenshot(const std::filesystem::path& file) { display.SavePng(file); }
    /// The failures that the engine has caught since the last call.
    std::vector<std::string> TakeFailures() { return std::exchange(failures, {}); }
    /// Throws `Broken` with the first of them, if there are any.
    void RequireNoFailures();
    const std::filesystem::path& DataFolder() const { return options.dataFolder; }

    engine::VirtualClock clock;
    engine::SystemDevice system;
    platform::OffscreenDisplay display;
    /// Comes after every frame.
    engine::Event<> onFrame;

private:
    PlayOptions options;
    std::optional<TemporaryFolder> temporaryFolder;
    platform::PangoText text;
    std::vector<std::string> failures;
    engine::Seconds played{};
    std::uint64_t launches = 0;
    std::optional<app::Game> game;
};

} // namespace playtest
