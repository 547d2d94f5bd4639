/*
 * Detects shakes by comparing each reading with a running average of the readings. The first
 * listener starts a timer that reads the sensor, and each reading goes through Sample, which fires
 * the event.
 */
#include "services/device/MobileShakeUtilities.h"

#include "sdk/Phone.h"

namespace ZOKA::Utility {
namespace {

// Share of a new reading in the average: (1/60 s) / (1 s), about 0.017.
constexpr auto LOW_PASS_FILTER_FACTOR = static_cast<float>(MobileShakeUtilities::accelerometerUpdateInterval /
                                                           MobileShakeUtilities::lowPassKernelWidthInSeconds);

} // namespace

MobileShakeUtilities& MobileShakeUtilities::Instance()
{
    return engine::Single<MobileShakeUtilities>();
}

void MobileShakeUtilities::AddListener(const engine::Owner& owner, engine::Action listener)
{
    shaken.Add(owner, std::move(listener));
    if (!timer.IsRunning())
        timer = engine::Every(*this, accelerometerUpdateInterval, [this] { ReadSensor(); });
}

void MobileShakeUtilities::ReadSensor()
{
    // Without a reading the tick is skipped, and the average stays as it was.
    if (const auto acceleration = sdk::Phone().accelerometer->Acceleration())
        Sample(*acceleration);
}

void MobileShakeUtilities::Sample(engine::Vec3 acceleration)
{
    // The first reading becomes the average itself, so its deviation is zero and it can't count as
    // a shake.
    if (!lowPassValue)
        lowPassValue = acceleration;
    *lowPassValue = glm::mix(*lowPassValue, acceleration, LOW_PASS_FILTER_FACTOR);
    const engine::Vec3 deviation = acceleration - *lowPassValue;
    // Comparing squares spares a square root: the deviation must reach 2, so its square must reach
    // 4.
    if (glm::dot(deviation, deviation) >= shakeDetectionThreshold * shakeDetectionThreshold)
        shaken();
}

} // namespace ZOKA::Utility
