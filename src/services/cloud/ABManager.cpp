/*
 * Keeps the flags in one shared table, which the typed getters read. Init first lays the stored
 * JSON over it; a coroutine then waits for the cloud start, hands the table to the remote service
 * as its defaults, fetches, and copies the service's values back into the table and the prefs for
 * the next run. Restoring has to come first, because the restored values become those defaults. A
 * value that a getter cannot read costs only that getter its value, while one that the copying
 * cannot read ends the copying.
 */
#include "services/cloud/ABManager.h"

#include "core/helpers/GameHelper.h"
#include "sdk/Phone.h"
#include "services/cloud/CloudServicesHelper.h"
#include "services/cloud/CrashReportHelper.h"
#include "services/cloud/ParseValue.h"
#include "services/push/PushNotificationManager.h"

using KRGame::GameHelper;
using ZOKA::Game::ExceptionHelper;

namespace {

using Keys = ABManager::Keys;
using SkinType = KRGame::CharacterManager::SkinType;

// The rows of `abDict` also decide what Restore accepts, so a new flag needs a row here to survive
// a restart. The two texts with a pref of their own start from it.
struct FlagState {
    sdk::Values abDict{
        {Keys::KEY_LINER_CLOSE_BUTTON_SHOW_KEY, false},
        {Keys::KEY_LINER_INTERVAL_KEY, 999},
        {Keys::SCORE_CONFIG_KEY, GameHelper::GetPlayerPrefForString(Keys::SCORE_CONFIG_KEY, "9, 13, 16")},
        {Keys::KEY_LINER_COMING_WITHOUT_DIALOG, false},
        {Keys::NOTIFICATION_TIME_CONFIG_KEY, "10, 22"},
        {Keys::INTERSTITIAL_AD_V1_ENABLE, false},
        {Keys::INTERSTITIAL_AD_V2_ENABLE, false},
        {Keys::INTERSTITIAL_AD_V2_ENABLE_LEVEL, 3},
        {Keys::INTERSTITIAL_AD_V2_COOL_DOWN, 90},
        {Keys::INTERSTITIAL_AD_V2_UNLOCK_ENABLE, false},
        {Keys::SOLD_OUT_SKIN, GameHelper::GetPlayerPrefForString(Keys::SOLD_OUT_SKIN)},
        {Keys::BANNER_ENABLE, true},
        {Keys::BANNER_START_SHOW_LEVEL, 2},
        {Keys::INTERSTITIAL_AD_V2_INTERVAL_AFTER_MANUAL_AD, 60},
        {Keys::RELIC_REBORN_FREQUENCY, 30},
        {Keys::RELIC_REBORN_MAX_PERCENTAGE, 0.2},
        {Keys::FPS_LOW_BANNER_DESTROY_TIME, 300},
    };
    bool Fetched = false;
    engine::Action FetchedCallback;
};

// Going through text lets a getter read a value by its own type, whatever kind the table holds.
std::string FlagText(const char* key)
{
    return ABManager::GetABDict().ValueOr(key).Text();
}

// The fallback also picks the type to parse. It covers only a text that does not parse; a flag
// that was never fetched gives its row in `abDict`.
template <class T>
T Flag(const char* key, T fallback)
{
    return TryParseValue<T>(FlagText(key)).value_or(fallback);
}

// One bad piece throws, so the caller gets all the numbers or none.
std::vector<int> ParseIntegers(std::string_view text)
{
    std::vector<int> numbers;
    for (const auto& piece : engine::Split(text, ','))
        numbers.push_back(ParseValue<int>(piece));
    return numbers;
}

// A number is turned into its name first, so both spellings end in the same lookup.
std::optional<SkinType> SkinNamed(std::string_view nameOrNumber)
{
    const auto number = engine::ParseInt(nameOrNumber);
    return engine::EnumNamed<SkinType>(number ? engine::NameOf(static_cast<SkinType>(*number)) : nameOrNumber);
}

void Restore()
{
    auto& table = ABManager::GetABDict();
    const auto stored = sdk::ValuesFromJson(GameHelper::GetPlayerPrefForString(Keys::LOCAL_CONFIG));
    for (const auto& [key, value] : stored.value_or(sdk::Values())) {
        // Drops stored flags that the table no longer lists.
        if (table.contains(key))
            table[key] = value;
    }
    // Comes from its own pref, after the loop: a fetch updates that pref but not the table, so the
    // JSON can hold an older value.
    table[Keys::IPAD_ROTATION_ENABLE] = GameHelper::GetPlayerPrefForInt(Keys::IPAD_ROTATION_ENABLE) == 1;
}

// Missing, unreadable, zero and negative intervals all become the default of 14,400,000 ms, which
// is four hours.
std::chrono::milliseconds StoredFetchInterval()
{
    const auto text = GameHelper::GetPlayerPrefForString(Keys::PREF_KEY_MINIMUM_FETCH_INTERVAL_KEY);
    const auto stored = engine::ParseInt64(text).value_or(0);
    return std::chrono::milliseconds(stored > 0 ? stored : ABManager::DEFAULT_MINIMUM_FETCH_INTERVAL);
}

// The interval needs a default too, since TakeFetchedFlags parses it before anything else.
sdk::Values RemoteDefaults(std::chrono::milliseconds fetchInterval)
{
    sdk::Values defaults{{Keys::KEY_MINIMUM_FETCH_INTERVAL_KEY, fetchInterval.count()}};
    for (const auto& [key, value] : ABManager::GetABDict())
        defaults[key] = value;
    return defaults;
}

std::string RemoteText(const char* key)
{
    return sdk::Phone().flags->Get(key).Text();
}

// A failed parse throws before the assignment, so the table keeps its old value.
template <class T>
void CopyRemote(const char* key)
{
    ABManager::GetABDict()[key] = ParseValue<T>(RemoteText(key));
}

// The separate pref holds the text even if a later flag stops TakeFetchedFlags before it saves the
// JSON.
void KeepRemoteText(const char* key)
{
    ABManager::GetABDict()[key] = RemoteText(key);
    GameHelper::SetPlayerPrefForString(key, RemoteText(key));
}

void KeepNotificationHours()
{
    const auto text = RemoteText(Keys::NOTIFICATION_TIME_CONFIG_KEY);
    if (text.empty())
        return;
    // "9,21" stores 9 and 21; a list of any other length leaves both hours as they were.
    if (const auto hours = ParseIntegers(text); hours.size() == 2) {
        engine::Prefs().SetInt(KRGame::PushNotificationManager::Keys::EARLIEST_HOUR_KEY, hours[0]);
        engine::Prefs().SetInt(KRGame::PushNotificationManager::Keys::LATEST_HOUR_KEY, hours[1]);
    }
}

/// A value of the wrong kind ends it; what was taken before that stays.
void TakeFetchedFlags()
{
    // Parsed first, so that a bad interval stops the take before any flag has changed.
    const auto fetchInterval = ParseValue<std::int64_t>(RemoteText(Keys::KEY_MINIMUM_FETCH_INTERVAL_KEY));

    CopyRemote<bool>(Keys::KEY_LINER_CLOSE_BUTTON_SHOW_KEY);
    CopyRemote<std::int64_t>(Keys::KEY_LINER_INTERVAL_KEY);
    CopyRemote<bool>(Keys::KEY_LINER_COMING_WITHOUT_DIALOG);
    CopyRemote<bool>(Keys::BANNER_ENABLE);
    CopyRemote<std::int64_t>(Keys::BANNER_START_SHOW_LEVEL);
    CopyRemote<std::int64_t>(Keys::INTERSTITIAL_AD_V2_INTERVAL_AFTER_MANUAL_AD);
    CopyRemote<std::int64_t>(Keys::RELIC_REBORN_FREQUENCY);
    CopyRemote<double>(Keys::RELIC_REBORN_MAX_PERCENTAGE);
    CopyRemote<double>(Keys::FPS_LOW_BANNER_DESTROY_TIME);

    const bool rotates = ParseValue<bool>(RemoteText(Keys::IPAD_ROTATION_ENABLE));
    GameHelper::SetPlayerPrefForInt(Keys::IPAD_ROTATION_ENABLE, rotates ? 1 : 0);
    // An empty text keeps the levels in use, whereas an empty SOLD_OUT_SKIN below is stored and
    // clears the list.
    if (!RemoteText(Keys::SCORE_CONFIG_KEY).empty())
        KeepRemoteText(Keys::SCORE_CONFIG_KEY);
    KeepNotificationHours();
    KeepRemoteText(Keys::SOLD_OUT_SKIN);

    CopyRemote<bool>(Keys::INTERSTITIAL_AD_V1_ENABLE);
    CopyRemote<bool>(Keys::INTERSTITIAL_AD_V2_ENABLE);
    CopyRemote<std::int64_t>(Keys::INTERSTITIAL_AD_V2_ENABLE_LEVEL);
    CopyRemote<std::int64_t>(Keys::INTERSTITIAL_AD_V2_COOL_DOWN);
    CopyRemote<bool>(Keys::INTERSTITIAL_AD_V2_UNLOCK_ENABLE);

    // Reached only when every parse above has succeeded. Otherwise the stored JSON stays as it
    // was, though flags already copied are live for this run.
    GameHelper::SetPlayerPrefForString(Keys::LOCAL_CONFIG, sdk::ValuesToJson(ABManager::GetABDict()));
    GameHelper::SetPlayerPrefForString(Keys::PREF_KEY_MINIMUM_FETCH_INTERVAL_KEY, std::to_string(fetchInterval));
    auto& state = engine::Single<FlagState>();
    // Set before the callback, which can therefore rely on IsFetched.
    state.Fetched = true;
    if (state.FetchedCallback)
        state.FetchedCallback();
    sdk::Phone().flags->SetMinimumFetchInterval(std::chrono::milliseconds(fetchInterval));
}

/// After a failed fetch the service still serves its last values, or the defaults.
engine::Task<> FetchWhateverTheOutcome(sdk::RemoteFlags& service)
{
    try {
        co_await service.FetchAndActivate();
    } catch (...) {
        ExceptionHelper::Handle(std::current_exception());
    }
}

} // namespace

void ABManager::Init()
{
    Restore();
    RemoteFlagsInit();
}

engine::Task<> ABManager::RemoteFlagsInit()
{
    try {
        CloudServicesHelper::Init();
        const auto fetchInterval = StoredFetchInterval();
        co_await CloudServicesHelper::WaitInitFinish();
        if (!CloudServicesHelper::IsAvailable())
            co_return;
        CrashReportHelper::MarkAvailable();

        auto& service = *sdk::Phone().flags;
        co_await service.SetMinimumFetchInterval(fetchInterval);
        // Must precede the fetch: if that fails, these are what the service can still serve.
        co_await service.SetDefaults(RemoteDefaults(fetchInterval));
        co_await FetchWhateverTheOutcome(service);
        TakeFetchedFlags();
    } catch (...) {
        ExceptionHelper::Handle(std::current_exception());
    }
}

// Also true after a failed fetch, once the service's last values or defaults have been taken in.
bool ABManager::IsFetched()
{
    return engine::Single<FlagState>().Fetched;
}

// Replaces the earlier callback. One set after the flags were taken in is not called for them, so
// check IsFetched as well.
void ABManager::SetFetchedCallback(engine::Action callback)
{
    engine::Single<FlagState>().FetchedCallback = std::move(callback);
}

sdk::Values& ABManager::GetABDict()
{
    return engine::Single<FlagState>().abDict;
}

std::vector<int> ABManager::ScoreConfigList()
{
    std::vector<int> levels{7, 12, 15};
    // The assignment happens only after the whole list has parsed, so a bad piece leaves 7, 12,
    // 15.
    ExceptionHelper::Try([&] { levels = ParseIntegers(FlagText(Keys::SCORE_CONFIG_KEY)); });
    return levels;
}

std::optional<std::vector<SkinType>> ABManager::SoldOutSkin()
{
    const auto text = FlagText(Keys::SOLD_OUT_SKIN);
    if (text.empty())
        return std::nullopt;
    std::vector<SkinType> skins;
    for (const auto& piece : engine::Split(text, ',')) {
        // Unknown names are skipped, so a text of nothing else gives an empty list, not none.
        if (const auto skin = SkinNamed(engine::Trim(piece)))
            skins.push_back(*skin);
    }
    return skins;
}

bool ABManager::NeedLinerCloseButtonShow()
{
    return Flag(Keys::KEY_LINER_CLOSE_BUTTON_SHOW_KEY, false);
}

bool ABManager::LinerComingWithoutDialog()
{
    return Flag(Keys::KEY_LINER_COMING_WITHOUT_DIALOG, false);
}

// The table starts at 999; 120 is returned only for a text that is not a number.
std::int64_t ABManager::LinerInterval()
{
    return Flag(Keys::KEY_LINER_INTERVAL_KEY, std::int64_t{120});
}

bool ABManager::InterstitialADV1Enable()
{
    return Flag(Keys::INTERSTITIAL_AD_V1_ENABLE, true);
}

bool ABManager::InterstitialADV2Enable()
{
    return Flag(Keys::INTERSTITIAL_AD_V2_ENABLE, false);
}

bool ABManager::InterstitialADV2UnlockEnable()
{
    return Flag(Keys::INTERSTITIAL_AD_V2_UNLOCK_ENABLE, false);
}

int ABManager::InterstitialADV2EnableLevel()
{
    return Flag(Keys::INTERSTITIAL_AD_V2_ENABLE_LEVEL, 3);
}

int ABManager::InterstitialADV2CoolDown()
{
    return Flag(Keys::INTERSTITIAL_AD_V2_COOL_DOWN, 90);
}

int ABManager::InterstitialADV2IntervalAfterManualAD()
{
    return Flag(Keys::INTERSTITIAL_AD_V2_INTERVAL_AFTER_MANUAL_AD, 60);
}

bool ABManager::BannerEnable()
{
    return Flag(Keys::BANNER_ENABLE, false);
}

int ABManager::BannerStartLevel()
{
    return Flag(Keys::BANNER_START_SHOW_LEVEL, 2);
}

int ABManager::RelicRebornFrequency()
{
    return Flag(Keys::RELIC_REBORN_FREQUENCY, 30);
}

float ABManager::RelicRebornMaxPercentage()
{
    return Flag(Keys::RELIC_REBORN_MAX_PERCENTAGE, 0.2f);
}

float ABManager::FPSLowBannerDestroyTime()
{
    return Flag(Keys::FPS_LOW_BANNER_DESTROY_TIME, 300.0f);
}
