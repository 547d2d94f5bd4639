#pragma once

#include <deque>

namespace PlayRoom::NPC {

/// While it is enabled, walks its visitor in the avatar's footsteps.
class NPCFollowPresenter : public engine::Component {
private:
    struct Footstep {
        engine::Vec3 position;
        engine::Quat rotation;
    };

    void OnEnable() override;
    void OnUpdate() override;

    /// The oldest first.
    std::deque<Footstep> trail;
};

} // namespace PlayRoom::NPC
