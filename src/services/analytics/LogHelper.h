#pragma once

#include <string_view>

/// The game's debug log, which a shipped build discards.
class LogHelper {
public:
    static void Log(std::string_view /*message*/) {}
};
