#pragma once

#include "core/base/Singleton.h"
#include "engine/time/Time.h"

namespace KRGame {

/// Invites a player who has left an earning park to come back, at a decent hour.
class PushNotificationManager : public ZOKA::Utility::Singleton<PushNotificationManager> {
public:
    struct Keys {
        static constexpr auto EARLIEST_HOUR_KEY = "KR.StorageKeys.PushNotificationManager.EARLIEST_HOUR_KEY";
        static constexpr auto LATEST_HOUR_KEY = "KR.StorageKeys.PushNotificationManager.LATEST_HOUR_KEY";
        static constexpr auto HAS_AUTO_DISPLAYED_DIALOG_KEY =
            "KR.StorageKeys.PushNotificationManager.HAS_AUTO_DISPLAYED_DIALOG_KEY";
        static constexpr auto LATEST_DISPLAY_PROP_TS_KEY =
            "KR.StorageKeys.PushNotificationManager.LATEST_DISPLAY_PROP_TS_KEY";
    };

    static void SetLocalNotification();
    /// `SetLocalNotification` for a park with that income.
    static void ScheduleFor(double coinsPerMinute);
    static void ClearNotification();

    static int EarliestHour();
    /// The allowed hours end before this one.
    static int LatestHour();
    /// The first allowed local time at or after `dateTime`.
    static engine::DateTime JudgeToAvailableDateTime(engine::DateTime dateTime);

    // Notifications need no opt-in here, so its dialog is never due.
    static bool NeedAutoDisplay() { return false; }
    static bool HasAutoDisplayedDialog() { return true; }
    static bool HasOpenedNotification() { return true; }
    static bool IsMailNotificationEnable() { return false; }
    static void SetHasAutoDisplayedDialog();
    static void NeedOpenNotification();

    bool hasDisplayedDialog = false;
};

} // namespace KRGame
