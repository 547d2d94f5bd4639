#pragma once

#include "engine/base/Event.h"
#include "engine/base/Single.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"

#include <filesystem>

namespace engine {

class Clock;
class Display;
class HttpDevice;
class Preferences;
class SoundDevice;
class SystemDevice;
class TextDevice;

/// The engine's ways to the outside. They must outlive it. One left null gets its silent version.
struct Devices {
    Clock* clock = nullptr;
    Display* display = nullptr;
    SoundDevice* sound = nullptr;
    HttpDevice* http = nullptr;
    SystemDevice* system = nullptr;
    TextDevice* text = nullptr;
};

struct EngineSetup {
    std::filesystem::path assetFolder;
    /// Empty keeps the preferences in memory.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    Devices devices;
};

/// The folder "assets" beside the running program.
std::filesystem::path DefaultAssetFolder();

/// Owns everything: scenes, timers, tweens, tasks, preferences and every `Single`. There is one at a time, and the free
/// functions of this namespace act on it. It is also the owner for whatever should last the whole run.
class Engine : public Owner {
public:
    explicit Engine(EngineSetup setup);
    /// Stores nothing, like a process that is killed. Call `Quit` first for an orderly end.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame that lasts `elapsed`. Does nothing in the background.
    void Frame(Seconds elapsed);

    /// Tells the components, and stores what they save.
    void SetInBackground(bool value);
    bool IsInBackground() const { return inBackground; }
    /// Asks whoever runs the frames to call `Quit`.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    /// Goes to the background, tells the components of the quit, and stores what they save.
    void Quit();

    const std::filesystem::path& AssetFolder() const { return setup.assetFolder; }
    const std::filesystem::path& DataFolder() const { return setup.dataFolder; }
    /// None of them is null.
    const Devices& GetDevices() const { return setup.devices; }

    /// Every failure that escaped a callback, after it was logged.
    Event<const std::exception_ptr&> onFailure;
    /// After the components have heard of the same: true for the background, false for the foreground.
    Event<bool> onBackgroundChanged;
    /// After the components' `OnApplicationQuit`.
    Event<> onQuit;

private:
    friend Preferences& Prefs();
    friend Random& SharedRandom();

    void FixedStep();

    EngineSetup setup;
    std::unique_ptr<Preferences> preferences;
    Random random;
    detail::SingleStore singles;
    std::size_t ownSingleCount = 0;
    bool inBackground = false;
    bool quitRequested = false;
    bool hasQuit = false;
};

/// The running engine.
Engine& App();

} // namespace engine
