/*
 * Plays a ride's animation for each run, keeps its sound in line with the sound setting, and fades
 * the shared background music by the player's distance. Setting changes and NeedSilence notices
 * alter the mute when they arrive, while a repeating tick starts the sound and sets the music
 * volume. A raised IsAllocationChanged makes the next tick on display treat the audio source as
 * new.
 */
#include "park/rides/BaseEntertainmentPresenter.h"

#include "core/events/NotificationCenter.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/settings/SettingManager.h"
#include "core/sound/SoundPresenter.h"
#include "park/constructions/ConstructionManager.h"

namespace ZOKA::Game::PlayRoom {
namespace {

constexpr auto FIRST_TICK = 1s;
constexpr auto TICK_PERIOD = 0.3s;

} // namespace

void BaseEntertainmentPresenter::StartPlaying(float speed)
{
    if (!entertainmentAnimation)
        return;
    entertainmentAnimation->speed = speed;
    entertainmentAnimation->Play({}, engine::ClipPlayer::Wrap::Once);
}

void BaseEntertainmentPresenter::EndPlaying()
{
    if (entertainmentAnimation)
        entertainmentAnimation->Stop();
}

void BaseEntertainmentPresenter::OnStart()
{
    Mute(!SettingManager::IsSoundEffectOpen());
    SettingManager::OnSoundEffectClose().Add(*this, [this] { Mute(true); });
    SettingManager::OnSoundEffectOpen().Add(*this, [this] { Mute(false); });
    ::KRGame::Bus().AddObserver(*this, ::KRGame::EventName::NeedSilence, [this](const ::KRGame::EventArgs& args) {
        ReceivedNeedSilence(args.at(0).Text() == "True");
    });
    engine::Every(*this, FIRST_TICK, TICK_PERIOD, [this] { Tick(); });
}

bool BaseEntertainmentPresenter::IsDisplaying() const
{
    return Constructions().IsDisplaying(Self().Name());
}

void BaseEntertainmentPresenter::Mute(bool mute)
{
    if (entertainmentAudioSource)
        entertainmentAudioSource->mute = mute;
}

void BaseEntertainmentPresenter::ReceivedNeedSilence(bool needSilence)
{
    // A call for silence mutes in any case, but its end brings the sound back only if the player
    // has sound effects on.
    if (IsDisplaying() && (needSilence || SettingManager::IsSoundEffectOpen()))
        Mute(needSilence);
}

void BaseEntertainmentPresenter::Tick()
{
    if (!IsDisplaying() || !entertainmentAudioSource)
        return;
    // A new source knows nothing of the setting and is not playing yet, so both are done again.
    if (std::exchange(IsAllocationChanged, false)) {
        Mute(!SettingManager::IsSoundEffectOpen());
        isSoundStarted = false;
    }
    if (!std::exchange(isSoundStarted, true))
        entertainmentAudioSource->Play();
    // Read once and kept. DuckMusic dereferences it, so this must come first.
    if (!soundPosition)
        soundPosition = entertainmentAudioSource->Self().Position();
    DuckMusic();
}

void BaseEntertainmentPresenter::DuckMusic()
{
    const engine::Object* player = ::KRGame::Hub().PlayerObject();
    // The music volume is shared, so a ride leaves it alone while the player is on another ground
    // part.
    if (!player || ::KRGame::GameHelper::PartTypeForPosition(player->Position()) != CurrentGroundPartType())
        return;
    // Height is ignored. Offsets of 18 and 24 make a distance of 30, and (30 - 20) / (40 - 20)
    // gives half volume.
    const engine::Vec3 offset = player->Position() - *soundPosition;
    ::KRGame::SoundPresenter::Instance().MainBGMAudioSource().volume =
        engine::InverseLerp(MinBGMDistance, MaxBGMDistance, std::hypot(offset.x, offset.z));
}

} // namespace ZOKA::Game::PlayRoom
