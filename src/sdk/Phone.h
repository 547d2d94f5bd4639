#pragma once

#include "sdk/AdMediation.h"
#include "sdk/Analytics.h"
#include "sdk/Cloud.h"
#include "sdk/Device.h"

namespace engine {
class HttpDevice;
}

namespace sdk {

/// Signs a backend request. The empty text leaves it unsigned.
using Signer = std::function<std::string(std::uint32_t random, const std::string& id, std::int32_t idLength,
                                         std::int64_t timestamp, std::int64_t number)>;

/// What a phone offers a game. Each starts as its local version, which sends nothing off the machine; a port or a test
/// puts its own in before the game starts.
struct PhoneServices {
    PhoneServices();

    std::shared_ptr<CloudPlatform> cloud;
    std::shared_ptr<CrashReports> crashes;
    std::shared_ptr<RemoteFlags> flags;
    std::shared_ptr<CloudMessaging> messaging;
    std::shared_ptr<EventAnalytics> eventAnalytics;
    std::shared_ptr<Attribution> attribution;
    std::shared_ptr<SocialEvents> social;
    std::shared_ptr<SecondAnalytics> secondAnalytics;
    std::shared_ptr<AdMediation> ads;
    std::shared_ptr<Notifications> notifications;
    std::shared_ptr<StoreReview> storeReview;
    std::shared_ptr<Vibrator> vibrator;
    std::shared_ptr<Accelerometer> accelerometer;
    Signer sign;
};

PhoneServices& Phone();

/// What carries requests to the backend: the engine's HTTP device, or the in-process backend when no host is set.
engine::HttpDevice& BackendTransport();

} // namespace sdk
