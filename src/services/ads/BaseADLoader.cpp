/*
 * Turns a request to show an ad into the call that fits the loader's type. Show checks IsReady,
 * then passes the close handler to a hook of the derived class, which reports the outcome through
 * it. Log lines take the network and the revenue record from the derived class at the moment of
 * logging.
 */
#include "services/ads/BaseADLoader.h"

#include "services/ads/ADManager.h"

namespace ZOKA::Ads {

BaseADLoader::BaseADLoader(ADPlacement placement, ADType type, const std::string& unitId, std::string_view sourceName,
                           bool isMediation)
    : Type(type), RewardedAdUnitId(type == ADType::RewardedVideo ? unitId : ""),
      InterstitialAdUnitId(type == ADType::Interstitial ? unitId : ""), placement(placement), sourceName(sourceName),
      isMediation(isMediation)
{}

void BaseADLoader::Show(CloseHandler closeHandler)
{
    // Calling an empty std::function throws, so a missing handler becomes one that does nothing.
    if (!closeHandler)
        closeHandler = [](bool) {};
    if (!IsReady()) {
        closeHandler(false);
    } else if (Type == ADType::RewardedVideo) {
        ShowRewardedAd([this, closeHandler](bool rewarded) {
            closeHandler(rewarded);
            if (rewarded)
                SendLog("rewarded_video_finish");
        });
        SendLog("rewarded_video_impression");
    } else {
        ShowInterstitial(std::move(closeHandler));
        SendLog("interstitial_impression");
    }
}

bool BaseADLoader::IsReady() const
{
    if (Type == ADType::Interstitial)
        return IsInterstitialReady();
    return Type == ADType::RewardedVideo && IsRewardedAdReady();
}

void BaseADLoader::SendLog(std::string_view label) const
{
    // The source name is sent for mediation loaders and left blank for others.
    ADManager::SendLog(engine::NameOf(placement), label, GetPlatform(), isMediation ? sourceName : "", GetIlrd());
}

} // namespace ZOKA::Ads
