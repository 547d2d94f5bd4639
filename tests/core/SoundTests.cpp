/*
 * Plays effects, loops and music into a sound device that only records what it is told. The
 * fixture installs the device, starts the engine and loads the clips. Heard then runs frames and
 * hands over the names started since it was last called, so each expectation covers one step.
 * Loops are also kept by voice until they are stopped, which lets a test ask what is sounding now.
 */
#include "core/settings/SettingManager.h"
#include "core/sound/SEPlayer.h"
#include "core/sound/SoundPresenter.h"
#include "engine/devices/SoundDevice.h"

#include "support/EngineTest.h"

using testing::_;
using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using ZOKA::Utility::SEPlayer;

namespace {

struct Speaker : engine::SoundDevice {
    void Play(int voice, const engine::AudioClipPtr& clip, float, bool loop) override
    {
        started.push_back(clip->Name());
        if (clip->IsStreamed())
            streamed.push_back(clip->Name());
        if (loop)
            loops[voice] = clip->Name();
    }
    // Only loops are entered, so stopping the voice of a one-time sound changes nothing.
    void Stop(int voice) override { loops.erase(voice); }

    std::vector<std::string> started;
    std::vector<std::string> streamed;
    /// By voice.
    std::map<int, std::string> loops;
};

class Sound : public EngineTest {
protected:
    Sound()
    {
        // Set before the start, so that the engine finds this device when it comes up.
        devices.sound = &speaker;
        StartEngine();
        SEPlayer::Instance().LoadAudioClipWithLableAsync("Sound");
        RunFrames();
    }

    std::vector<std::string> Heard()
    {
        // Frames come first, so that sounds asked for just before the call are in the list.
        RunFrames();
        return std::exchange(speaker.started, {});
    }

    Speaker speaker;
};

TEST_F(Sound, EffectsAreSpacedUnlessForced)
{
    PlaySound("NoSuchClip");
    PlaySound("Jump");
    PlaySound("Upgrade");
    // The last argument forces the sound. The unknown clip is silent and Upgrade is dropped for
    // coming right after Jump, but this one is heard. Once Heard has let frames pass, Upgrade gets
    // through as well.
    SEPlayer::Instance().PlayOneShot("Box", "Open", 1, true);
    EXPECT_THAT(Heard(), ElementsAre("Jump", "BoxOpen"));
    PlaySound("Upgrade");
    EXPECT_THAT(Heard(), ElementsAre("Upgrade"));
    // Only the music comes from disk as it plays.
    EXPECT_THAT(speaker.streamed, IsEmpty());
}

TEST_F(Sound, ALoopAskedForWhileMutedSoundsOnceUnmutedUntilItIsStopped)
{
    auto& player = SEPlayer::Instance();
    player.SetMute(true);
    // The request is remembered through the mute. The second unmute, the stop of another clip and
    // the repeated request must neither end the loop nor start it again, hence one start.
    player.PlayContinuesSound("SpendMoney");
    EXPECT_THAT(Heard(), IsEmpty());
    player.SetMute(false);
    player.SetMute(false);
    player.TryStopContinuesSound("Jump");
    player.PlayContinuesSound("SpendMoney");
    EXPECT_THAT(Heard(), ElementsAre("SpendMoney"));

    player.TryStopContinuesSound("SpendMoney");
    // A stopped loop is forgotten, so muting and unmuting must not bring it back.
    player.SetMute(true);
    player.SetMute(false);
    EXPECT_THAT(Heard(), IsEmpty());
    player.PlayContinuesSound("SpendMoney");
    player.PlayContinuesSound("SpendMoney");
    EXPECT_THAT(Heard(), ElementsAre("SpendMoney"));
}

TEST_F(Sound, ARunningLoopIsSilentWhileEffectsAreOffOrAVideoPlaysAndIsHeardAgainAfterwards)
{
    const std::pair<const char*, std::function<void(bool)>> silences[] = {
        {"switch", [](bool) { SettingManager::SwitchSoundEffect(); }},
        {"video", [](bool silent) { SettingManager::NeedTempChangeSoundEffectNeedSilence(silent); }},
    };
    SEPlayer::Instance().PlayContinuesSound("SpendMoney");
    for (const auto& [silence, silenceFor] : silences) {
        RunFrames();
        EXPECT_THAT(speaker.loops, Contains(Pair(_, "SpendMoney"))) << silence;
        silenceFor(true);
        RunFrames();
        EXPECT_THAT(speaker.loops, Not(Contains(Pair(_, "SpendMoney")))) << silence;
        // A request made during the silence must not upset the loop's return.
        SEPlayer::Instance().PlayContinuesSound("SpendMoney");
        silenceFor(false);
        RunFrames();
        EXPECT_THAT(speaker.loops, Contains(Pair(_, "SpendMoney"))) << silence;
    }
    // One stop is enough, although the loop has been asked for three times by now.
    SEPlayer::Instance().TryStopContinuesSound("SpendMoney");
    RunFrames();
    EXPECT_THAT(speaker.loops, Not(Contains(Pair(_, "SpendMoney"))));
}

TEST_F(Sound, ATapDuringASilenceEndsItAndFlipsTheStoredSwitch)
{
    auto& source = engine::NewObject("Ride").Add<engine::AudioSource>();
    SettingManager::MuteWithSoundEffects(source);
    SettingManager::NeedTempChangeSoundEffectNeedSilence(true);
    EXPECT_TRUE(source.mute);
    // Ends the temporary silence and stores 0, so the effects stay quiet, now because of the
    // setting. Only the second switch gives the source its sound back.
    SettingManager::SwitchSoundEffect();
    PlaySound("Jump");
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(engine::Prefs().GetInt(SettingManager::Keys::SOUND_EFFECT_KEY, 1), 0);

    SettingManager::SwitchSoundEffect();
    EXPECT_FALSE(source.mute);
    PlaySound("Jump");
    EXPECT_THAT(Heard(), ElementsAre("Jump"));
}

TEST_F(Sound, MusicFollowsTheCostumeAndTheSwitch)
{
    auto& music = KRGame::SoundPresenter::Instance();
    EXPECT_THAT(Heard(), ElementsAre("Ambient1"));
    music.ChangeToCosplayAmbient();
    EXPECT_THAT(Heard(), ElementsAre("CosplayAmbient"));

    SettingManager::SwitchMusic();
    // With the music switched off, neither the end of a temporary silence nor a change of track
    // may start it. The track chosen meanwhile is the one heard when the switch is turned on
    // again.
    SettingManager::NeedTempChangeBgmNeedSilence(false);
    music.ChangeToMainAmbient();
    EXPECT_FALSE(music.MainBGMAudioSource().IsPlaying());
    SettingManager::SwitchMusic();
    EXPECT_EQ(Heard().back(), "Ambient1");
    EXPECT_THAT(speaker.streamed,
                AllOf(Contains("Ambient1"), Contains("CosplayAmbient"), Each(AnyOf("Ambient1", "CosplayAmbient"))));
}

} // namespace
