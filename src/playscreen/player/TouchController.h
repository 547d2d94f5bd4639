#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Object.h"

namespace KRGame {

class CharacterBody;

/// Steers the body on its object like a joystick that is centred where the finger went down. Screen up is world +z.
class TouchController : public engine::Component {
public:
    /// Reads the fingers as they stood at the end of the physics step that runs now.
    void ProcessInput();
    /// Drops the direction. The finger stays the steering finger.
    virtual void CleanTouch() { SetDirection({}); }
    void SetNeedTouchRespond(bool value) { needTouchRespond = value; }
    bool NeedTouchRespond() const { return needTouchRespond; }
    /// None for a finger that has lifted.
    static std::optional<engine::Touch> JudgeValid(const engine::Touch& touch);

protected:
    void OnFixedUpdate() override;
    /// The direction for this physics step, in the world, from the fingers as they stood at its end. None while the
    /// gate is down.
    engine::Vec3 TakeMove();

    engine::Ref<CharacterBody> character;
    /// The main camera. Steering does not turn with it.
    engine::Ref<engine::Object> cam;
    /// Where the steering finger went down.
    std::optional<engine::Touch> latestMovingTouch;
    /// The latest touch of every other finger. One that rests does not take over when the steering finger lifts.
    std::vector<engine::Touch> uselessTouches;

private:
    void OnStart() override;

    void ChooseFinger(std::span<const engine::Touch> touches, float lastLook);
    void FollowFinger(std::span<const engine::Touch> touches);
    void SetDirection(engine::Vec2 direction) { std::tie(horizontal, veritcal) = std::pair(direction.x, direction.y); }

    // Screen axes, of length 1 or zero.
    float horizontal = 0;
    float veritcal = 0;
    /// What the body was last given.
    engine::Vec3 move = engine::ZERO;
    bool needTouchRespond = false;
    /// The run time of the last `ProcessInput`.
    float latestLook = 0;
};

} // namespace KRGame
