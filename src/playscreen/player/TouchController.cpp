#include "playscreen/player/TouchController.h"

#include "core/hub/GameCenter.h"
#include "engine/render/Camera.h"
#include "playscreen/camera/CameraManager.h"
#include "playscreen/player/CharacterBody.h"

namespace KRGame {
namespace {

using engine::Touch;

/// Pixels.
constexpr float DEAD_ZONE = 10;

} // namespace

void TouchController::OnStart()
{
    character = Self().Require<CharacterBody>();
    cam = Hub().CameraManager().MainCamera().Self();
}

engine::Vec3 TouchController::TakeMove()
{
    ProcessInput();
    move = needTouchRespond ? engine::Vec3(horizontal, 0, veritcal) : engine::ZERO;
    return move;
}

void TouchController::OnFixedUpdate()
{
    character->Move(TakeMove(), engine::GetInput().IsKeyHeld(engine::Key::C), false);
}

std::optional<Touch> TouchController::JudgeValid(const Touch& touch)
{
    return touch.IsDown() ? std::optional(touch) : std::nullopt;
}

void TouchController::ProcessInput()
{
    // Each step reads the fingers as they stood at its own moment, so the body walks for as long as the drag lasted
    // however the steps fall on frames.
    const float now = engine::StepRunTime();
    const auto touches = engine::GetInput().GameTouchesAt(now);
    const float lastLook = std::exchange(latestLook, now);
    std::erase_if(uselessTouches, [&](const Touch& recorded) {
        return std::ranges::find(touches, recorded.fingerId, &Touch::fingerId) == touches.end();
    });
    if (latestMovingTouch)
        FollowFinger(touches);
    else
        ChooseFinger(touches, lastLook);
}

void TouchController::ChooseFinger(std::span<const Touch> touches, float lastLook)
{
    SetDirection({});
    const auto chosen = std::ranges::find_if(touches, [this](const Touch& touch) {
        return touch.IsDown() && std::ranges::find(uselessTouches, touch) == uselessTouches.end();
    });
    if (chosen == touches.end())
        return;
    latestMovingTouch = *chosen;
    // A finger that has gone down since the last look steers from where it went down, not from where it has got to.
    if (chosen->startTime > lastLook)
        latestMovingTouch->position = chosen->startPosition;
}

void TouchController::FollowFinger(std::span<const Touch> touches)
{
    std::optional<Touch> current;
    for (const Touch& touch : touches) {
        if (touch.fingerId == latestMovingTouch->fingerId) {
            current = JudgeValid(touch);
            continue;
        }
        std::erase_if(uselessTouches, [&](const Touch& recorded) { return recorded.fingerId == touch.fingerId; });
        uselessTouches.push_back(touch);
    }
    // A finger that went down while the body was hidden has the id of the old one, but not its origin.
    if (!current || current->startTime != latestMovingTouch->startTime) {
        latestMovingTouch.reset();
        SetDirection({});
        return;
    }
    if (const engine::Vec2 drag = current->position - latestMovingTouch->position; glm::length(drag) > DEAD_ZONE)
        SetDirection(engine::Normalized(drag));
}

} // namespace KRGame
