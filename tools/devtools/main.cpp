/*
 * Opens one developer scene, either in a window or offscreen for a fixed second. Run checks which
 * options go together and picks the way; both ways build a Workbench, which starts the engine and
 * loads the scene. An export or a screenshot makes the run offscreen, and one run can do both, the
 * export first.
 */
#include "app/CommandLine.h"
#include "app/Game.h"
#include "devtools/exporter/BuildingMetaDataSavePresenter.h"
#include "engine/devices/Clock.h"
#include "engine/scene/Scene.h"
#include "platform/OffscreenDisplay.h"
#include "platform/PangoText.h"
#include "platform/Window.h"
#include "playtest/TemporaryFolder.h"

namespace {

struct Options {
    std::string scene;
    std::string dataFolder;
    std::string exportFolder;
    std::string screenshot;
};

/// An engine on one developer scene. Unless a data folder is named, what it stores is thrown away.
class Workbench {
public:
    Workbench(const Options& options, engine::Display& display)
        : app({app::RequireAssetFolder(),
               options.dataFolder.empty() ? scratch.path : std::filesystem::path(options.dataFolder),
               1,
               {.clock = &clock, .display = &display, .text = &text}})
    {
        // Comes before the scene is loaded, so that its objects find the SDK in place when they
        // are created.
        sdk::Install(sdk::LoadSettings(app::RequireAssetFolder(), {}));
        engine::LoadScene(options.scene);
    }

    engine::Engine& Engine() { return app; }

private:
    // Declared before `app` because the engine is given this folder, the clock and the text by
    // path or pointer. Members are destroyed in reverse, so all three outlast the engine.
    TemporaryFolder scratch;
    engine::SystemClock clock;
    platform::PangoText text;
    engine::Engine app;
};

void RunWithoutWindow(const Options& options)
{
    // Must outlive the workbench, whose engine holds a pointer to it.
    platform::OffscreenDisplay display(540, 960);
    Workbench bench(options, display);
    // One second of scene time whatever the rate: at 60 frames a second, 60 steps of 1/60 s.
    for (int frame = 0; frame < engine::FRAME_RATE; ++frame)
        bench.Engine().Frame(engine::Seconds(1.0 / engine::FRAME_RATE));
    // Dereferenced unchecked: Run lets an export folder through only with "layout", the scene that
    // adds this component.
    if (!options.exportFolder.empty())
        engine::FindComponent<devtools::BuildingMetaDataSavePresenter>()->SaveMetaData(options.exportFolder);
    if (!options.screenshot.empty())
        display.SavePng(options.screenshot);
}

int Run(const Options& options)
{
    // The other scenes may wake the game's managers, which would save into it.
    if (!options.dataFolder.empty() && options.scene != "archives")
        throw engine::Failure("--data-dir goes with the scene \"archives\" only");
    if (!options.exportFolder.empty() && options.scene != "layout")
        throw engine::Failure("--export goes with the scene \"layout\" only");

    if (options.exportFolder.empty() && options.screenshot.empty()) {
        platform::Window window("Fernvale: " + options.scene);
        // The temporary workbench lives until the end of this statement, so the engine lasts as
        // long as the window runs.
        window.Run(Workbench(options, window).Engine());
    } else {
        RunWithoutWindow(options);
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App program("Fernvale's developer scenes. None of them changes a player's progress.", "fernvale-devtools");
    // The parser writes into these fields by reference, so they must live until the program has
    // run.
    Options options;
    program.add_option("scene", options.scene, "The scene to open")
        ->required()
        ->check(CLI::IsMember({"archives", "layout", "dinos", "navigation", "keyboard", "blank"}));
    program.add_option("--data-dir", options.dataFolder, "archives: the data folder whose archives are listed");
    program.add_option("--export", options.exportFolder,
                       "layout: write the building tables below this folder, and end");
    program.add_option("--screenshot", options.screenshot, "Save a picture of the scene's first second, and end");
    return app::RunProgram(program, argc, argv, [&] { return Run(options); });
}
