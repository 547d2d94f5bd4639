#pragma once

#include <cstdint>
#include <string>

/// What the game asks of the operating system beyond the engine.
class AndroidHelper {
public:
    /// Language tags joined by commas, the most preferred first.
    static std::string GetSystemLanguage();
    /// A desktop has none.
    static std::string GetNetworkOperatorName() { return {}; }
    static std::string GetCPUInfo();
    /// A desktop is never started by a push.
    static std::string GetPushData() { return {}; }
    /// The request signature, from a random number, an id, its length, the time and a fixed number. May be empty.
    static std::string prtStr(std::uint32_t s, const std::string& u, std::int32_t l, std::int64_t t, std::int64_t st);
};
