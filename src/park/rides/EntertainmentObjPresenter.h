#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"

namespace PlayRoom::Constructions {

/// On the root of a ride's model.
class EntertainmentObjPresenter : public engine::Component {
public:
    engine::Ref<engine::AudioSource> entertainmentAudioSource;
    engine::Ref<engine::ClipPlayer> entertainmentAnimation;
};

} // namespace PlayRoom::Constructions
