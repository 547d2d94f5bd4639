/*
 * Answers from the engine's system facts and keeps the language tags and processor name in a
 * shared record, where empty means not answered yet. Signatures are not kept; each request goes to
 * the phone layer.
 */
#include "services/device/AndroidHelper.h"

#include "engine/devices/SystemDevice.h"
#include "sdk/Phone.h"

namespace {

struct SystemAnswers {
    std::string langStr;
    std::string cpuinfo;
};

SystemAnswers& Answers()
{
    return engine::Single<SystemAnswers>();
}

const engine::SystemFacts& Facts()
{
    return engine::App().GetDevices().system->facts;
}

} // namespace

std::string AndroidHelper::GetSystemLanguage()
{
    auto& langStr = Answers().langStr;
    if (langStr.empty())
        langStr = Facts().preferredLanguages;
    return langStr;
}

std::string AndroidHelper::GetCPUInfo()
{
    auto& cpuinfo = Answers().cpuinfo;
    if (cpuinfo.empty()) {
        const auto& name = Facts().processorName;
        // "Null" is kept like a real name, so the facts are not asked again.
        cpuinfo = name.empty() ? "Null" : name;
    }
    return cpuinfo;
}

std::string AndroidHelper::prtStr(std::uint32_t s, const std::string& u, std::int32_t l, std::int64_t t,
                                  std::int64_t st)
{
    return sdk::Phone().sign(s, u, l, t, st);
}
