/*
 * Keeps the registry of exhibits, runs them and gathers what went wrong. Constructing an Exhibit
 * adds its function to the registry; ShootGallery later walks through it and gives each chosen
 * function its own Playthrough and Photographer. Thrown errors, the game's failures and complaints
 * about labels meet in one set of messages per exhibit, which is printed and counted before the
 * final throw.
 */
#include "playtest/gallery/Exhibit.h"

#include "engine/ui/Text.h"
#include "playtest/TemporaryFolder.h"

#include <fstream>

namespace playtest {
namespace {

std::multimap<std::string, Exhibit::Show>& Exhibits()
{
    // Made on first use, so exhibits at namespace scope can register from any source file,
    // whichever is initialised first. The multimap sorts by name and keeps both of two exhibits
    // with the same name.
    static std::multimap<std::string, Exhibit::Show> exhibits;
    return exhibits;
}

std::set<std::string> Visit(const Exhibit::Show& show, PlayOptions options, const std::filesystem::path& folder)
{
    // Each exhibit starts from the given save, and changes only a copy of it.
    std::optional<TemporaryFolder> copy;
    if (!options.dataFolder.empty()) {
        copy.emplace();
        // A data folder that does not exist yet leaves the copy empty, where copying it would
        // throw.
        if (std::filesystem::exists(options.dataFolder))
            std::filesystem::copy(options.dataFolder, copy->path, std::filesystem::copy_options::recursive);
        options.dataFolder = copy->path;
    }
    // Declared after the copy, so the game is destroyed before the folder it plays from.
    Playthrough play(options);
    Photographer photographer(play, folder);
    std::set<std::string> problems;
    try {
        play.Start();
        show(photographer);
    } catch (const std::exception& error) {
        // An error ends the exhibit but not the gallery, and what was collected up to then is
        // still added below.
        problems.insert(error.what());
    }
    for (auto& failure : play.TakeFailures())
        problems.insert(std::move(failure));
    problems.insert(photographer.Complaints().begin(), photographer.Complaints().end());
    return problems;
}

} // namespace

void Photographer::Shoot(std::string_view name, engine::Seconds settle)
{
    play.Wait(settle);
    play.Screenshot(folder / fmt::format("{}.png", name));
    CheckLabels(name);
}

void Photographer::Keep(std::string_view name, const std::string& png) const
{
    const auto path = folder / fmt::format("{}.png", name);
    std::ofstream out(path, std::ios::binary);
    // Flushing here brings a failed write to light; the stream's destructor would swallow it.
    if (!(out << png).flush())
        throw Broken("cannot write " + path.string());
}

void Photographer::CheckLabels(std::string_view picture)
{
    for (const auto* label : engine::SceneTree().GetAllInChildren<engine::ui::Text>(engine::Inactive::Skip)) {
        const auto complain = [&](std::string_view problem) {
            complaints.insert(
                fmt::format("{}: \"{}\" {} ({})", picture, label->PlainText(), problem, label->Self().Path()));
        };
        if (label->Overflows())
            complain("does not fit");
        if (label->HasMissingGlyphs())
            complain("lacks a glyph");
        if (label->GetText().find("_$$") != std::string::npos)
            complain("has an unfilled placeholder");
    }
}

Exhibit::Exhibit(std::string name, Show show)
{
    Exhibits().emplace(std::move(name), std::move(show));
}

void ShootGallery(const PlayOptions& options, const std::filesystem::path& folder, std::string_view only)
{
    std::size_t visited = 0;
    std::size_t problemCount = 0;
    for (const auto& [name, show] : Exhibits()) {
        // An empty `only` is found in every name, so it selects the whole gallery.
        if (name.find(only) == std::string::npos)
            continue;
        ++visited;
        for (const auto& problem : Visit(show, options, folder)) {
            fmt::print("{}: {}\n", name, problem);
            ++problemCount;
        }
    }
    // A filter that matches no exhibit counts as a failure too, so a mistyped name cannot pass for
    // success.
    if (visited == 0 || problemCount > 0)
        throw Broken(fmt::format("{} problem(s) in {} exhibit(s)", problemCount, visited));
}

} // namespace playtest
