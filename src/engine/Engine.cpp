/*
 * Drives the engine: the constructor fills in missing devices and creates the core singles, Frame
 * advances everything in a fixed order, and the destructor takes it all down. The free functions
 * reach the one running engine through a pointer that is set early in construction and cleared
 * last. Going to the background and quitting both end by committing the preferences; the
 * destructor makes no such call.
 */
#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/devices/Clock.h"
#include "engine/devices/Display.h"
#include "engine/devices/HttpDevice.h"
#include "engine/devices/SoundDevice.h"
#include "engine/devices/SystemDevice.h"
#include "engine/devices/TextDevice.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/time/FrameClock.h"
#include "engine/time/TaskScheduler.h"
#include "engine/time/TimerScheduler.h"
#include "engine/tween/TweenState.h"
#include "engine/ui/FloatingSign.h"
#include "engine/ui/Touching.h"

namespace engine {
namespace {

Engine* running = nullptr;

template <class Silent, class Device>
void DefaultTo(Device*& device)
{
    if (!device)
        device = &Single<Silent>();
}

} // namespace

std::filesystem::path DefaultAssetFolder()
{
    // Follows Linux's link to the running program, so the working directory does not matter.
    // Throws where the link can't be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

Engine::Engine(EngineSetup engineSetup) : setup(std::move(engineSetup)), random(setup.seed)
{
    preferences = std::make_unique<Preferences>(setup.dataFolder);
    // App throws until this is set, so it comes before the singles, whose constructors may call
    // it.
    running = this;
    DefaultTo<VirtualClock>(setup.devices.clock);
    DefaultTo<Display>(setup.devices.display);
    DefaultTo<SoundDevice>(setup.devices.sound);
    DefaultTo<HttpDevice>(setup.devices.http);
    DefaultTo<SystemDevice>(setup.devices.system);
    DefaultTo<TextDevice>(setup.devices.text);

    // Made first, so that they outlive everything that uses them.
    Single<FrameClock>();
    Single<TimerScheduler>();
    Single<TaskScheduler>();
    Single<TweenPlayer>();
    Single<World>();
    GetInput().keepsForInterface = ui::KeepsFingerAt;
    // Marks where the engine's own singles end, so that the destructor can destroy the later ones
    // first.
    ownSingleCount = singles.Count();
}

Engine::~Engine()
{
    Single<World>().DestroyAllScenes();
    setup.devices.http->CancelAll();
    Single<TaskScheduler>().Clear();
    Single<TimerScheduler>().Clear();
    Single<TweenPlayer>().Clear();
    singles.DestroyDownTo(ownSingleCount);
    // Clears whatever entered a scene while the later singles were destroyed. World is one of the
    // engine's own, so it still exists here.
    Single<World>().DestroyAllScenes();
    singles.DestroyDownTo(0);
    running = nullptr;
}

void Engine::Frame(Seconds elapsed)
{
    // Time in the background is dropped, not caught up later, because the clock never gets this
    // `elapsed`.
    if (inBackground)
        return;
    auto& clock = Single<FrameClock>();
    auto& world = Single<World>();
    auto& timers = Single<TimerScheduler>();
    clock.BeginFrame(elapsed);

    world.AdvanceSceneLoads();
    world.StartComponents();

    GetInput().BeginFrame();
    ui::RouteTouches();

    Guarded([&] { setup.devices.http->Poll(); });
    timers.FireDue();
    timers.Fire(TimerScheduler::Frame);
    Single<TaskScheduler>().Poll();

    // A frame may hold no step or several, so step code can't count on one per frame.
    while (clock.TakeStep())
        FixedStep();

    NavAgent::ServeSearches();
    world.UpdateComponents();

    // Runs between the two component updates: parameters set in an update count in this frame, and
    // late updates see the new states.
    Animator::UpdateAll();
    ClipPlayer::UpdateAll();
    Single<TweenPlayer>().Advance(clock.delta);

    world.LateUpdateComponents();
    timers.Fire(TimerScheduler::LateFrame);

    world.FinishDestruction();
    ui::UpdateCanvases();
    ui::PlaceSigns();

    Single<AudioSystem>().Mix();
    Guarded([&] { setup.devices.display->Draw(); });
    preferences->Commit();
}

void Engine::FixedStep()
{
    Single<World>().StepComponents();
    Single<TimerScheduler>().Fire(TimerScheduler::Step);
    Animator::SendMoves();
    RigidBody::StepAll();
}

void Engine::SetInBackground(bool value)
{
    if (std::exchange(inBackground, value) == value)
        return;
    Single<World>().ForEachActiveObject([value](Object& object) { Hooks::ApplicationPause(object, value); });
    Guarded([&] { onBackgroundChanged(value); });
    setup.devices.sound->SetPaused(value);
    // Comes after the callbacks, so that what they stored is part of this commit.
    preferences->Commit();
}

void Engine::Quit()
{
    // Set before any callback runs, so a handler that calls Quit again returns at once.
    if (std::exchange(hasQuit, true))
        return;
    SetInBackground(true);
    Single<World>().ForEachActiveObject(Hooks::ApplicationQuit);
    Guarded([&] { onQuit(); });
    preferences->Commit();
}

// Prefs, SharedRandom and ScreenSize come through here, so they throw as well when no engine runs.
Engine& App()
{
    if (!running)
        throw std::logic_error("no engine is running");
    return *running;
}

Preferences& Prefs()
{
    return *App().preferences;
}

Random& SharedRandom()
{
    return App().random;
}

Vec2 ScreenSize()
{
    return App().GetDevices().display->Size();
}

} // namespace engine
