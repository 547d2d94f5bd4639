#include "engine/audio/AudioClip.h"
#include "platform/MixerSound.h"
#include "support/EngineTest.h"

#include <SDL_mixer.h>

using namespace engine;

namespace {

/// A sound device that mixes into nothing, as on a machine without speakers that still opens one.
class MixerSoundTest : public EngineTest {
protected:
    MixerSoundTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    ~MixerSoundTest() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(MixerSoundTest, MusicPlaysFromItsFileBesideTheEffects)
{
    platform::MixerSound mixer;
    const AudioClipPtr music = StreamAudioClip("Ambient1");
    ASSERT_TRUE(music && music->IsStreamed());
    EXPECT_TRUE(music->Wav().empty());

    // The first free channel takes the effect.
    mixer.Play(1, LoadAudioClip("Sound/SimpleClickSound1"), 0.5f, true);
    mixer.Play(2, music, 0.5f, true);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // As loud as an effect at the same gain.
    EXPECT_EQ(Mix_VolumeMusic(-1), Mix_Volume(0, -1));
    mixer.SetGain(2, 0.25f);
    EXPECT_NEAR(Mix_VolumeMusic(-1), Mix_Volume(0, -1) / 2.0, 1);

    mixer.SetPaused(true);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    mixer.SetPaused(false);
    EXPECT_EQ(Mix_PausedMusic(), 0);

    // The other piece takes the music's place; stopping the first one then leaves it alone.
    mixer.Play(3, StreamAudioClip("CosplayAmbient"), 1, true);
    mixer.Stop(2);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    mixer.Stop(3);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

} // namespace
