/*
 * Reads the command line and runs one of five commands: a script, the tutorial, a campaign, random
 * play or the gallery. The options are locals of main that the parser fills through references,
 * and the callback of the chosen command reads them once they are filled. Four of the commands
 * share one frame, which starts the game, runs the command, and quits or takes a picture of the
 * failure. The gallery gets the options themselves instead.
 */
#include "app/CommandLine.h"
#include "playtest/Script.h"
#include "playtest/gallery/Exhibit.h"
#include "playtest/player/Campaign.h"
#include "playtest/player/Monkey.h"
#include "playtest/player/Tutorial.h"

#include <fstream>
#include <iostream>

namespace {

using playtest::Playthrough;

// The parser keeps references to the members of the options, so that object has to outlive the
// parsing.
void AddCommonOptions(CLI::App& program, playtest::PlayOptions& options)
{
    program.add_option("--seed", options.seed, "The same seed and the same touches play the same game");
    program.add_option(
        "--data-dir", options.dataFolder,
        "Where progress is saved (default: a folder that is removed afterwards); a playthrough on a save starts the "
        "morning after it");
    program.add_option("--settings", options.settingsFile, "Overrides members of assets/settings.json");
    program.add_option("--lang", options.language, "The system's language, such as de or zh-TW");
    program.add_option("--width", options.width, "Of the screen, in pixels")->check(CLI::Range(100, 4096));
    program.add_option("--height", options.height, "Of the screen, in pixels")->check(CLI::Range(100, 4096));
    program.add_flag("--draw", options.drawsEveryFrame, "Draws every frame, as the window does");
}

void Play(const playtest::PlayOptions& options, const std::string& failurePicture,
          const std::function<void(Playthrough&)>& command)
{
    Playthrough play(options);
    play.ComeBackToTheSave();
    play.Start();
    try {
        command(play);
    } catch (const std::exception&) {
        // A picture needs a game that still runs, as the failure may have come after it stopped.
        // The exception is thrown on in either case, so that the run still ends as failed.
        if (!failurePicture.empty() && play.IsRunning())
            play.Screenshot(failurePicture);
        throw;
    }
    // Quitting comes before the check, so that failures during the shutdown count too.
    play.Quit();
    play.RequireNoFailures();
}

void PlayScript(Playthrough& play, const std::string& file)
{
    std::ifstream lines(file);
    // For "-" the stream fails to open, or opens a file of that name; neither matters, as the
    // standard input is read instead.
    if (file != "-" && !lines)
        throw playtest::Broken("cannot read " + file);
    playtest::RunScript(play, file == "-" ? std::cin : lines);
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App program("Plays Fernvale on a virtual clock, by touches alone.", "fernvale-playtest");
    // Exactly one command is required. The fallthrough lets common options follow the command's
    // name, as in "monkey --seed 7".
    program.require_subcommand(1)->fallthrough()->footer(playtest::ScriptHelp());
    playtest::PlayOptions options;
    AddCommonOptions(program, options);

    std::string failurePicture;
    program.add_option("--failure-picture", failurePicture,
                       "Where to save a PNG of the moment that a playthrough breaks");
    const auto addPlaythrough = [&](const char* name, const char* meaning, std::function<void(Playthrough&)> command) {
        // The command is copied, since the parameter is gone by the time the callback runs. The
        // options and the picture's path are captured by reference, because they are filled only
        // after this line.
        return program.add_subcommand(name, meaning)->callback([&, command] {
            Play(options, failurePicture, command);
        });
    };

    std::string file;
    addPlaythrough("script", "Runs a script", [&](Playthrough& play) { PlayScript(play, file); })
        ->add_option("FILE", file, "\"-\" is the standard input")
        ->required();

    bool restarting = false;
    bool byArrow = false;
    auto* tutorial = addPlaythrough("tutorial", "Follows the guide to its end",
                                    [&](Playthrough& play) { PlayTutorial(play, restarting, byArrow); });
    tutorial->add_flag("--restarting", restarting, "Quits and starts again after every step");
    tutorial->add_flag("--by-arrow", byArrow, "Walks to each step by short drags the way the arrow points");

    // Stays empty without the option, which PlayCampaign takes as playing until everything is
    // done.
    std::optional<int> untilLevel;
    addPlaythrough("campaign", "Plays until the park is complete", [&](Playthrough& play) {
        PlayCampaign(play, untilLevel);
    })->add_option("--until-level", untilLevel, "Stops at this player level");

    int minutes = 30;
    addPlaythrough("monkey", "Plays at random",
                   [&](Playthrough& play) { PlayMonkey(play, options.seed, std::chrono::minutes(minutes)); })
        ->add_option("--minutes", minutes, "Of game time")
        ->check(CLI::PositiveNumber);

    std::string folder;
    std::string only;
    // Registered without addPlaythrough, so neither Play nor the failure picture applies here.
    auto* gallery = program.add_subcommand("gallery", "Photographs the park and every dialog, and checks their labels");
    gallery->add_option("--out", folder, "Where the pictures go")->required();
    gallery->add_option("--only", only, "Only the exhibits whose name contains this");
    gallery->callback([&] { playtest::ShootGallery(options, folder, only); });

    // The chosen command runs as the last step of reading the arguments.
    return app::RunProgram(program, argc, argv, [] { return EXIT_SUCCESS; });
}
