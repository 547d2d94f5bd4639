#include "services/device/AndroidHelper.h"

#include "engine/devices/SystemDevice.h"
#include "sdk/Phone.h"

std::string AndroidHelper::GetSystemLanguage()
{
    return engine::App().GetDevices().system->facts.preferredLanguages;
}

std::string AndroidHelper::GetCPUInfo()
{
    const auto& name = engine::App().GetDevices().system->facts.processorName;
    return name.empty() ? "Null" : name;
}

std::string AndroidHelper::prtStr(std::uint32_t s, const std::string& u, std::int32_t l, std::int64_t t,
                                  std::int64_t st)
{
    return sdk::Phone().sign(s, u, l, t, st);
}
