#pragma once

#include <cstdint>
#include <string>

/// The phone's side of the signature. It has nothing of its own.
class NativeHelper {
public:
    NativeHelper() = default;
};

/// What the game asks of the operating system beyond the engine. Its answers are kept for the run.
class AndroidHelper {
public:
    /// Language tags joined by commas, the most preferred first. Asked again while the system gives none.
    static std::string GetSystemLanguage();
    /// A desktop has no mobile network, and so no operator: the empty text.
    static std::string GetNetworkOperatorName() { return {}; }
    /// The first answer holds for the run; "Null" when the system names no processor.
    static std::string GetCPUInfo();
    /// A desktop is never started by a push.
    static std::string GetPushData() { return {}; }
    /// The request signature, from a random number, an id, its length, the time and a fixed number. May be empty.
    static std::string prtStr(std::uint32_t s, const std::string& u, std::int32_t l, std::int64_t t, std::int64_t st);
};
