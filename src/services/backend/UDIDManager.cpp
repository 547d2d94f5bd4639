/*
 * Obtains the device id and the account id from the backend and keeps them in the preferences. The
 * device id is also kept in memory and in the key chain, and is looked up in the order memory,
 * preferences, key chain. TryFetchAsync requests the ids when one is missing, repeats requests
 * that throw, and leaves it to TakeAnswer to store the result.
 */
#include "services/backend/UDIDManager.h"

#include "core/helpers/BaseUtilities.h"
#include "core/helpers/GameHelper.h"
#include "sdk/Settings.h"
#include "services/backend/NetworkHelper.h"

#include <nlohmann/json.hpp>

namespace ZOKA::Global {
namespace {

using ::KRGame::GameHelper;
using Utility::BaseUtilities;

constexpr int MAX_ATTEMPTS = 5;

engine::Seconds TimeoutAfter(int failCount)
{
    // The five attempts get 10, 10, 11, 14 and 17 seconds: after two failures, 3 * 2 + 5 = 11
    // exceeds the minimum for the first time.
    return std::max(10s, 3s * failCount + 5s);
}

std::string TextIn(const sdk::Values& answer, const char* key)
{
    const auto value = answer.ValueOr(key);
    // A value that is missing or is not a string counts as no id.
    return value.As<std::string>() ? value.Text() : "";
}

void StampCreation()
{
    GameHelper::SetPlayerPrefForString(UDIDManager::Keys::AUID_CREATED_TIME_KEY, std::to_string(engine::UnixMs()));
}

} // namespace

std::string UDIDManager::Keys::UDID_KEYCHAIN_KEY()
{
    return sdk::CurrentSettings().keychainKey;
}

std::string UDIDManager::UDID()
{
    auto& cached = Instance().udid;
    if (cached.empty())
        cached = GameHelper::GetPlayerPrefForString(Keys::UDID_KEY);
    if (cached.empty())
        cached = BaseUtilities::GetKeyChainValue(Keys::UDID_KEYCHAIN_KEY());
    return cached;
}

std::string UDIDManager::AUID()
{
    return GameHelper::GetPlayerPrefForString(Keys::AUID_KEY);
}

bool UDIDManager::GDPR()
{
    return engine::Prefs().GetInt(Keys::GDPR_KEY) == 1;
}

std::int64_t UDIDManager::AUIDCreatedTs()
{
    const auto stored = [] {
        return engine::ParseInt64(GameHelper::GetPlayerPrefForString(Keys::AUID_CREATED_TIME_KEY)).value_or(0);
    };
    // A missing or unreadable time reads as 0 and is replaced by the present moment. That moment
    // is stored, so later calls return the same one.
    if (stored() == 0)
        StampCreation();
    return stored();
}

void UDIDManager::CleanUDID()
{
    GameHelper::DeletePlayerPrefKey(Keys::UDID_KEY);
    GameHelper::DeletePlayerPrefKey(Keys::AUID_KEY);
    BaseUtilities::RemoveKeyChainValue(Keys::UDID_KEYCHAIN_KEY());
}

bool UDIDManager::IsReady() const
{
    // The account id has no copy in the key chain, so a device id recovered from there alone still
    // leads to a fetch.
    return !UDID().empty() && !AUID().empty();
}

engine::Task<> UDIDManager::TryFetchAsync(engine::Seconds /*delay*/)
{
    if (!IsReady())
        co_await St();
}

engine::Task<> UDIDManager::St()
{
    for (int failCount = 0;;) {
        try {
            const auto response =
                co_await NetworkHelper::Send(NetworkHelper::GetRequest(URLHelper::UDID), TimeoutAfter(failCount));
            // An answer without usable data does not throw, so it ends the loop without another
            // attempt and the ids can still be missing afterwards.
            TakeAnswer(response.body);
            co_return;
        } catch (...) {
            if (++failCount == MAX_ATTEMPTS)
                throw;
        }
        // The pause comes after the handler because C++ does not allow co_await inside a catch
        // block. It grows from 1 to 4 ms.
        co_await engine::Delay(1ms * failCount);
    }
}

void UDIDManager::TakeAnswer(std::string_view body)
{
    const auto data = NetworkHelper::DataInResponse<sdk::JsonMembers>(body);
    if (!data)
        return;
    const auto answer = sdk::ToValues(*data);
    const auto deviceId = TextIn(answer, "unique_device_id");
    const auto accountId = TextIn(answer, "auid");
    sh = answer.ValueOr("shms") == sdk::Value(true);
    gdpr = answer.ValueOr("gdpr") == sdk::Value(true);
    // The ids are stored together or not at all, so half an answer cannot pair a new id with an
    // old one.
    if (!deviceId.empty() && !accountId.empty()) {
        GameHelper::SetPlayerPrefForString(Keys::AUID_KEY, accountId);
        GameHelper::SetPlayerPrefForString(Keys::UDID_KEY, deviceId);
        StampCreation();
        BaseUtilities::SaveKeyChainValue(Keys::UDID_KEYCHAIN_KEY(), deviceId);
        udid = deviceId;
    }
    // Stored even when the answer lacks the ids, because GDPR() reads the preference and not the
    // member.
    engine::Prefs().SetInt(Keys::GDPR_KEY, gdpr ? 1 : 0);
}

} // namespace ZOKA::Global
