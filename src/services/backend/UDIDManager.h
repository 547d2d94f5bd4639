#pragma once

#include "core/base/Singleton.h"
#include "engine/time/Task.h"

namespace ZOKA::Global {

/// The device id and the account id that the backend issues to each install.
class UDIDManager : public Utility::Singleton<UDIDManager> {
public:
    struct Keys {
        static constexpr auto UDID_KEY = "KR.StorageKeys.UDIDManager.UDID_KEY";
        static constexpr auto AUID_KEY = "KR.StorageKeys.UDIDManager.AUID_KEY";
        static constexpr auto AUID_CREATED_TIME_KEY = "KR.StorageKeys.UDIDManager.AUID_CREATED_TIME_KEY";
        static constexpr auto GDPR_KEY = "UDIDManager_GDPRKEY";
        static std::string UDID_KEYCHAIN_KEY();
    };

    // Both ids are empty until they have been issued.
    static std::string UDID();
    static std::string AUID();
    /// Whether the player has to be asked for consent.
    static bool GDPR();
    /// In Unix milliseconds.
    static std::int64_t AUIDCreatedTs();
    static void CleanUDID();

    bool IsReady() const;
    /// Fetches the ids unless both are there; `delay` postpones nothing. Fails with the fifth failed attempt.
    engine::Task<> TryFetchAsync(engine::Seconds delay = {});

private:
    engine::Task<> St();
    void TakeAnswer(std::string_view body);

    std::string udid;
    /// The flags of the last answer; "shms" is kept but acted on elsewhere.
    bool gdpr = false;
    bool sh = true;
};

} // namespace ZOKA::Global
