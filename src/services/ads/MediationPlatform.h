#pragma once

#include "core/base/Singleton.h"

#include <string_view>

namespace ZOKA::Ads {

/// Starts the ad-mediation service, and tells analytics of every paid impression.
class MediationPlatform : public Utility::Singleton<MediationPlatform> {
public:
    void Init(std::string_view userId);

    bool isInitialized = false;
};

} // namespace ZOKA::Ads
