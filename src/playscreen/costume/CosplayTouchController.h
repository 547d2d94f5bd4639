#pragma once

#include "playscreen/player/TouchController.h"

namespace KRGame {

/// Steers a costume. It responds from the start, and the touch gate leaves its direction as it is.
class CosplayTouchController : public TouchController {
public:
    CosplayTouchController() { SetNeedTouchRespond(true); }

    void CleanTouch() override
    {
        if (latestMovingTouch)
            uselessTouches.push_back(*latestMovingTouch);
    }

    /// Kept from the joystick that this was made from; the drag gives full speed beyond the dead zone.
    float inputSensitivity = 0.5f;

private:
    void OnFixedUpdate() override { character->Move(TakeMove(), false, std::exchange(jumpThisUpdate, false)); }

    /// A costume never jumps.
    bool jumpThisUpdate = false;
};

} // namespace KRGame
