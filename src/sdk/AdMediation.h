#pragma once

#include "engine/base/Event.h"

#include <optional>
#include <string>

namespace sdk {

struct AdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeIdentifier;
    /// In US dollars.
    double revenue = 0;
};

enum class AdError {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
    NoActivity = -5601,
    DontKeepActivitiesEnabled = -5602,
};

/// The member's name, or the number for a code that has none.
std::string AdErrorName(AdError error);

/// The ads of one kind. Its events concern every unit, and never come inside the call that causes them. A show ends
/// with `displayed`, `rewardReceived` if it was earned, and `hidden`; or with `displayFailed` alone.
class AdFormat {
public:
    virtual ~AdFormat() = default;
    virtual void Load(const std::string& unit) = 0;
    /// False from `Show` until the unit has been loaded again.
    virtual bool IsReady(const std::string& unit) const = 0;
    virtual void Show(const std::string& unit) = 0;

    engine::Event<const AdInfo&> loaded;
    engine::Event<const std::string&, AdError> loadFailed;
    engine::Event<const AdInfo&> displayed;
    engine::Event<const AdInfo&, AdError> displayFailed;
    engine::Event<const AdInfo&> revenuePaid;
    engine::Event<const AdInfo&> rewardReceived;
    engine::Event<const AdInfo&> hidden;
};

class AdMediation {
public:
    virtual ~AdMediation() = default;
    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    /// Remembered across runs: the game hands it over only in the run that asked.
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void Initialize() = 0;
    virtual std::optional<std::string> CountryCode() const = 0;
    virtual AdFormat& Rewarded() = 0;
    virtual AdFormat& Interstitial() = 0;

    engine::Event<> initialized;
    engine::Event<const AdInfo&> bannerRevenuePaid;
};

} // namespace sdk
