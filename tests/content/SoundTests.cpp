#include "content/BakedAssets.h"
#include "kit/Baker.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>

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
        std::memcpy(&channels, &bytes.at(22), sizeof channels);
        std::memcpy(&rate, &bytes.at(24), sizeof rate);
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
        return 20 * std::log10(std::max<int>(-lowest, highest) / 32768.0);
    }

    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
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
        EXPECT_THAT(wav.PeakDecibels(), testing::AllOf(testing::Lt(-1), testing::Gt(-26))) << address;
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
