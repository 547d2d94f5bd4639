/*
 * Gathers the device facts into one dictionary for the backend, from the facts held by the
 * engine's system device, the current screen size and the processor name that AndroidHelper gives.
 */
#include "services/device/DeviceInfoUtils.h"

#include "engine/devices/Display.h"
#include "engine/devices/SystemDevice.h"
#include "services/device/AndroidHelper.h"

// Width, height and refresh rate share one text, so a screen of 1080 by 2400 at 60 Hz gives "1080
// x 2400 @ 60Hz". The DPI goes out as text too, while the memory sizes are passed on as the facts
// hold them.
sdk::Values DeviceInfoUtils::GetDeviceInfoDict()
{
    const auto& facts = engine::App().GetDevices().system->facts;
    const glm::ivec2 screen = engine::ScreenSize();
    // The four capabilities are those of the graphics API that the game asks for.
    return {
        {"resolution", fmt::format("{} x {} @ {}Hz", screen.x, screen.y, facts.refreshRate)},
        {"dpi", engine::NumberText(facts.dpi)},
        {"device_model", facts.deviceModel},
        {"system_memory_size", facts.memoryMB},
        {"graphics_device_name", facts.graphicsName},
        {"graphics_device_type", facts.graphicsApi},
        {"graphics_device_version", facts.graphicsVersion},
        {"graphics_memory_size", facts.graphicsMemoryMB},
        {"graphics_multi_threaded", false},
        {"graphics_shaderLevel", facts.shaderLevel},
        {"max_texture_size", facts.maxTextureSize},
        {"supports_3d_textures", true},
        {"supports_computeShaders", false},
        {"supports_instancing", true},
        {"processor_count", facts.processorCount},
        {"processor_frequency", facts.processorMHz},
        {"processor_type", GetCPUName()},
    };
}

std::string DeviceInfoUtils::GetCPUName()
{
    return AndroidHelper::GetCPUInfo();
}
