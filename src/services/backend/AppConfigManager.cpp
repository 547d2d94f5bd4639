/*
 * Holds the backend's configuration as a map of values. The constructor loads the copy stored in
 * the preferences, and a fetch that brings data replaces both the map and that copy. The typed
 * getters go through the value's text and give none when a key is missing or cannot be parsed.
 */
#include "services/backend/AppConfigManager.h"

#include "core/helpers/GameHelper.h"
#include "sdk/Settings.h"
#include "services/backend/NetworkHelper.h"
#include "services/cloud/ParseValue.h"
#include "services/device/DeviceInfoUtils.h"

#include <nlohmann/json.hpp>

namespace ZOKA::Global {
namespace {

using ::KRGame::GameHelper;

constexpr auto BACKGROUND_TIMEOUT = 15s;
constexpr int MAX_ATTEMPTS = 2;

engine::HttpRequest ConfigRequest()
{
    URLHelper::Params facts;
    for (const auto& [key, value] : DeviceInfoUtils::GetDeviceInfoDict())
        facts[key] = value.Text();
    return NetworkHelper::GetRequest(URLHelper::APP_CONFIG, facts);
}

} // namespace

// A stored text that does not parse gives an empty map, so the getters work before the first
// fetch.
AppConfigManager::AppConfigManager()
    : configs(sdk::ValuesFromJson(GameHelper::GetPlayerPrefForString(Keys::APP_CONFIG_KEY)).value_or(sdk::Values()))
{}

void AppConfigManager::Fetch()
{
    FetchAsync(BACKGROUND_TIMEOUT);
}

engine::Task<> AppConfigManager::FetchAsync(engine::Seconds timeout)
{
    for (int retryCount = 0; retryCount < MAX_ATTEMPTS; ++retryCount) {
        try {
            // The request is built anew for each attempt, so a retry carries a fresh timestamp and
            // signature.
            const auto response = co_await NetworkHelper::Send(ConfigRequest(), timeout);
            const auto data = NetworkHelper::DataInResponse<sdk::JsonMembers>(response);
            // An answer without data leaves the old configuration in force and still ends the
            // fetch. Just an exception leads to the second attempt.
            if (data && !data->empty()) {
                configs = sdk::ToValues(*data);
                GameHelper::SetPlayerPrefForString(Keys::APP_CONFIG_KEY, engine::ToJson(*data));
            }
            co_return;
        } catch (...) {
            ExceptionHelper::Handle(std::current_exception());
        }
    }
}

bool AppConfigManager::SHMS() const
{
    // A missing "shms" and one that does not parse as a boolean both give true.
    return TryParseValue<bool>(TryGetStringValue("shms").value_or("true")).value_or(true);
}

int AppConfigManager::Jmo() const
{
    return sdk::CurrentSettings().signatureNumber;
}

std::optional<std::string> AppConfigManager::TryGetStringValue(const std::string& key) const
{
    const auto value = TryGetValue(key);
    return value.IsNone() ? std::nullopt : std::optional(value.Text());
}

std::optional<double> AppConfigManager::TryGetNumValue(const std::string& key) const
{
    const auto text = TryGetStringValue(key);
    return text ? TryParseValue<double>(*text) : std::nullopt;
}

} // namespace ZOKA::Global
