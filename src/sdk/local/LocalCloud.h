#pragma once

#include "sdk/Cloud.h"

namespace sdk {

class LocalCloudPlatform : public CloudPlatform, public engine::Owner {
public:
    engine::Task<bool> CheckDependencies() override;

    bool available = true;
};

/// Serves assets/remote-flags.json. Reading a file costs nothing, so it fetches every time.
class LocalRemoteFlags : public RemoteFlags, public engine::Owner {
public:
    engine::Task<> SetMinimumFetchInterval(std::chrono::milliseconds /*interval*/) override { co_return; }
    engine::Task<> SetDefaults(Values values) override;
    engine::Task<> FetchAndActivate() override;
    Value Get(const std::string& key) const override;

    /// Served in place of the file.
    std::optional<Values> served;

private:
    Values defaults;
    Values activated;
};

} // namespace sdk
