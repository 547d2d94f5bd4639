#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Object.h"

namespace KRGame {

class CharacterBody;

/// Steers the body on its object like a joystick that is centred where the finger went down. Screen up is world +z.
class TouchController : public engine::Component {
public:
    void ProcessInput();
    /// Drops the direction. The finger stays the steering finger.
    virtual void CleanTouch() { direction = {}; }
    void SetNeedTouchRespond(bool value) { needTouchRespond = value; }
    bool NeedTouchRespond() const { return needTouchRespond; }
    /// None for a finger that has lifted.
    static std::optional<engine::Touch> JudgeValid(const engine::Touch& touch);

protected:
    /// Where the steering finger went down.
    std::optional<engine::Touch> latestMovingTouch;
    /// The latest touch of every other finger. One that rests does not take over when the steering finger lifts.
    std::vector<engine::Touch> uselessTouches;

private:
    void OnStart() override;
    void OnUpdate() override { ProcessInput(); }
    void OnFixedUpdate() override;

    void ChooseFinger(std::span<const engine::Touch> touches);
    void FollowFinger(std::span<const engine::Touch> touches);

    engine::Ref<CharacterBody> character;
    /// Of length 1, or zero.
    engine::Vec2 direction{};
    bool needTouchRespond = false;
};

} // namespace KRGame
