#pragma once

#include "engine/time/Time.h"

#include <string>
#include <string_view>

namespace ZOKA::Utility {

/// The clock, the facts of this app and device, and the ways out of the app.
class BaseUtilities {
public:
    struct Keys {
        static constexpr std::string_view CURRENT_VERSION_VALUE_KEY =
            "KR.StorageKeys.BaseUtilities.CURRENT_VERSION_VALUE_KEY";
        static constexpr std::string_view LAST_VERSION_VALUE_KEY =
            "KR.StorageKeys.BaseUtilities.LAST_VERSION_VALUE_KEY";
        /// When the first start-up was completed, in Unix seconds.
        static constexpr std::string_view AF_LAUNCHER_TIME = "KR.StorageKeys.SplashPresenter.AF_LAUNCHER_TIME";
    };

    // Time.

    static std::int64_t GetTimestampInMS() { return engine::UnixMs(); }
    static std::int64_t GetTimeStamp() { return engine::UnixMs(); }
    static int GetTimeStampUnitSecond();
    /// These two are exact inverses, and use the offset that the local zone had in 1970; stored records rely on that.
    /// To show a true instant to the player, use `engine::LocalTime`.
    static engine::DateTime GetCurrentZoneDateTime(std::int64_t timestamp);
    static std::int64_t DateTimeTimestamp(const engine::DateTime& local);
    /// The standard offset as the backend wants it: "8", "-5", "5.5".
    static std::string GetTimeZone();
    static std::string UUID();

    // The app and the device, as the backend knows them.

    static std::string Channel() { return "Google Play"; }
    static std::string AppId();
    static std::string AppName();
    static std::string CommonParamAppName() { return "Fernvale"; }
    static std::string GetVersionName();
    /// Joined by commas, best first.
    static std::string GetSystemPreferedLanguages();
    static std::string GetPhoneType() { return "android"; }
    static std::string GetDeviceType() { return "android"; }
    static std::string GetModel();
    static std::string GetOSN();
    static std::string GetOSV() { return GetOSN(); }
    static std::string GetBuildVersion() { return GetOSN(); }
    static std::string GetNetworkType();
    static std::string GetResolution();
    /// The signature of a request.
    static std::string GetXCode(int random, const std::string& deviceId, int length, std::int64_t time,
                                int serverNumber);

    // What this platform does not have.

    static std::string GetIDFA() { return {}; }
    static std::string GetCarrier() { return {}; }
    static std::string GetCarrierCode() { return {}; }
    static std::string GetInstallId() { return {}; }
    static bool IDFAIsNotDetermined() { return false; }
    static bool IsATTrackingAuthorized() { return true; }
    static std::string GetKeyChainValue(std::string_view /*key*/) { return {}; }
    static void SaveKeyChainValue(std::string_view /*key*/, std::string_view /*value*/) {}
    static void RemoveKeyChainValue(std::string_view /*key*/) {}

    // The ways out.

    static void Vibrate(std::int64_t milliseconds);
    static void SendEmail(std::string_view to, std::string_view subject, std::string_view cc, std::string_view bcc,
                          std::string_view body);
    /// Opens an http or https address in the browser, and ignores anything else.
    static void OpenWebPage(std::string_view url);

    // The versions that ran on this install.

    static void TrySaveLastVersionValue();
    static std::string LastVersionValue();
    static std::string CurrentRecordedVersionValue();
    static bool LastVersionBelowComparedVersion(std::string_view version);
    /// Compares dotted numbers field by field. A missing field is lower than any other, so "4" is below "4.0".
    static bool IsVersionBelow(std::string_view version, std::string_view other);
};

} // namespace ZOKA::Utility
