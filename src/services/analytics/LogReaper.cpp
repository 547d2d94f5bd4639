/*
 * Saves the event queue to a file and uploads it in gzipped batches from its head. Report is
 * started by the timer, by a queue above the threshold or by ForceProcess; it saves, builds a body
 * and hands it to Upload. Records leave the queue after a confirmed delivery, while a failure
 * raises their retry counts. Init must come first, as it supplies the queue, the settings and the
 * records of the last run.
 */
#include "services/analytics/LogReaper.h"

#include "engine/data/Codec.h"
#include "engine/storage/Files.h"
#include "services/backend/NetworkHelper.h"
#include "services/cloud/ExceptionHelper.h"

using ZOKA::Global::ExceptionHelper;
using ZOKA::Global::NetworkHelper;
using ZOKA::Global::URLHelper;

namespace {

constexpr auto UPLOAD_TIMEOUT = 15s;
/// How long quitting waits for the backend to answer an upload in flight. Until it answers, what it has taken is not
/// known, and the batch stays in the file to be sent again.
constexpr auto QUIT_WAIT = 2s;

sdk::Values Header()
{
    sdk::Values header;
    // The common parameters are text, but "ts" goes out as a number, with the present time in
    // place of one that does not parse.
    for (const auto& [key, text] : URLHelper::CommonParams())
        header[key] = key == "ts" ? sdk::Value(engine::ParseInt64(text).value_or(engine::UnixMs())) : text;
    return header;
}

} // namespace

LogReaper& LogReaper::Instance()
{
    return engine::Single<LogReaper>();
}

void LogReaper::Init(std::deque<LogEvent>& queue, const LogConfig& config)
{
    mQueue = &queue;
    FilePath = engine::App().DataFolder();
    // Restore compares against MaxRetryCount, so the settings have to be in place before it runs.
    Configure(config);
    ExceptionHelper::Try([this] { Restore(); });
    RefreshTimer();

    // These come after the components' own handlers, and so also save what those have just sent.
    engine::App().onBackgroundChanged.Add(*this, [this](bool inBackground) {
        if (inBackground)
            TryPersist();
    });
    engine::App().onQuit.Add(*this, [this] {
        // Leaving the file as it was before the upload would send again whatever the backend took meanwhile.
        if (isReporting)
            NetworkHelper::Settle(QUIT_WAIT);
        TryPersist();
    });
}

void LogReaper::Configure(const LogConfig& config)
{
    // A zero, negative or empty setting keeps the default.
    if (config.reportInterval > 0ms)
        ReportInterval = config.reportInterval;
    if (config.onceMaxReportCount > 0)
        ReportThreshold = static_cast<std::size_t>(config.onceMaxReportCount);
    if (config.maxRetryCount > 0)
        MaxRetryCount = config.maxRetryCount;
    if (!config.host.empty())
        Host = config.host;
}

void LogReaper::Restore()
{
    const auto text = ReadFile(FilePath, KEY_LOG_PLAYERPERF);
    if (text.empty())
        return;
    std::string error;
    auto records = engine::FromJson<std::vector<LogEvent>>(text, &error);
    if (!records) {
        // The file is emptied before the throw, so that the next start does not meet the same
        // damaged text.
        WriteToFile(FilePath, KEY_LOG_PLAYERPERF, "");
        throw engine::Failure("damaged event queue: " + error);
    }
    for (auto& record : *records) {
        // The size is checked before each push, so restoring stops once the queue holds 2001
        // records.
        if (mQueue->size() > MAX_QUEUE_SIZE)
            break;
        // The retry limit takes effect here: with the default of 4, a record that has failed four
        // times is not restored.
        if (record.retryCount < MaxRetryCount)
            mQueue->push_back(std::move(record));
    }
}

void LogReaper::Process()
{
    if (mQueue)
        TryReport();
}

void LogReaper::TryReport()
{
    // With the default threshold of 100, the 101st record sets off an upload.
    if (mQueue->size() > ReportThreshold)
        Report();
}

void LogReaper::RefreshTimer()
{
    timer.Stop();
    timer = engine::Every(*this, ReportInterval, [this] { OnTimesUp(); });
}

void LogReaper::Report()
{
    // A second upload during the first would send the same head of the queue and then erase
    // records twice.
    if (!mQueue || mQueue->empty() || isReporting)
        return;
    // Restarting the timer measures the interval from the latest report, whatever started it.
    RefreshTimer();
    ExceptionHelper::Try([this] {
        // Saved before sending, so the records survive if the game ends during the upload. If
        // saving throws, nothing is sent.
        Persist();
        // The batch is at most the size that triggers a report: of 250 records, 101 go out and 149
        // wait for a later report.
        const auto count = std::min(mQueue->size(), ReportThreshold + 1);
        Upload(Compress(BodyOf(count)), count);
    });
}

engine::Task<> LogReaper::Upload(std::string body, std::size_t count)
{
    engine::HttpRequest request{
        .method = "POST",
        .url = URLHelper::AssembleGetURLStr(URLHelper::APP_LOG),
        .headers = {{"Content-Type", "application/json;charset=utf-8"}, {"Content-Encoding", "gzip"}},
        .body = std::move(body),
        .timeout = UPLOAD_TIMEOUT};
    isReporting = true;
    bool delivered = false;
    try {
        delivered = NetworkHelper::IsOk(co_await NetworkHelper::Send(std::move(request)));
    } catch (...) {
        ExceptionHelper::Handle(std::current_exception());
    }
    isReporting = false;

    // Nothing else takes from the queue, so the batch is still at its head.
    const auto batchEnd = mQueue->begin() + static_cast<std::ptrdiff_t>(count);
    // Events may have been added during the wait, so the batch is measured by the count that was
    // sent, not by the present size.
    if (delivered) {
        mQueue->erase(mQueue->begin(), batchEnd);
        // The file still lists the delivered records, and would bring them back at the next start.
        TryPersist();
    } else {
        // The raised counts reach the file with the next save.
        std::for_each(mQueue->begin(), batchEnd, [](LogEvent& record) { ++record.retryCount; });
    }
}

std::string LogReaper::BodyOf(std::size_t count) const
{
    LogWrapper wrapper{.header = Header()};
    // Records are copied, since the queue must keep them until delivery is confirmed.
    for (std::size_t i = 0; i < count; ++i)
        wrapper.data.push_back({(*mQueue)[i]});
    return engine::ToJson(wrapper);
}

void LogReaper::Persist()
{
    WriteToFile(FilePath, KEY_LOG_PLAYERPERF, engine::ToJson(*mQueue));
}

void LogReaper::TryPersist()
{
    ExceptionHelper::Try([this] { Persist(); });
}

std::string LogReaper::ReadFile(const std::filesystem::path& path, std::string_view name)
{
    auto text = path.empty() ? "" : engine::ReadFile(path / name).value_or("");
    // This removes the newline that WriteToFile adds, so a file emptied after damage reads as
    // empty text and Restore returns early.
    std::erase_if(text, [](char letter) { return letter == '\n' || letter == '\r'; });
    return text;
}

void LogReaper::WriteToFile(const std::filesystem::path& path, std::string_view name, std::string_view text)
{
    // An empty path turns saving into a no-op, matching ReadFile, which then gives empty text.
    if (path.empty())
        return;
    std::filesystem::create_directories(path);
    engine::ReplaceFile(path / name, fmt::format("{}\n", text));
}

std::string LogReaper::Compress(std::string_view bytes)
{
    return engine::Gzip(bytes);
}
