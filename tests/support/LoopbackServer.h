#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

/// A real HTTP server on a free port of this machine. Its handler runs on the server's threads.
class LoopbackServer {
public:
    explicit LoopbackServer(const httplib::Server::Handler& handler)
    {
        server.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~LoopbackServer()
    {
        server.stop();
        thread.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    httplib::Server server;
    std::thread thread;
    int port = 0;
};

/// Repeats `step` until `condition` holds, and tells whether it did within ten seconds of real time.
inline bool PumpUntil(const std::function<bool()>& condition, const std::function<void()>& step)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        step();
    }
    return true;
}
