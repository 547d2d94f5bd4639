#pragma once

#include "core/GroundPartType.h"
#include "park/rides/EntertainmentObjPresenter.h"

namespace ZOKA::Game::PlayRoom {

/// Moves a ride, plays its tune, and turns the park's music down near it.
class BaseEntertainmentPresenter : public engine::Component {
public:
    engine::Ref<engine::ClipPlayer> entertainmentAnimation;
    engine::Ref<engine::AudioSource> entertainmentAudioSource;
    /// The two above belong to a new model, whose sound has yet to be started.
    bool IsAllocationChanged = false;

    virtual ::KRGame::GroundPartType CurrentGroundPartType() const { return ::KRGame::GroundPartType::Part1; }
    void StartPlaying(float speed);
    void EndPlaying();
    /// The music is silent within the one, and full beyond the other.
    static constexpr float MinBGMDistance = 20;
    static constexpr float MaxBGMDistance = 40;

private:
    void OnStart() override;

    bool IsDisplaying() const;
    void Mute(bool mute);
    void ReceivedNeedSilence(bool needSilence);
    void Tick();
    void DuckMusic();

    bool isSoundStarted = false;
    std::optional<engine::Vec3> soundPosition;
};

} // namespace ZOKA::Game::PlayRoom
