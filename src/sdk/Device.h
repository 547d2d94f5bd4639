#pragma once

#include "engine/math/Math.h"
#include "engine/time/Time.h"

#include <optional>
#include <string>
#include <string_view>

namespace sdk {

struct Notification {
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    /// In local time.
    engine::DateTime fireTime;
    std::string data;
};

class Notifications {
public:
    virtual ~Notifications() = default;
    virtual void RegisterChannel(std::string_view id, std::string_view name, std::string_view description,
                                 int importance) = 0;
    virtual void Schedule(const Notification& notification) = 0;
    /// Both the scheduled and the shown ones.
    virtual void CancelAll() = 0;
};

class StoreReview {
public:
    virtual ~StoreReview() = default;
    /// The store never tells whether the player rated.
    virtual void RequestReview() = 0;
};

/// This one is a desktop's: there is no motor.
class Vibrator {
public:
    virtual ~Vibrator() = default;
    virtual bool HasVibrator() const { return false; }
    virtual bool HasAmplitudeControl() const { return false; }
    /// `amplitude` is 1..255.
    virtual void Vibrate(std::chrono::milliseconds /*duration*/, int /*amplitude*/) {}
    virtual void Cancel() {}
};

/// In units of gravity. This one is a desktop's, which has no sensor.
class Accelerometer {
public:
    virtual ~Accelerometer() = default;
    virtual std::optional<engine::Vec3> Acceleration() const { return std::nullopt; }
};

} // namespace sdk
