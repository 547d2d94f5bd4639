/*
 * Keeps daily counters, the number of login days and the first and latest launch versions as plain
 * preferences. StampNewDay serves both the counters and the login days: it compares the stored
 * date with today's and records the new one in the same step. A second call with the same key on
 * that day therefore returns false, so whoever gets true must do the day's update.
 */
#include "core/helpers/GameHelper.h"

#include "core/helpers/BaseUtilities.h"
#include "engine/storage/Preferences.h"
#include "services/ads/ADHelper.h"

namespace KRGame {
namespace {

using ZOKA::Utility::BaseUtilities;

struct Keys {
    static constexpr std::string_view LATEST_LOGIN_DAY_KEY = "LATEST_LOGIN_DAY_KEY";
    static constexpr std::string_view TOTAL_LOGIN_DAY_COUNT = "TOTAL_LOGIN_DAY_COUNT";
    static constexpr std::string_view LATEST_VERSION_KEY = "KR.StorageKeys.LATEST_VERSION_KEY";
    static constexpr std::string_view FIRST_LAUNCH_VERSION_KEY = "KR.StorageKeys.FIRST_LAUNCH_VERSION_KEY";
};

/// Stores today's date under the key, and tells whether that changed it.
bool StampNewDay(std::string_view key)
{
    const auto now = engine::LocalTime();
    const auto today = fmt::format("{}/{}/{}", now.year, now.month, now.day);
    if (engine::Prefs().GetString(key) == today)
        return false;
    engine::Prefs().SetString(key, today);
    return true;
}

} // namespace

int GameHelper::TodayTotalCountForKey(std::string_view key)
{
    // The date lies beside the count, so the count "Gift" has its date under "Gift_DAY_KEY". Even
    // a plain read can therefore reset the stored count.
    if (StampNewDay(std::string(key) + "_DAY_KEY"))
        engine::Prefs().SetInt(key, 0);
    return engine::Prefs().GetInt(key);
}

void GameHelper::TodayNeedAddCountForKey(std::string_view key, int amount)
{
    // Reading through TodayTotalCountForKey clears an old count first: 5 from yesterday plus 1
    // gives 1, not 6.
    engine::Prefs().SetInt(key, TodayTotalCountForKey(key) + amount);
}

void GameHelper::RefreshTotalLoginDayCount()
{
    // Further calls on the same day add nothing. A clock set back to another date counts as a new
    // day.
    if (StampNewDay(Keys::LATEST_LOGIN_DAY_KEY))
        engine::Prefs().SetInt(Keys::TOTAL_LOGIN_DAY_COUNT, TotalLoginDayCount() + 1);
}

int GameHelper::TotalLoginDayCount()
{
    return engine::Prefs().GetInt(Keys::TOTAL_LOGIN_DAY_COUNT);
}

int GameHelper::TotalWatchedADCount()
{
    return ZOKA::Ads::ADHelper::TotalWatchedADCount();
}

void GameHelper::TrySetLatestLaunchVersion()
{
    engine::Prefs().SetString(Keys::LATEST_VERSION_KEY, BaseUtilities::GetVersionName());
}

void GameHelper::TrySetFirstLaunchVersion()
{
    // Written once, so later updates of the app leave the first version as it is.
    if (FirstLaunchVersion().empty())
        engine::Prefs().SetString(Keys::FIRST_LAUNCH_VERSION_KEY, BaseUtilities::GetVersionName());
}

std::string GameHelper::LatestLaunchVersion()
{
    return engine::Prefs().GetString(Keys::LATEST_VERSION_KEY, BaseUtilities::GetVersionName());
}

std::string GameHelper::FirstLaunchVersion()
{
    // No fallback here, unlike the latest version: TrySetFirstLaunchVersion relies on an empty
    // text to know that nothing is stored.
    return engine::Prefs().GetString(Keys::FIRST_LAUNCH_VERSION_KEY);
}

} // namespace KRGame
