/*
 * Keeps the local services' calls twice: the latest in memory, where `CallsTo` filters them, and
 * as lines in a log file that is rotated by size.
 */
#include "sdk/local/Journal.h"

#include "engine/Engine.h"

namespace sdk {

Journal& Journal::Instance()
{
    return engine::Single<Journal>();
}

void Journal::Record(Service service, std::string_view name, const Values& values)
{
    // Call 4097 pushes out the first.
    if (calls.size() == REMEMBERED_CALLS)
        calls.pop_front();
    calls.push_back({service, std::string(name), values});
    // Without a data folder the calls are only remembered.
    if (!engine::App().DataFolder().empty())
        Append(fmt::format("{} {} {} {}\n", engine::UnixMs(), engine::NameOf(service), name, ValuesToJson(values)));
}

std::vector<Journal::Call> Journal::CallsTo(Service service) const
{
    std::vector<Call> found;
    std::ranges::copy_if(calls, std::back_inserter(found), [&](const Call& call) { return call.service == service; });
    return found;
}

// A log that cannot be written is no reason to disturb the game, so errors are ignored.
void Journal::Append(const std::string& line)
{
    const auto path = engine::App().DataFolder() / "services.log";
    // Opened at the first line and positioned at the end, so `tellp` counts what earlier runs
    // wrote.
    if (!file.is_open())
        file.open(path, std::ios::app | std::ios::ate);
    // Tested before writing: 524,200 bytes plus a line of 100 would pass 524,288, so that line
    // starts the new file.
    if (file && static_cast<std::uintmax_t>(file.tellp()) + line.size() > MAX_FILE_BYTES) {
        file.close();
        std::error_code ignored;
        std::filesystem::rename(path, path.string() + ".old", ignored);
        // Truncates, so the log starts afresh even if the rename failed.
        file.open(path, std::ios::trunc);
    }
    file << line << std::flush;
}

} // namespace sdk
