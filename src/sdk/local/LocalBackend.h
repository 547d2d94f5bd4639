#pragma once

#include "engine/devices/HttpDevice.h"

namespace sdk {

/// Answers the backend's endpoints inside the process, one frame later, so that the game needs no network.
class LocalBackend : public engine::HttpDevice {
public:
    void Send(engine::HttpRequest request, Completion done) override;
    void CancelAll() override { pending.Reset(); }

private:
    engine::Scope pending;
};

} // namespace sdk
