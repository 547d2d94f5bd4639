#pragma once

#include "sdk/Value.h"

/// One record of the server event log, as it is kept in the queue file.
struct LogEvent {
    LogEvent() = default;
    /// An active record, stamped with the present time.
    explicit LogEvent(std::string logID);

    void Describe(engine::Record& record);

    std::string logID;
    /// Unix milliseconds.
    std::int64_t ts = 0;
    bool isActive = false;
    std::string event;
    std::string label;
    std::optional<std::string> openURL;
    std::optional<std::string> refer;
    std::optional<sdk::Values> extra;
    /// Failed uploads so far.
    int retryCount = 0;
    std::string sessionId;
};

/// A record as it is uploaded.
struct LogWrapperEvent {
    void Describe(engine::Record& record);

    LogEvent source;
};

/// The body of an upload.
struct LogWrapper {
    void Describe(engine::Record& record);

    std::vector<LogWrapperEvent> data;
    std::optional<sdk::Values> header;
};
