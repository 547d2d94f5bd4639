/*
 * Reads the command line, sets up the desktop devices and runs the game in its window until that
 * returns. Failures thrown on the way end in RunProgram, which prints them.
 */
#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Log.h"
#include "engine/devices/Clock.h"
#include "platform/CurlHttp.h"
#include "platform/DesktopSystem.h"
#include "platform/MixerSound.h"
#include "platform/PangoText.h"
#include "platform/Window.h"

#include <random>

namespace {

int Play(std::filesystem::path dataFolder, const std::filesystem::path& settingsFile)
{
    const auto assetFolder = app::RequireAssetFolder();
    const sdk::Settings settings = sdk::LoadSettings(assetFolder, settingsFile);
    // Empty when --data-dir was not given.
    if (dataFolder.empty())
        dataFolder = app::DefaultDataFolder();

    // The game is handed pointers to these devices, so they are declared before it and destroyed
    // after it.
    platform::Window window(settings.productName);
    platform::DesktopSystem system;
    platform::MixerSound sound;
    platform::PangoText text;
    platform::CurlHttp http;
    engine::SystemClock clock;
    window.Describe(system.facts);

    const engine::Devices devices{
        .clock = &clock, .display = &window, .sound = &sound, .http = &http, .system = &system, .text = &text};
    std::random_device entropy;
    // Two 32-bit draws fill the upper and lower halves of the seed.
    const std::uint64_t seed = std::uint64_t{entropy()} << 32 | entropy();
    app::Game game({assetFolder, dataFolder, seed, devices}, settings);

    engine::LogToFile(dataFolder / "fernvale.log");
    if (const auto icon = engine::LoadSprite("UI/WindowIcon"))
        window.SetIcon(*icon);
    window.Run(game.Engine());
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App program("Fernvale, a dinosaur park. Drag with the mouse to walk.", "fernvale");
    std::string dataFolder;
    std::string settingsFile;
    program.add_option("--data-dir", dataFolder, "Where progress is saved (default: ~/.local/share/fernvale)");
    program.add_option("--settings", settingsFile, "A JSON file whose members override those of assets/settings.json");
    // Captured by reference because parsing fills both strings only after this lambda is made;
    // copies would still be empty.
    return app::RunProgram(program, argc, argv, [&] { return Play(dataFolder, settingsFile); });
}
