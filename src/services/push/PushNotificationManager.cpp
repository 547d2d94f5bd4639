/*
 * Schedules one local invitation for a player whose park earns money. The income decides whether
 * there is one, the time since the first recorded launch decides how far off it is, and the
 * allowed hours then shift it out of the night. PushManager does the actual scheduling and
 * clearing.
 */
#include "services/push/PushNotificationManager.h"

#include "core/helpers/BaseUtilities.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/localization/I18N.h"
#include "dinos/nests/NestManager.h"
#include "park/constructions/ConstructionManager.h"
#include "park/revenue/ConsFunctionManager.h"
#include "services/push/PushManager.h"

namespace KRGame {
namespace {

using ZOKA::Utility::BaseUtilities;

constexpr int DEFAULT_EARLIEST_HOUR = 10;
constexpr int DEFAULT_LATEST_HOUR = 22;
constexpr int MESSAGE_COUNT = 3;
constexpr auto USUAL_LEAD = 6h;
/// A new player is invited back this long after the first launch.
constexpr auto FIRST_INVITATION = 25h;

// Aims at 25 hours after the first launch, but keeps at least 6 hours from now. At an age of 3 h
// 50 min the cast drops the minutes, giving 25 - 3 = 22 hours; at 30 hours the difference is -5,
// so 6 is used.
std::chrono::hours LeadTime()
{
    const auto now = static_cast<float>(BaseUtilities::GetTimeStampUnitSecond());
    // Stored times are not negative, so the default of -1 marks a missing one. The first call then
    // stores the present time, which makes the age zero.
    if (engine::Prefs().GetFloat(BaseUtilities::Keys::AF_LAUNCHER_TIME, -1) < 0)
        engine::Prefs().SetFloat(BaseUtilities::Keys::AF_LAUNCHER_TIME, now);
    const std::chrono::seconds age(
        engine::TruncateToInt(now - engine::Prefs().GetFloat(BaseUtilities::Keys::AF_LAUNCHER_TIME)));
    return std::max(FIRST_INVITATION - std::chrono::duration_cast<std::chrono::hours>(age), USUAL_LEAD);
}

} // namespace

void PushNotificationManager::SetLocalNotification()
{
    // The two incomes count together: 0.6 and 0.5 coins a minute are each too little, but their
    // sum of 1.1 is enough.
    ScheduleFor(Hub().ConstructionManager().FunctionManager().CreateCoinsPerMinWithAllowance(false) +
                Hub().NestManager().CreateCoinsPerMinWithAllowance(false));
}

void PushNotificationManager::ScheduleFor(double coinsPerMinute)
{
    if (coinsPerMinute < 1)
        return;
    // Local time, because the allowed hours are those of the player's day.
    const auto fireTime = JudgeToAvailableDateTime(engine::LocalTime().Plus(LeadTime()));
    const auto key = fmt::format("push_message{}", GameHelper::random().Next(1, MESSAGE_COUNT + 1));
    PushManager::Instance().SendNotification(BaseUtilities::AppName(), I18N::Text(key), "{}", fireTime);
}

void PushNotificationManager::ClearNotification()
{
    PushManager::Instance().ClearLocalNotification();
}

int PushNotificationManager::EarliestHour()
{
    return engine::Prefs().GetInt(Keys::EARLIEST_HOUR_KEY, DEFAULT_EARLIEST_HOUR);
}

int PushNotificationManager::LatestHour()
{
    return engine::Prefs().GetInt(Keys::LATEST_HOUR_KEY, DEFAULT_LATEST_HOUR);
}

engine::DateTime PushNotificationManager::JudgeToAvailableDateTime(engine::DateTime dateTime)
{
    // With the default hours, 08:30 moves to 10:00 the same day, 15:20 stays, and 22:05 moves to
    // 10:00 the next day. Only the hour is compared, so 21:59 is still allowed and 22:00 is not.
    const auto opening = dateTime.Midnight().Plus(std::chrono::hours(EarliestHour()));
    if (dateTime.hour < EarliestHour())
        return opening;
    return dateTime.hour < LatestHour() ? dateTime : opening.Plus(24h);
}

void PushNotificationManager::SetHasAutoDisplayedDialog()
{
    Instance().hasDisplayedDialog = true;
    engine::Prefs().SetInt(Keys::HAS_AUTO_DISPLAYED_DIALOG_KEY, 1);
    // Stored as text because milliseconds since 1970 don't fit a 32-bit integer.
    engine::Prefs().SetString(Keys::LATEST_DISPLAY_PROP_TS_KEY, std::to_string(engine::UnixMs()));
}

void PushNotificationManager::NeedOpenNotification()
{
    PushManager::Instance().TryRequestNotificationAuth();
}

} // namespace KRGame
