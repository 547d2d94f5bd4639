#include "core/settings/SettingManager.h"
#include "sdk/Phone.h"
#include "services/device/VibrateHelper.h"
#include "support/EngineTest.h"

namespace {

struct Motor : sdk::Vibrator {
    bool HasVibrator() const override { return true; }
    void Vibrate(std::chrono::milliseconds duration, int amplitude) override
    {
        pulses.emplace_back(duration.count(), amplitude);
    }

    std::vector<std::pair<std::int64_t, int>> pulses;
};

using VibrationTest = EngineTest;

TEST_F(VibrationTest, PulsesKeepTheirDistanceAndObeyTheSwitch)
{
    const auto motor = std::make_shared<Motor>();
    sdk::Phone().vibrator = motor;
    for (const auto pause : {50ms, 50ms, 150ms}) {
        RunFor(pause);
        KRGame::VibrateHelper::Vibrate();
    }
    SettingManager::SwitchVibration();
    RunFor(1s);
    KRGame::VibrateHelper::Vibrate();
    EXPECT_THAT(motor->pulses, testing::ElementsAre(testing::Pair(20, 255), testing::Pair(20, 255)));
}

} // namespace
