#pragma once

#include "engine/devices/HttpDevice.h"

#include <map>
#include <memory>

namespace platform {

/// HTTPS with certificate checks, and plain HTTP to this machine only. Transfers run on a thread of their own, started
/// by the first request, so they cost no frame anything and go on while the game is in the background.
class CurlHttp : public engine::HttpDevice {
public:
    /// A longer answer fails the transfer.
    static constexpr std::size_t MAX_BODY_BYTES = 1 << 20;

    CurlHttp();
    ~CurlHttp() override;

    void Send(engine::HttpRequest request, Completion done) override;
    void Poll() override;
    void Settle(engine::Seconds limit) override;
    void CancelAll() override;

private:
    class Worker;

    std::unique_ptr<Worker> worker;
    std::map<std::uint64_t, Completion> waiting;
    std::uint64_t lastId = 0;
};

} // namespace platform
