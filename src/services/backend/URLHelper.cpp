/*
 * Assembles the addresses of the backend's requests from a host, a path and a query. Every query
 * starts from the common parameters, which describe the app, the device and the player and carry a
 * signature; the caller's own are then laid over them. The ids come from UDIDManager, the time
 * from TimeCorrectionManager, and the hosts from the settings.
 */
#include "services/backend/URLHelper.h"

#include "core/helpers/BaseUtilities.h"
#include "engine/data/Codec.h"
#include "sdk/Settings.h"
#include "services/analytics/Tracker.h"
#include "services/backend/AppConfigManager.h"
#include "services/backend/TimeCorrectionManager.h"
#include "services/backend/UDIDManager.h"

namespace ZOKA::Global {
namespace {

using Utility::BaseUtilities;

// These are sent even when their value is empty, unlike the optional ones that CommonParams adds.
URLHelper::Params AppAndDeviceParams()
{
    return {
        {"appid", BaseUtilities::AppId()},
        {"appname", BaseUtilities::CommonParamAppName()},
        {"v", BaseUtilities::GetVersionName()},
        {"langes", BaseUtilities::GetSystemPreferedLanguages()},
        {"phonetype", BaseUtilities::GetPhoneType()},
        {"model", BaseUtilities::GetModel()},
        {"device_type", BaseUtilities::GetDeviceType()},
        {"osn", BaseUtilities::GetOSN()},
        {"osv", BaseUtilities::GetOSV()},
        {"channel", BaseUtilities::Channel()},
        {"build", BaseUtilities::GetBuildVersion()},
        {"idfa", BaseUtilities::GetIDFA()},
        {"ac", BaseUtilities::GetNetworkType()},
        {"timezone", BaseUtilities::GetTimeZone()},
        {"resolution", BaseUtilities::GetResolution()},
        {"lts", std::to_string(BaseUtilities::GetTimeStamp())},
        {"install_id", BaseUtilities::GetInstallId()},
        {"afuid", Tracker::AttributionId()},
    };
}

std::string Signature(std::int64_t timestamp)
{
    const auto deviceId = UDIDManager::UDID();
    // Until the backend has issued a device id, the advertising id signs in its place. The request
    // that asks for the device id depends on this.
    const auto signingId = deviceId.empty() ? BaseUtilities::GetIDFA() : deviceId;
    const int random = engine::SharedRandom().Next(std::numeric_limits<int>::max());
    return BaseUtilities::GetXCode(random, signingId, static_cast<int>(signingId.size()), timestamp,
                                   AppConfigManager::Instance().Jmo());
}

std::string Assemble(std::string_view host, std::string_view path, const URLHelper::Params& parms)
{
    auto query = URLHelper::CommonParams();
    // The caller's value wins when a key is in both: {"v", "2"} would replace the app's version.
    // The signature has been computed by now, so a caller must not pass its own "ts", or the two
    // would disagree.
    for (const auto& [key, value] : parms)
        query[key] = value;
    // Host and path are joined as they are, so one of them has to bring the slash between them.
    // The path must not contain a query, since the question mark is added here.
    return fmt::format("{}{}?{}", host, path, URLHelper::ParmsDictToString(query));
}

} // namespace

std::string URLHelper::POLICY()
{
    return sdk::CurrentSettings().policyUrl;
}

std::string URLHelper::TERMS()
{
    return sdk::CurrentSettings().termsUrl;
}

std::string URLHelper::FEEDBACK_EMAIL()
{
    return sdk::CurrentSettings().feedbackEmail;
}

std::string URLHelper::Host()
{
    return sdk::CurrentSettings().apiHost;
}

std::string URLHelper::CNHost()
{
    const auto& host = sdk::CurrentSettings().fallbackHost;
    // Without a fallback host in the settings, these requests go to the usual one.
    return host.empty() ? Host() : host;
}

// Collected anew for each request, since the time, the network type and the ids can change while
// the app runs.
URLHelper::Params URLHelper::CommonParams()
{
    auto params = AppAndDeviceParams();
    // Leaves the key out altogether when there is no value, as with both ids before they are
    // issued.
    const auto addUnlessEmpty = [&](const char* key, std::string value) {
        if (!value.empty())
            params[key] = std::move(value);
    };
    // Read once and used twice: "ts" and the signature have to carry the same moment, and a second
    // reading could be some milliseconds later.
    const auto timestamp = TimeCorrectionManager::Instance().CurrentServerTimestamp();
    params["ts"] = std::to_string(timestamp);
    addUnlessEmpty("carrier", BaseUtilities::GetCarrier());
    addUnlessEmpty("carrier_code", BaseUtilities::GetCarrierCode());
    addUnlessEmpty("auid", UDIDManager::AUID());
    addUnlessEmpty("unique_device_id", UDIDManager::UDID());
    addUnlessEmpty("jms", Signature(timestamp));
    return params;
}

std::string URLHelper::ParmsDictToString(const Params& parms)
{
    std::string query;
    // Keys and values are encoded separately, before they are joined, so that a separator inside a
    // value stays part of it: "a&b" becomes "a%26b". The "&" is left out while the query is still
    // empty, that is, before the first pair.
    for (const auto& [key, value] : parms)
        query +=
            fmt::format("{}{}={}", query.empty() ? "" : "&", engine::PercentEncode(key), engine::PercentEncode(value));
    return query;
}

std::string URLHelper::AssembleGetURLStr(std::string_view path, const Params& parms)
{
    return Assemble(Host(), path, parms);
}

std::string URLHelper::AssembleGetCNURLStr(std::string_view path, const Params& parms)
{
    return Assemble(CNHost(), path, parms);
}

} // namespace ZOKA::Global
