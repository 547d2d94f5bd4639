#pragma once

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

/// A process that runs `body`, and outlives neither this object nor the test.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void()>& body) : id(fork())
    {
        if (id < 0)
            throw std::runtime_error("cannot start a process");
        if (id == 0)
            Run(body);
    }
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess() { End(SIGKILL); }

    bool IsRunning()
    {
        Reap(WNOHANG);
        return !status;
    }

    /// Gives the status as `waitpid` does: 0 for a clean exit.
    int End(int signal)
    {
        if (IsRunning())
            kill(id, signal);
        while (!status)
            Reap(0);
        return *status;
    }

    /// False when the process ends first, or far more time passes than even a busy machine needs.
    bool RunsUntil(const std::function<bool()>& condition, std::chrono::milliseconds interval)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (!condition()) {
            if (!IsRunning() || std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(interval);
        }
        return true;
    }

    /// Waits for the process to end by itself. False when it is still running after `limit`.
    bool EndsWithin(std::chrono::seconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (IsRunning()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
    }

    /// The status as `waitpid` gives it, once the process has ended.
    std::optional<int> Status() const { return status; }

private:
    /// An exception must not carry the child back into the test.
    [[noreturn]] static void Run(const std::function<void()>& body) noexcept
    {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        body();
        _exit(EXIT_FAILURE);
    }

    void Reap(int options)
    {
        if (int result = 0; !status && waitpid(id, &result, options) == id)
            status = result;
    }

    pid_t id;
    std::optional<int> status;
};
