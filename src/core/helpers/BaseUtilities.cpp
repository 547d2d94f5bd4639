/*
 * Answers questions about the clock, the app and the device by asking the engine, the SDK settings
 * or the Android helpers, and opens mail and web pages. It also keeps two versions in the
 * preferences, the recorded one and the last one before it. TrySaveLastVersionValue must run
 * before LastVersionBelowComparedVersion, or the comparison still sees the values of an earlier
 * start.
 */
#include "core/helpers/BaseUtilities.h"

#include "engine/Engine.h"
#include "engine/data/Codec.h"
#include "engine/data/Text.h"
#include "engine/devices/Display.h"
#include "engine/devices/SystemDevice.h"
#include "engine/storage/Preferences.h"
#include "sdk/Settings.h"
#include "services/device/AndroidHelper.h"
#include "services/device/AndroidVibration.h"

namespace ZOKA::Utility {
namespace {

/// Stands for whichever version ran before versions were recorded.
constexpr std::string_view VERSION_BEFORE_RECORDS = "2.9";

engine::SystemDevice& System()
{
    return *engine::App().GetDevices().system;
}

// Both conversions between timestamps and local time take the offset from here, which is what
// makes one undo the other. A zone that stood one hour ahead in 1970 gives 3600000.
std::int64_t OffsetAtEpochMs()
{
    return std::chrono::milliseconds(engine::UtcOffset(0)).count();
}

std::vector<int> VersionFields(std::string_view version)
{
    std::vector<int> fields;
    // A field that is not a number counts as 0, so "1.x" becomes {1, 0}.
    for (const auto& field : engine::Split(version, '.'))
        fields.push_back(engine::ParseInt(field).value_or(0));
    return fields;
}

std::string EncodeMailbox(std::string_view address)
{
    // The "@" is put back so that the address still reads as a mailbox in the mailto link.
    return engine::ReplaceAll(engine::PercentEncode(address), "%40", "@");
}

} // namespace

int BaseUtilities::GetTimeStampUnitSecond()
{
    return static_cast<int>(engine::UnixMs() / 1000);
}

engine::DateTime BaseUtilities::GetCurrentZoneDateTime(std::int64_t timestamp)
{
    return engine::DateTime::FromMs(timestamp + OffsetAtEpochMs());
}

std::int64_t BaseUtilities::DateTimeTimestamp(const engine::DateTime& local)
{
    return local.ToMs() - OffsetAtEpochMs();
}

std::string BaseUtilities::GetTimeZone()
{
    const auto offset = engine::StandardUtcOffset();
    return std::to_string(offset / 1h) + (offset % 1h == 30min ? ".5" : "");
}

std::string BaseUtilities::UUID()
{
    return engine::NewGuid();
}

std::string BaseUtilities::AppId()
{
    return sdk::CurrentSettings().packageId;
}

std::string BaseUtilities::AppName()
{
    return sdk::CurrentSettings().productName;
}

std::string BaseUtilities::GetVersionName()
{
    return sdk::CurrentSettings().version;
}

std::string BaseUtilities::GetSystemPreferedLanguages()
{
    return AndroidHelper::GetSystemLanguage();
}

std::string BaseUtilities::GetNetworkType()
{
    return AndroidHelper::GetNetworkOperatorName();
}

std::string BaseUtilities::GetModel()
{
    return System().facts.deviceModel;
}

std::string BaseUtilities::GetOSN()
{
    return System().facts.operatingSystem;
}

std::string BaseUtilities::GetResolution()
{
    const glm::ivec2 size = engine::ScreenSize();
    return fmt::format("{0}x{1}", size.x, size.y);
}

std::string BaseUtilities::GetXCode(int random, const std::string& deviceId, int length, std::int64_t time,
                                    int serverNumber)
{
    // The cast wraps a negative number: -1 is passed on as 4294967295.
    return AndroidHelper::prtStr(static_cast<std::uint32_t>(random), deviceId, length, time, serverNumber);
}

void BaseUtilities::Vibrate(std::int64_t milliseconds)
{
    Mobile::Android::AndroidVibration::Vibrate(milliseconds);
}

void BaseUtilities::SendEmail(std::string_view to, std::string_view subject, std::string_view cc, std::string_view bcc,
                              std::string_view body)
{
    // Subject and body are encoded in full, since a bare "&" in either would end its field and
    // start another.
    System().OpenUrl(fmt::format("mailto:{0}?subject={1}&cc={2}&bcc={3}&body={4}", EncodeMailbox(to),
                                 engine::PercentEncode(subject), EncodeMailbox(cc), EncodeMailbox(bcc),
                                 engine::PercentEncode(body)));
}

void BaseUtilities::OpenWebPage(std::string_view url)
{
    const std::string lower = engine::ToLower(url);
    if (lower.starts_with("http://") || lower.starts_with("https://"))
        System().OpenUrl(std::string(url));
}

void BaseUtilities::TrySaveLastVersionValue()
{
    const std::string running = GetVersionName();
    const std::string recorded = CurrentRecordedVersionValue();
    std::string last = LastVersionValue();
    if (recorded.empty()) {
        const bool hasStartedBefore = engine::Prefs().GetFloat(Keys::AF_LAUNCHER_TIME, -1) > 0;
        last = hasStartedBefore && last.empty() ? std::string(VERSION_BEFORE_RECORDS) : running;
    } else if (recorded != running || last.empty()) {
        // With 3.0 recorded and 3.1 running, last becomes 3.0. The next start of 3.1 finds 3.1
        // recorded and leaves last at 3.0.
        last = recorded;
    }
    engine::Prefs().SetString(Keys::LAST_VERSION_VALUE_KEY, last);
    // The running version is recorded on each call, after the old record has been read above.
    // Otherwise the change of version could not be noticed.
    engine::Prefs().SetString(Keys::CURRENT_VERSION_VALUE_KEY, running);
}

std::string BaseUtilities::LastVersionValue()
{
    return engine::Prefs().GetString(Keys::LAST_VERSION_VALUE_KEY);
}

std::string BaseUtilities::CurrentRecordedVersionValue()
{
    return engine::Prefs().GetString(Keys::CURRENT_VERSION_VALUE_KEY);
}

bool BaseUtilities::LastVersionBelowComparedVersion(std::string_view version)
{
    return IsVersionBelow(LastVersionValue(), version);
}

bool BaseUtilities::IsVersionBelow(std::string_view version, std::string_view other)
{
    // Vectors compare number by number from the left, so "2.9" is below "2.10", which a comparison
    // of the texts would get wrong.
    return VersionFields(version) < VersionFields(other);
}

} // namespace ZOKA::Utility
