/*
 * Plays sounds against a device that makes no noise but records the gain of every voice still
 * playing. The tests read that record, or the source and the clip themselves, to check volume,
 * looping, lifetime and the refusal of bad assets.
 */
#include "engine/audio/AudioSource.h"
#include "engine/devices/SoundDevice.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::FloatEq;
using testing::Pair;

namespace {

struct RecordingDevice : SoundDevice {
    void Play(int voice, const AudioClipPtr&, float gain, bool) override { gains[voice] = gain; }
    // Using at() makes a gain change for a voice that isn't playing throw instead of quietly
    // adding an entry.
    void SetGain(int voice, float gain) override { gains.at(voice) = gain; }
    void Stop(int voice) override { gains.erase(voice); }

    std::map<int, float> gains;
};

class AudioTest : public EngineTest {
protected:
    AudioTest()
    {
        // The device must be in place before the engine starts.
        devices.sound = &speaker;
        StartEngine();
    }

    RecordingDevice speaker;
};

TEST_F(AudioTest, ALoopFadesWithDistanceAndEndsWithItsObject)
{
    Object& ears = NewObject("Ears");
    ears.Add<AudioListener>();
    auto& source = NewObject("Ride").Add<AudioSource>();
    source.clip = LoadAudioClip("Sound/SimpleClickSound1");
    source.loop = true;
    source.spatialBlend = 1;
    source.volume = 3;
    source.Play();
    // Playing again replaces the first voice, so voice 2 is the sole entry. The volume of 3 counts
    // as 1.
    source.Play();
    EXPECT_THAT(speaker.gains, ElementsAre(Pair(2, FloatEq(1))));

    // Halfway between the two distances the gain is 0.5. Volume is limited before the falloff, or
    // 3 * 0.5 would still give 1.
    ears.SetPosition(RIGHT * (source.minDistance + source.maxDistance) / 2.0f);
    RunFor(source.clip->Length() * 3);
    EXPECT_THAT(speaker.gains, ElementsAre(Pair(2, FloatEq(0.5f))));

    source.Self().SetActive(false);
    source.Play();
    EXPECT_THAT(speaker.gains, ElementsAre());
}

TEST_F(AudioTest, OneShotsEndByThemselvesAndBadClipsAreRefused)
{
    auto& source = NewObject("Effects").Add<AudioSource>();
    const auto click = LoadAudioClip("Sound/SimpleClickSound1");
    source.PlayOneShot(click);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(click->Length() + FRAME);
    EXPECT_FALSE(source.IsPlaying());

    EXPECT_THROW(AudioClip("Cut", click->Wav().substr(0, 30)), Failure);
    // A path with a parent step is refused although it leads to an existing sound.
    EXPECT_EQ(LoadAudioClip("Sound/../Sound/SimpleClickSound1"), nullptr);
    EXPECT_THAT(TakeFailures(), ElementsAre(testing::HasSubstr("missing asset")));
}

TEST_F(AudioTest, StreamedMusicKnowsItsLengthWithoutItsSamples)
{
    const auto streamed = StreamAudioClip("Ambient1");
    ASSERT_NE(streamed, nullptr);
    EXPECT_TRUE(streamed->IsStreamed());
    EXPECT_TRUE(streamed->Wav().empty());
    EXPECT_EQ(streamed->Length(), LoadAudioClip("Ambient1")->Length());
    EXPECT_FALSE(LoadAudioClip("Ambient1")->IsStreamed());

    EXPECT_EQ(StreamAudioClip("NoSuchMusic"), nullptr);
    EXPECT_EQ(StreamAudioClip("Sound/../Ambient1"), nullptr);
    EXPECT_THAT(TakeFailures(), ElementsAre(testing::HasSubstr("missing asset"), testing::HasSubstr("missing asset")));
}

} // namespace
