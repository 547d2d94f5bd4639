#pragma once

#include <string>
#include <vector>

namespace engine {

struct SystemFacts {
    /// Tags with hyphens, best first, joined by commas: "zh-TW,en-US".
    std::string preferredLanguages = "en-US";
    std::string deviceModel = "Virtual";
    std::string operatingSystem = "Linux";
    std::string processorName = "Virtual";
    int processorCount = 1;
    int processorMHz = 0;
    int memoryMB = 0;
    int refreshRate = 60;
    float dpi = 96;
    std::string graphicsName = "None";
    std::string graphicsApi = "None";
    std::string graphicsVersion;
    int graphicsMemoryMB = 0;
    int shaderLevel = 0;
    int maxTextureSize = 0;
};

/// The operating system. This one only remembers what it was asked to open.
class SystemDevice {
public:
    virtual ~SystemDevice() = default;

    /// Hands a web or mail address to the user's browser or mail program.
    virtual void OpenUrl(const std::string& url) { openedUrls.push_back(url); }
    virtual void KeepScreenAwake(bool /*awake*/) {}

    SystemFacts facts;
    std::vector<std::string> openedUrls;
};

} // namespace engine
