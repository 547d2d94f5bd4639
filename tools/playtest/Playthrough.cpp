/*
 * Runs the game on a virtual clock: each frame advances the clock, the played time and the engine
 * by the same length, then raises onFrame. Waiting means running frames until a condition holds.
 * The game object comes with Launch and goes with Kill, while the clock, the data folder and the
 * collected failures stay, so a restarted game finds its save and the time that has passed.
 */
#include "playtest/Playthrough.h"

#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceFile.h"

#include <regex>

namespace playtest {
namespace {

constexpr auto LONGEST_START = 60s;
/// The park announces its plots and brings its first visitors within this.
constexpr auto SETTLING_TIME = 2s;

/// When a player comes back to a park.
constexpr int MORNING_HOUR = 9;

/// The latest of the times, in milliseconds since 1970, that the store in `folder` holds: values whose names say that
/// they are times, whether stored under a key of their own or as members of a record.
std::optional<std::int64_t> LatestTimeSaved(const std::filesystem::path& folder)
{
    if (!std::filesystem::exists(folder))
        return std::nullopt;
    engine::PreferenceFile store(folder);
    if (!store.Exists())
        return std::nullopt;
    std::optional<std::int64_t> latest;
    const auto take = [&](std::string_view text) {
        if (const auto time = engine::ParseInt64(text))
            latest = std::max(latest.value_or(*time), *time);
    };
    // The digits must follow the colon directly: "last_ts": 1700 matches, but not with the number
    // in quotes.
    const std::regex member(R"re("\w*(?:_ts|_time|Ts|TS)"\s*:\s*(\d+))re");
    for (const auto& [key, value] : store.Load()) {
        const auto* text = std::get_if<std::string>(&value);
        if (!text)
            continue;
        if (key.find("_TS") != std::string::npos)
            take(*text);
        for (auto found = std::sregex_iterator(text->begin(), text->end(), member); found != std::sregex_iterator();
             ++found)
            take((*found)[1].str());
    }
    return latest;
}

} // namespace

// `display` is declared before `options` and so is initialised first, while playOptions still
// holds its values. Swapping the two members would read them after the move.
Playthrough::Playthrough(PlayOptions playOptions)
    : display(playOptions.width, playOptions.height), options(std::move(playOptions))
{
    if (options.dataFolder.empty())
        options.dataFolder = temporaryFolder.emplace().path;
    system.facts.preferredLanguages = options.language;
    display.DrawEveryFrame(options.drawsEveryFrame);
}

void Playthrough::ComeBackToTheSave()
{
    const auto saved = LatestTimeSaved(options.dataFolder);
    if (!saved)
        return;
    const engine::DateTime last = engine::DateTime::FromMs(*saved);
    const std::int64_t morning = engine::DateTime{last.year, last.month, last.day + 1, MORNING_HOUR}.ToMs();
    // A save from the 14th, at whatever hour, leads to nine o'clock on the 15th. The maximum keeps
    // the clock from being set back when it is already later.
    clock.SetUnixMs(std::max(morning, clock.UnixMs()));
}

void Playthrough::Launch()
{
    const auto assetFolder = app::RequireAssetFolder();
    const engine::Devices devices{.clock = &clock, .display = &display, .system = &system, .text = &text};
    // Each run draws other numbers, as it would for a player.
    const std::uint64_t seed = engine::Random(options.seed).NextBits() + launches++;
    // `game` is the last member and so is destroyed first, before the devices and the failure list
    // it was given pointers to.
    game.emplace(engine::EngineSetup{assetFolder, options.dataFolder, seed, devices},
                 sdk::LoadSettings(assetFolder, options.settingsFile),
                 [this](const std::exception_ptr& failure) { failures.push_back(engine::MessageOf(failure)); });
}

void Playthrough::Start()
{
    Launch();
    if (!WaitUntil([] { return !engine::IsSceneLoaded("SplashScene"); }, LONGEST_START)) {
        // If the game caught a failure, this throws with it, and the timeout below is reported
        // only otherwise.
        RequireNoFailures();
        throw Broken("the splash never ended");
    }
    Wait(SETTLING_TIME);
}

void Playthrough::Quit()
{
    if (game)
        game->Engine().Quit();
    Kill();
}

void Playthrough::Kill()
{
    game.reset();
}

void Playthrough::Restart(engine::Seconds away)
{
    Quit();
    // The time passes while no game exists, and Played() does not count it.
    clock.Advance(away);
    Start();
}

void Playthrough::Frame(engine::Seconds length)
{
    if (!game)
        throw Broken("the game is not running");
    // The clock moves first, so that the engine's frame already sees the new time.
    clock.Advance(length);
    played += length;
    game->Engine().Frame(length);
    onFrame();
}

void Playthrough::Wait(engine::Seconds duration)
{
    WaitUntil([] { return false; }, duration);
}

bool Playthrough::WaitUntil(const std::function<bool()>& condition, engine::Seconds limit)
{
    // The condition is asked before each frame and once more after the last, so a limit of zero
    // asks once and runs no frame.
    for (auto frames = std::llround(limit / FRAME); !condition(); --frames) {
        if (frames <= 0)
            return false;
        Frame();
    }
    return true;
}

void Playthrough::SpendInBackground(engine::Seconds duration)
{
    engine::App().SetInBackground(true);
    // Passes in one jump without any frame, and is not added to Played().
    clock.Advance(duration);
    engine::App().SetInBackground(false);
}

void Playthrough::RequireNoFailures()
{
    // Taking the failures empties the list, so each is reported once.
    if (const auto caught = TakeFailures(); !caught.empty())
        throw Broken(fmt::format("the game caught {} failure(s), first: {}", caught.size(), caught.front()));
}

} // namespace playtest
