#pragma once

#include "engine/data/OrderedMap.h"

#include <string>
#include <string_view>

namespace ZOKA::Global {

/// The backend's addresses.
class URLHelper {
public:
    using Params = engine::OrderedMap<std::string, std::string>;

    static constexpr auto UDID = "/common/unique_device_id";
    static constexpr auto TIME_SYNC = "/common/time/sync";
    static constexpr auto APP_CONFIG = "/app_config";
    static constexpr auto ADS_CONFIG = "/app_config/advertise";
    static constexpr auto APP_LOG = "/service/log/event";
    static constexpr auto PUSH_TOKEN = "/common/push/token";
    static constexpr auto CommonPrompt = "/common/prompt";

    // From the settings; each may be empty.
    static std::string POLICY();
    static std::string TERMS();
    static std::string FEEDBACK_EMAIL();

    static std::string Host();
    /// The fallback host.
    static std::string CNHost();

    /// What every request says about the app, the device and the moment. Not encoded.
    static Params CommonParams();
    /// The percent-encoded query text.
    static std::string ParmsDictToString(const Params& parms);
    /// A key of `parms` that is also a common one replaces its value in place.
    static std::string AssembleGetURLStr(std::string_view path, const Params& parms = {});
    static std::string AssembleGetCNURLStr(std::string_view path, const Params& parms = {});
};

} // namespace ZOKA::Global
