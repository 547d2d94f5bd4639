#pragma once

#include "engine/devices/HttpDevice.h"

#include <map>

namespace sdk {

/// Answers the backend's endpoints inside the process, one frame later, so that the game needs no network.
class LocalBackend : public engine::HttpDevice {
public:
    void Send(engine::HttpRequest request, Completion done) override;
    /// Answers at once what would have been answered in the next frame.
    void Settle(engine::Seconds limit) override;
    void CancelAll() override;

private:
    struct Answer {
        Completion done;
        engine::HttpResponse response;
    };

    void Complete(std::uint64_t id);

    engine::Scope pending;
    std::map<std::uint64_t, Answer> answers;
    std::uint64_t lastId = 0;
};

} // namespace sdk
