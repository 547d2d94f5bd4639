#pragma once

#include "engine/devices/SystemDevice.h"

namespace platform {

/// The Linux desktop. `Window::Describe` adds the facts of the screen and the graphics driver.
class DesktopSystem : public engine::SystemDevice {
public:
    DesktopSystem();

    /// Refuses, with a warning, all but http, https and mailto.
    void OpenUrl(const std::string& url) override;
    void KeepScreenAwake(bool awake) override;
};

/// From the environment, as `SystemFacts::preferredLanguages` wants them.
std::string PreferredLanguages();

} // namespace platform
