#pragma once

#include "engine/base/Event.h"
#include "engine/math/Math.h"
#include "engine/time/Timer.h"

namespace ZOKA::Utility {

/// Tells its listeners when the phone is shaken: when a reading of the accelerometer strays far enough from their
/// smoothed course. It reads the sensor only while someone listens.
class MobileShakeUtilities : public engine::Owner {
public:
    static constexpr engine::Seconds accelerometerUpdateInterval{1.0 / 60};
    static constexpr engine::Seconds lowPassKernelWidthInSeconds{1};
    /// In units of gravity.
    static constexpr float shakeDetectionThreshold = 2;

    static MobileShakeUtilities& Instance();

    void AddListener(const engine::Owner& owner, engine::Action listener);
    /// Takes one reading in. The timer passes the sensor's.
    void Sample(engine::Vec3 acceleration);

private:
    void ReadSensor();

    engine::Event<> shaken;
    std::optional<engine::Vec3> lowPassValue;
    engine::Timer timer;
};

} // namespace ZOKA::Utility
