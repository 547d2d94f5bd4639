/*
 * Plays short pulses if the player's setting allows them, and hands repeated vibration over to
 * GameHelper.
 */
#include "services/device/VibrateHelper.h"

#include "core/helpers/BaseUtilities.h"
#include "core/helpers/GameHelper.h"
#include "core/settings/SettingManager.h"

namespace KRGame {
namespace {

// Vibrate passes this on as a bare count, so the unit must stay milliseconds.
constexpr std::chrono::milliseconds PULSE = 20ms;

} // namespace

void VibrateHelper::Vibrate()
{
    if (SettingManager::IsVibrationOpen())
        ZOKA::Utility::BaseUtilities::Vibrate(PULSE.count());
}

void VibrateHelper::StartContinuityVibration(engine::Seconds delayTime, engine::Seconds deltaSecond)
{
    GameHelper::Instance().StartContinuityVibration(delayTime, deltaSecond);
}

void VibrateHelper::StopContinuityVibration()
{
    GameHelper::Instance().StopContinuityVibration();
}

} // namespace KRGame
