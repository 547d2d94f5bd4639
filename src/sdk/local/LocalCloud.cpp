#include "sdk/local/LocalCloud.h"

#include "engine/assets/Assets.h"

namespace sdk {

engine::Task<bool> LocalCloudPlatform::CheckDependencies()
{
    co_await engine::NextFrame();
    co_return available;
}

engine::Task<> LocalRemoteFlags::SetDefaults(Values values)
{
    defaults = std::move(values);
    co_return;
}

// It does not wait a frame: the park is built a few frames after the splash, and has to find its flags there.
engine::Task<> LocalRemoteFlags::FetchAndActivate()
{
    auto fetched = served ? served : ValuesFromJson(engine::FindTextAsset("remote-flags").value_or("{}"));
    if (!fetched)
        throw engine::Failure("remote-flags.json is not a JSON object");
    activated = std::move(*fetched);
    co_return;
}

Value LocalRemoteFlags::Get(const std::string& key) const
{
    return activated.ValueOr(key, defaults.ValueOr(key));
}

} // namespace sdk
