#pragma once

#include "engine/time/Time.h"

namespace KRGame {

/// Haptic responses, for a player who has them switched on.
class VibrateHelper {
public:
    static void Vibrate();
    static void WeakVibrate() { Vibrate(); }
    /// Replaces a repetition that is running.
    static void StartContinuityVibration(engine::Seconds delayTime, engine::Seconds deltaSecond);
    static void StopContinuityVibration();
};

} // namespace KRGame
