#pragma once

#include <deque>

namespace PlayRoom::NPC {

/// While it is enabled, walks its visitor in the avatar's footsteps.
class NPCFollowPresenter : public engine::Component {
public:
    // Both look for something solid that is not a person: at a slant upwards, and just below the feet.
    static bool CheckUserBackwardHasBlock(engine::Vec3 rayPosition, engine::Vec3 backwardDirection,
                                          float maxDistance = 3);
    bool CheckNpcIsOnGround() const;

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
