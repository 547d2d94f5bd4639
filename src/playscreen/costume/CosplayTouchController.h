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
};

} // namespace KRGame
