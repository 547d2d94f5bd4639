/*
 * Gives the event records their JSON shapes: LogEvent for the queue file, LogWrapper and
 * LogWrapperEvent for the upload body. One Describe can serve both reading and writing, so key
 * names are stated once per shape.
 */
#include "services/analytics/LogEvent.h"

namespace {

/// `Values` as a member of a record, where null stands for none.
void DescribeValues(engine::Record& record, std::string_view name, std::optional<sdk::Values>& values)
{
    // Writing fills the node before it is passed to the record; reading converts it afterwards. A
    // null read back leaves the values as they were.
    const auto json = engine::json::New();
    if (!record.IsReading() && values)
        sdk::WriteValues(*json, *values);
    record(name, *json);
    if (record.IsReading() && !engine::json::IsNull(*json))
        values = sdk::ReadValues(*json);
}

} // namespace

LogEvent::LogEvent(std::string logID) : logID(std::move(logID)), ts(engine::UnixMs()), isActive(true) {}

void LogEvent::Describe(engine::Record& record)
{
    // These keys are the file format: a renamed one would no longer match queues already saved.
    record("log_id", logID)("ts", ts)("is_active", isActive)("event", event)("label", label);
    record("open_url", openURL)("refer", refer);
    DescribeValues(record, "extra", extra);
    record("retry_count", retryCount)("session_id", sessionId);
}

void LogWrapperEvent::Describe(engine::Record& record)
{
    // The upload calls the time "timestamp" instead of "ts" and leaves out the retry count.
    record("log_id", source.logID)("label", source.label)("session_id", source.sessionId);
    record("is_active", source.isActive)("event", source.event)("open_url", source.openURL);
    record("timestamp", source.ts)("refer", source.refer);
    DescribeValues(record, "extra", source.extra);
}

void LogWrapper::Describe(engine::Record& record)
{
    record("data", data);
    DescribeValues(record, "header", header);
}
