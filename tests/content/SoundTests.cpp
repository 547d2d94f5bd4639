#include "content/BakedAssets.h"
#include "kit/Baker.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <numeric>

namespace content {
namespace {

namespace fs = std::filesystem;

const fs::path ASSETS = BakedAssets();
const std::set<std::string> LOOPS{"Ambient1",          "CosplayAmbient",   "Sound/SpendMoney",      "Audio/PirateShip",
                                  "Audio/FerrisWheel", "Audio/WaterSlide", "Audio/HelicopterRotor", "Audio/DroneRotor"};

struct Wav {
    explicit Wav(const std::string& address)
    {
        constexpr std::size_t HEADER_BYTES = 44;
        const auto bytes = ReadFile(ASSETS / (address + ".wav"));
        // Only the plain header is read, so anything else in its place must fail here rather than be heard as noise.
        if (bytes.size() < HEADER_BYTES || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0 ||
            bytes.compare(36, 4, "data") != 0)
            throw std::runtime_error(address + " is not a plain WAV file");
        std::memcpy(&channels, &bytes.at(22), sizeof channels);
        std::memcpy(&rate, &bytes.at(24), sizeof rate);
        std::memcpy(&bits, &bytes.at(34), sizeof bits);
        samples.resize((bytes.size() - HEADER_BYTES) / sizeof(std::int16_t));
        std::memcpy(samples.data(), &bytes.at(HEADER_BYTES), bytes.size() - HEADER_BYTES);
    }

    int Frames() const { return static_cast<int>(samples.size()) / channels; }
    double Seconds() const { return static_cast<double>(Frames()) / rate; }
    /// A frame below 0 counts from the end, as in a loop.
    int At(int frame, int channel) const { return samples[(frame + Frames()) % Frames() * channels + channel]; }
    /// How sharply the wave bends; a click is a bend far sharper than those about it.
    int Bend(int frame, int channel) const
    {
        return std::abs(At(frame - 1, channel) - 2 * At(frame, channel) + At(frame + 1, channel));
    }
    double PeakDecibels() const
    {
        const auto [lowest, highest] = std::ranges::minmax(samples);
        return ToDecibels(std::max<int>(-lowest, highest));
    }
    /// Whether the wave rises above that level anywhere, also between its samples, as a player that resamples it will
    /// meet it: a quarter, a half and three quarters of the way to the next sample, by a windowed sinc.
    bool RisesAbove(double decibels) const
    {
        constexpr int TAPS = 8; // to either side
        std::array<std::array<float, 2 * TAPS>, 3> kernels{};
        float gain = 0;
        for (int step = 0; step < 3; ++step) {
            const double offset = (step + 1) / 4.0;
            for (int tap = 0; tap < 2 * TAPS; ++tap) {
                const double x = tap - (TAPS - 1) - offset;
                const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / TAPS);
                kernels[step][tap] =
                    static_cast<float>(std::sin(std::numbers::pi * x) / (std::numbers::pi * x) * window);
            }
            gain = std::max(gain, std::accumulate(kernels[step].begin(), kernels[step].end(), 0.0f,
                                                  [](float sum, float k) { return sum + std::abs(k); }));
        }
        const float limit = static_cast<float>(std::pow(10, decibels / 20) * 32768);
        // Between samples the wave is at most `gain` times the loudest sample about it, so only the stretches about
        // loud samples need a closer look.
        const float loudEnough = limit / gain;
        for (int channel = 0; channel < channels; ++channel) {
            for (int loud = 0; loud < Frames(); ++loud) {
                if (std::abs(At(loud, channel)) < loudEnough)
                    continue;
                for (int frame = loud - TAPS; frame < loud + TAPS; ++frame) {
                    if (std::abs(At(frame, channel)) > limit)
                        return true;
                    for (const auto& kernel : kernels) {
                        float value = 0;
                        for (int tap = 0; tap < 2 * TAPS; ++tap)
                            value += kernel[tap] * static_cast<float>(At(frame + tap - (TAPS - 1), channel));
                        if (std::abs(value) > limit)
                            return true;
                    }
                }
            }
        }
        return false;
    }
    /// The level of each hundredth of a second, in decibels.
    std::vector<double> Envelope(int channel) const
    {
        const int window = static_cast<int>(rate) / 100;
        std::vector<double> levels;
        for (int start = 0; start + window <= Frames(); start += window) {
            double sum = 0;
            for (int frame = start; frame < start + window; ++frame)
                sum += static_cast<double>(At(frame, channel)) * At(frame, channel);
            levels.push_back(ToDecibels(std::sqrt(sum / window) + 1));
        }
        return levels;
    }

    static double ToDecibels(double amplitude) { return 20 * std::log10(amplitude / 32768.0); }

    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
    std::vector<std::int16_t> samples;
};

TEST(Sounds, AllAreAudibleAndNoneClipsOrIsCutOff)
{
    int count = 0;
    for (const auto& file : fs::recursive_directory_iterator(ASSETS)) {
        if (file.path().extension() != ".wav")
            continue;
        const std::string address = file.path().lexically_relative(ASSETS).replace_extension();
        const Wav wav(address);
        const bool music = address == "Ambient1" || address == "CosplayAmbient";
        EXPECT_EQ(wav.channels, music ? 2 : 1) << address;
        EXPECT_EQ(wav.rate, 44100u) << address;
        EXPECT_EQ(wav.bits, 16) << address;
        EXPECT_GT(wav.PeakDecibels(), -26) << address;
        EXPECT_FALSE(wav.RisesAbove(-1)) << address;
        if (!LOOPS.contains(address))
            EXPECT_THAT((std::array{wav.samples.front(), wav.samples.back()}), testing::Each(0)) << address;
        ++count;
    }
    EXPECT_GT(count, std::ssize(LOOPS));
}

TEST(Sounds, LoopsJoinWithoutAClick)
{
    constexpr int NEAR = 100; // frames to either side of the seam
    for (const auto& address : LOOPS) {
        const Wav wav(address);
        for (int channel = 0; channel < wav.channels; ++channel) {
            int sharpestNearby = 0;
            for (int frame = 1; frame < NEAR; ++frame)
                sharpestNearby = std::max({sharpestNearby, wav.Bend(frame, channel), wav.Bend(-1 - frame, channel)});
            EXPECT_LE(std::max(wav.Bend(-1, channel), wav.Bend(0, channel)), 2 * sharpestNearby) << address;
        }
    }
}

/// A loop whose end is much louder or softer than its start has a seam that one hears, click or not.
TEST(Sounds, LoopsKeepTheirLevelAcrossTheSeam)
{
    for (const auto& address : LOOPS) {
        const Wav wav(address);
        for (int channel = 0; channel < wav.channels; ++channel) {
            const auto levels = wav.Envelope(channel);
            ASSERT_GT(levels.size(), 10u) << address;
            double largestStepWithin = 0;
            for (std::size_t i = 1; i < levels.size(); ++i)
                largestStepWithin = std::max(largestStepWithin, std::abs(levels[i] - levels[i - 1]));
            EXPECT_LE(std::abs(levels.front() - levels.back()), largestStepWithin + 1) << address;
        }
    }
}

TEST(Sounds, TheThemeIsLongAndClipsThatRepeatAreShortAndQuiet)
{
    EXPECT_GE(Wav("Ambient1").Seconds(), 60);
    for (const auto* address : {"Sound/BubblePop", "Sound/SingleCoin", "Sound/AddExp"}) {
        const Wav wav(address);
        EXPECT_LT(wav.Seconds(), 0.16) << address;
        EXPECT_LT(wav.PeakDecibels(), -12) << address;
    }
}

} // namespace
} // namespace content
