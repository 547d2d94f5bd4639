/*
 * Runs one ad unit through a cycle of load, show and load again, driven by the events of its ad
 * format. The constructor subscribes and starts the first load; OnLoaded, OnLoadFailed, OnHidden
 * and OnDisplayFailed then keep the cycle going. ShowUnit stores the close handler, and Close
 * hands it the outcome when the ad is hidden or could not be displayed.
 */
#include "services/ads/MediationADLoader.h"

#include "sdk/Phone.h"
#include "services/ads/ADManager.h"

namespace ZOKA::Ads {
namespace {

/// The wait after a failed load doubles this often, from 2 s to 64 s.
constexpr int MAX_RETRY_EXPONENT = 6;

} // namespace

MediationADLoader::MediationADLoader(ADPlacement placement, ADType type, const std::string& unitId)
    : BaseADLoader(placement, type, unitId, ADSource::Mediation.name, true)
{
    // Without a unit id the loader neither listens nor loads, and IsUnitReady stays false.
    if (UnitId().empty())
        return;
    // Subscribing comes first, so that no result of the first load can be missed.
    Listen();
    Load();
}

std::string MediationADLoader::GetIlrd() const
{
    if (!currentAdInfo)
        return {};
    return sdk::ValuesToJson({{"adUnitIdentifier", currentAdInfo->adUnitIdentifier},
                              {"networkName", currentAdInfo->networkName},
                              {"networkPlacement", currentAdInfo->networkPlacement},
                              {"creativeIdentifier", currentAdInfo->creativeIdentifier},
                              {"placement", currentAdInfo->placement},
                              {"revenue", currentAdInfo->revenue}});
}

sdk::AdFormat& MediationADLoader::Format() const
{
    return IsRewarded() ? sdk::Phone().ads->Rewarded() : sdk::Phone().ads->Interstitial();
}

bool MediationADLoader::IsUnitReady() const
{
    return !UnitId().empty() && Format().IsReady(UnitId());
}

void MediationADLoader::ShowUnit(CloseHandler handler)
{
    // Both are set before Show, since the events of this show read them. A reward flag left from
    // an earlier show would count this one as completed.
    closeHandler = std::move(handler);
    isRewardedAdReceivedReward = false;
    Format().Show(UnitId());
}

void MediationADLoader::Load()
{
    Format().Load(UnitId());
}

// The service tells every loader about every unit, so each has to pick out its own.
void MediationADLoader::Listen()
{
    const auto listen = [this](auto& event, auto handler) {
        event.Add(listening, [this, handler](const sdk::AdInfo& ad, auto... details) {
            if (ad.adUnitIdentifier == UnitId())
                handler(ad, details...);
        });
    };
    const auto keepRecord = [this](const auto& ad) { currentAdInfo = ad; };

    auto& format = Format();
    listen(format.loaded, [this](const auto& ad) { OnLoaded(ad); });
    listen(format.displayed, keepRecord);
    listen(format.revenuePaid, keepRecord);
    // The reward is just noted here; the handler hears of it in OnHidden, once the ad has closed.
    listen(format.rewardReceived, [this](const auto& ad) {
        isRewardedAdReceivedReward = true;
        currentAdInfo = ad;
    });
    listen(format.hidden, [this](const auto& ad) { OnHidden(ad); });
    listen(format.displayFailed, [this](const auto& ad, auto error) { OnDisplayFailed(ad, error); });
    format.loadFailed.Add(listening, [this](const std::string& unit, sdk::AdError error) {
        if (unit == UnitId())
            OnLoadFailed(error);
    });
}

void MediationADLoader::OnLoaded(const sdk::AdInfo& ad)
{
    RetryAttempt() = 0;
    // An interstitial loader never fills the name, so its platform stays empty in the logs.
    if (IsRewarded())
        netWorkName = ad.networkName;
    currentAdInfo = ad;
}

void MediationADLoader::OnLoadFailed(sdk::AdError error)
{
    SendError(ADSource::Mediation.name, error);
    netWorkName.clear();
    // Counting before the shift makes the first wait 2 s; the third failure in a row waits 1 << 3
    // = 8 s. The cap also keeps the shift within the range of an int.
    const int attempt = ++RetryAttempt();
    engine::After(*this, 1s * (1 << std::min(attempt, MAX_RETRY_EXPONENT)), [this] { Load(); });
}

void MediationADLoader::OnHidden(const sdk::AdInfo& ad)
{
    // A hidden interstitial counts as completed, a rewarded video just when its reward event came
    // first. Close must precede the clearing, because the handler may log the finished video
    // through GetPlatform, which returns this name.
    Close(!IsRewarded() || isRewardedAdReceivedReward);
    netWorkName.clear();
    currentAdInfo = ad;
    Load();
}

void MediationADLoader::OnDisplayFailed(const sdk::AdInfo& ad, sdk::AdError error)
{
    SendError(ad.networkName, error);
    Close(false);
    Load();
}

// A handler is used up by its call: were it kept, a show by another loader of the same unit would pay it again.
void MediationADLoader::Close(bool completed)
{
    // The member is emptied before the call, so a handler that starts another show can store a new
    // one without losing it.
    if (const auto handler = std::exchange(closeHandler, {}))
        engine::Guarded([&] { handler(completed); });
}

void MediationADLoader::SendError(std::string_view network, sdk::AdError error) const
{
    const auto* prefix = IsRewarded() ? "rewarded_video_error_" : "interstitial_error_";
    const auto reason = error == sdk::AdError::NoFill ? "no_fill" : sdk::AdErrorName(error);
    ADManager::SendLog("ad_error", fmt::format("{}{}_{}", prefix, network, reason));
}

} // namespace ZOKA::Ads
