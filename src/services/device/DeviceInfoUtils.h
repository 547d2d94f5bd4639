#pragma once

#include "sdk/Value.h"

class DeviceInfoUtils {
public:
    /// Facts about the screen, memory, graphics and processor, in the order that the backend gets them.
    static sdk::Values GetDeviceInfoDict();
    static std::string GetCPUName();
};
