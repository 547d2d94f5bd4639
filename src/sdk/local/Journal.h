#pragma once

#include "sdk/Value.h"

#include <deque>
#include <filesystem>
#include <fstream>

namespace sdk {

enum class Service { EventAnalytics, Attribution, Social, SecondAnalytics, Crashes, Notifications, StoreReview, Ads };

/// Where the local services' calls end: one line each in "services.log" in the data folder. A full file becomes
/// "services.log.old".
class Journal {
public:
    static constexpr std::uintmax_t MAX_FILE_BYTES = 512 * 1024;
    static constexpr std::size_t REMEMBERED_CALLS = 4096;

    struct Call {
        Service service;
        /// An event's name, or what was asked of the service.
        std::string name;
        Values values;
    };

    static Journal& Instance();

    void Record(Service service, std::string_view name, const Values& values = {});
    /// The latest calls of this run, oldest first.
    std::vector<Call> CallsTo(Service service) const;

private:
    void Append(const std::string& line);

    std::deque<Call> calls;
    std::ofstream file;
};

} // namespace sdk
