#pragma once

#include "support/ChildProcess.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

/// An X server of the test's own. The game's window stands in the middle of its screen, 120 pixels from the top.
class VirtualDesktop {
public:
    VirtualDesktop()
    {
        std::array<int, 2> ends{};
        EXPECT_EQ(pipe(ends.data()), 0);
        const std::string writingEnd = std::to_string(ends[1]);
        server.emplace([&] {
            execlp("Xvfb", "Xvfb", "-displayfd", writingEnd.c_str(), "-screen", "0", "540x1200x24", "-noreset",
                   nullptr);
        });
        close(ends[1]);
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
            name += digit;
        close(ends[0]);
    }
    ~VirtualDesktop() { server->End(SIGTERM); }

    std::string name = ":";

private:
    std::optional<ChildProcess> server;
};
