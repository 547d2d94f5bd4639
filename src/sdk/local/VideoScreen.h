#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace sdk {

/// The local rewarded video. The game gives it a face: a template at `ADDRESS` with this component on its root.
class VideoScreen : public engine::Component {
public:
    static constexpr std::string_view ADDRESS = "RewardedVideoCard";
    /// As long as a rewarded video usually runs, so that the rewards that it pays cost the player as much time.
    static constexpr engine::Seconds LENGTH = 30s;

    engine::Seconds Remaining() const { return std::max(LENGTH - watched, engine::Seconds::zero()); }
    /// Takes the video away. It does so by itself when it has run to its end.
    void Close();

    /// With whether it was watched to the end.
    engine::Event<bool> onClosed;

private:
    void OnUpdate() override;

    engine::Seconds watched{};
    bool closed = false;
};

} // namespace sdk
