#pragma once

#include "core/base/SingletonMono.h"

/// Has the queued server events reported when the app goes to the background. It outlives its scene.
class AppStatusPresenter : public ZOKA::Utility::SingletonMono<AppStatusPresenter> {
private:
    void OnCreate() override;
};
