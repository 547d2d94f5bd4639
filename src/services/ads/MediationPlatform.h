#pragma once

#include "core/base/Singleton.h"

#include <string_view>

namespace ZOKA::Ads {

/// An ad service that the game starts once.
class IAdPlatform {
public:
    virtual ~IAdPlatform() = default;
    virtual bool isInitialized() const = 0;
    virtual void SetDebugMode(bool enabled) = 0;
};

/// Starts the ad-mediation service, and tells analytics of every paid impression.
class MediationPlatform : public Utility::Singleton<MediationPlatform>, public IAdPlatform {
public:
    /// Later calls, once the service has started, do nothing.
    void Init(std::string_view userId);

    bool isInitialized() const override { return initialized; }
    /// The service has no debug mode of its own to switch.
    void SetDebugMode(bool /*enabled*/) override {}

private:
    bool initialized = false;
};

} // namespace ZOKA::Ads
