#pragma once

#include <exception>
#include <string_view>

class CrashReportHelper {
public:
    /// Gives the crash service the device id, once the cloud services have started.
    static void Init();
    /// Nothing is recorded before this.
    static void MarkAvailable();
    static void Log(std::string_view message);
    static void LogNonFatalCrash(const std::exception_ptr& e);
};
