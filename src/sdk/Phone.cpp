/*
 * Builds the shared set of phone services from local versions and picks what carries backend
 * requests. A replacement goes in by assigning a member of `Phone()`.
 */
#include "sdk/Phone.h"

#include "engine/Engine.h"
#include "sdk/Settings.h"
#include "sdk/local/LocalAdMediation.h"
#include "sdk/local/LocalBackend.h"
#include "sdk/local/LocalCloud.h"
#include "sdk/local/RecordingServices.h"

namespace sdk {

// The default signer accepts whatever arguments `Signer` passes and returns the empty text, so
// local requests go unsigned.
PhoneServices::PhoneServices()
    : cloud(std::make_shared<LocalCloudPlatform>()), crashes(std::make_shared<LocalCrashReports>()),
      flags(std::make_shared<LocalRemoteFlags>()), messaging(std::make_shared<CloudMessaging>()),
      eventAnalytics(std::make_shared<LocalEventAnalytics>()), attribution(std::make_shared<LocalAttribution>()),
      social(std::make_shared<LocalSocialEvents>()), secondAnalytics(std::make_shared<LocalSecondAnalytics>()),
      ads(std::make_shared<LocalAdMediation>()), notifications(std::make_shared<LocalNotifications>()),
      storeReview(std::make_shared<LocalStoreReview>()), vibrator(std::make_shared<Vibrator>()),
      accelerometer(std::make_shared<Accelerometer>()), sign([](auto&&...) { return std::string(); })
{}

PhoneServices& Phone()
{
    return engine::Single<PhoneServices>();
}

engine::HttpDevice& BackendTransport()
{
    // Read on each call, so settings installed later redirect the next caller that asks; a
    // transport kept from before does not follow.
    if (CurrentSettings().apiHost.empty())
        return engine::Single<LocalBackend>();
    return *engine::App().GetDevices().http;
}

} // namespace sdk
