/*
 * Chooses the ad configuration once, at construction, from the stored preference or else the
 * built-in text. A fetch writes only the preference and never touches `config`, so what it brings
 * takes effect at the next start, and placements don't change during a run.
 */
#include "services/ads/ADConfigManager.h"

#include "core/helpers/GameHelper.h"
#include "services/backend/NetworkHelper.h"
#include "services/cloud/ExceptionHelper.h"

namespace ZOKA::Ads {
namespace {

using Global::NetworkHelper;
using ::KRGame::GameHelper;

constexpr auto FETCH_TIMEOUT = 15s;

ADConfig StoredOrDefault()
{
    if (auto stored = engine::FromJson<ADConfig>(GameHelper::GetPlayerPrefForString(ADConfigManager::AD_CONFIG_KEY)))
        return std::move(*stored);
    // `value()` throws when the text can't be read, so the built-in JSON must always parse as an
    // `ADConfig`.
    return engine::FromJson<ADConfig>(ADConfigManager::GetDefaultADConfig()).value();
}

} // namespace

ADConfigManager::ADConfigManager() : config(StoredOrDefault()) {}

std::string_view ADConfigManager::GetDefaultADConfig()
{
    return R"({
        "manual_ad": {
            "need_other_instead": false,
            "disable": false,
            "reward_video": {"max": {"id": "0b9d2c41e7a5f836"}, "count_down_interval": 30},
            "mediation": [{"source": "max", "type": 1}],
            "count_down_interval": 30
        },
        "passive_ad": {
            "disable": false,
            "interstitial": {"max": {"id": "d1e8b4c7a2f09e63"}, "count_down_interval": 30},
            "mediation": [{"source": "max", "type": 0}],
            "count_down_interval": 30
        },
        "banner_ad": {
            "disable": false,
            "banner_video": {"max": {"id": "6c3a09f2b8e4d157"}},
            "mediation": [{"source": "max", "type": 2}]
        }
    })";
}

engine::Task<> ADConfigManager::FetchAsync()
{
    // `DidFinishLaunch` doesn't await this task, so failures of the request, the parsing and the
    // storing are all handled here.
    try {
        const auto response =
            co_await NetworkHelper::Send(NetworkHelper::GetRequest(Global::URLHelper::ADS_CONFIG), FETCH_TIMEOUT);
        UpdateConfig(NetworkHelper::DataInResponse<ADConfig>(response));
    } catch (...) {
        Global::ExceptionHelper::Handle(std::current_exception());
    }
}

void ADConfigManager::UpdateConfig(const std::optional<ADConfig>& fetched)
{
    // An answer with only "banner_ad", or with no section at all, is dropped, and the earlier
    // stored configuration stays.
    if (fetched && (fetched->manualAd || fetched->passiveAd))
        GameHelper::SetPlayerPrefForString(AD_CONFIG_KEY, engine::ToJson(*fetched));
}

} // namespace ZOKA::Ads
