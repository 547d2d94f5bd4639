/*
 * Checks the spacing and strength of vibration pulses and the detection of shakes. `Motor` and
 * `Sensor` take the place of the phone's devices: one records pulses, the other returns a set
 * acceleration and counts how often it is read. Time passes only through `RunFor` and `RunFrames`,
 * so the gaps between calls are exact enough to test.
 */
#include "core/settings/SettingManager.h"
#include "sdk/Phone.h"
#include "services/device/AndroidVibration.h"
#include "services/device/MobileShakeUtilities.h"
#include "services/device/VibrateHelper.h"
#include "support/EngineTest.h"

namespace {

using namespace testing;
using ZOKA::Mobile::Android::AndroidVibration;
using ZOKA::Utility::MobileShakeUtilities;

struct Motor : sdk::Vibrator {
    bool HasVibrator() const override { return true; }
    bool HasAmplitudeControl() const override { return hasAmplitudeControl; }
    void Vibrate(std::chrono::milliseconds duration, int amplitude) override
    {
        pulses.emplace_back(duration.count(), amplitude);
    }

    bool hasAmplitudeControl = false;
    std::vector<std::pair<std::int64_t, int>> pulses;
};

struct Sensor : sdk::Accelerometer {
    std::optional<engine::Vec3> Acceleration() const override
    {
        ++readings;
        return acceleration;
    }

    engine::Vec3 acceleration{0, -1, 0};
    // Mutable, because the reading is counted inside a const method.
    mutable int readings = 0;
};

class VibrationTest : public EngineTest {
protected:
    VibrationTest() { sdk::Phone().vibrator = motor; }

    std::shared_ptr<Motor> motor = std::make_shared<Motor>();
};

TEST_F(VibrationTest, PulsesKeepTheirDistanceAndObeyTheSwitch)
{
    // The calls come at 50, 100 and 250 ms. The second is only 50 ms after the first pulse and is
    // dropped; the third is 200 ms after it and goes through.
    for (const auto pause : {50ms, 50ms, 150ms}) {
        RunFor(pause);
        KRGame::VibrateHelper::Vibrate();
    }
    SettingManager::SwitchVibration();
    // A full second passes, so the missing third pulse is due to the switch and not to the
    // spacing.
    RunFor(1s);
    KRGame::VibrateHelper::Vibrate();
    EXPECT_THAT(motor->pulses, ElementsAre(Pair(20, 255), Pair(20, 255)));
}

TEST_F(VibrationTest, OnlyAMotorWithAmplitudeControlGetsTheStrengthAskedFor)
{
    // Pairs of strength asked for and strength expected: zero and negative values become 255, and
    // 900 is capped there. Without amplitude control even 100 becomes 255.
    const std::pair<int, int> asked[] = {{-1, 255}, {-7, 255}, {0, 255}, {100, 100}, {255, 255}, {900, 255}};
    for (const bool control : {false, true}) {
        motor->hasAmplitudeControl = control;
        for (const auto& [amplitude, expected] : asked) {
            motor->pulses.clear();
            RunFor(200ms);
            AndroidVibration::Vibrate(20, amplitude);
            EXPECT_THAT(motor->pulses, ElementsAre(Pair(20, control ? expected : 255))) << amplitude;
        }
    }
}

TEST_F(VibrationTest, AShakeIsAJoltAgainstTheSmoothedCourse)
{
    const auto sensor = std::make_shared<Sensor>();
    sdk::Phone().accelerometer = sensor;
    RunFor(1s);
    // The sensor is not read at all until somebody listens.
    EXPECT_EQ(sensor->readings, 0);

    int shakes = 0;
    engine::Owner listener;
    MobileShakeUtilities::Instance().AddListener(listener, [&] { ++shakes; });
    RunFor(1s);
    EXPECT_GT(sensor->readings, 50);
    // Tilting the phone slowly is no shake.
    for (int step = 0; step < 120; ++step) {
        // Turns gravity by 1/120 radian a frame, to just under 57 degrees in all, while its length
        // stays 1.
        sensor->acceleration = glm::vec3(std::sin(step / 120.0f), -std::cos(step / 120.0f), 0);
        RunFrames(1);
    }
    EXPECT_EQ(shakes, 0);
    // A jolt that the phone then stays in shakes it until the smoothed course has caught up.
    sensor->acceleration = {0, 1.5f, 0};
    RunFrames(1);
    EXPECT_GT(shakes, 0);
    RunFor(1s);
    // The count after one second must be final: the jolt is still there, but the smoothed course
    // has reached it.
    const int jolted = shakes;
    RunFor(1s);
    EXPECT_EQ(shakes, jolted);
}

} // namespace
