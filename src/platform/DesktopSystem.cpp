/*
 * Gathers facts about a Linux desktop once, at construction, from environment variables, uname,
 * /proc/cpuinfo and SDL, and passes on requests to open an address or keep the screen awake. The
 * language list is built by splitting the locale variables, turning each entry into a tag and
 * joining the tags in order of preference.
 */
#include "platform/DesktopSystem.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string MessageLocale()
{
    // The first variable with a value wins, in the order POSIX gives them.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (auto locale = Variable(name); !locale.empty())
            return locale;
    }
    return "";
}

/// "zh_TW.UTF-8" gives "zh-TW". Empty for a locale that names no language.
std::string LanguageTag(const std::string& locale)
{
    // Cuts off the encoding or modifier: "sr_RS@latin" becomes "sr-RS", and "C.UTF-8" becomes "C",
    // which names no language.
    std::string tag = locale.substr(0, locale.find_first_of(".@"));
    std::ranges::replace(tag, '_', '-');
    return tag == "C" || tag == "POSIX" ? "" : tag;
}

std::string ProcessorFact(std::string_view name)
{
    std::ifstream file("/proc/cpuinfo");
    for (std::string line; std::getline(file, line);) {
        // The first matching line is used, so with several processors the facts are those of the
        // first one listed.
        if (const auto colon = line.find(": "); line.starts_with(name) && colon != std::string::npos)
            return line.substr(colon + 2);
    }
    return "";
}

bool IsWebOrMail(std::string_view url)
{
    return url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
}

} // namespace

std::string PreferredLanguages()
{
    std::vector<std::string> tags;
    // LANGUAGE "de:en_GB" with a message locale of "de_DE.UTF-8" gives "de,en-GB,de-DE". A
    // repeated tag keeps its first place.
    std::istringstream locales(Variable("LANGUAGE") + ':' + MessageLocale());
    for (std::string locale; std::getline(locales, locale, ':');) {
        if (auto tag = LanguageTag(locale); !tag.empty() && std::ranges::count(tags, tag) == 0)
            tags.push_back(std::move(tag));
    }
    return tags.empty() ? engine::SystemFacts().preferredLanguages : fmt::to_string(fmt::join(tags, ","));
}

DesktopSystem::DesktopSystem()
{
    facts.preferredLanguages = PreferredLanguages();
    if (utsname names{}; uname(&names) == 0) {
        facts.deviceModel = fmt::format("PC ({})", names.machine);
        facts.operatingSystem = fmt::format("{} {}", names.sysname, names.release);
    }
    facts.processorName = ProcessorFact("model name");
    // Parsing stops at the decimal point, so "2400.123" gives 2400; a missing entry gives 0.
    facts.processorMHz = std::atoi(ProcessorFact("cpu MHz").c_str());
    facts.processorCount = SDL_GetCPUCount();
    facts.memoryMB = SDL_GetSystemRAM();
}

void DesktopSystem::OpenUrl(const std::string& url)
{
    std::string opener = "xdg-open";
    std::string argument = url;
    // The arguments need writable text, hence the local copies, and end with a null. No shell is
    // involved, so the address arrives as one argument.
    const std::array<char*, 3> arguments{opener.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The scheme is tested first, so no process starts for other addresses. posix_spawnp returns
    // an error number, not -1.
    if (!IsWebOrMail(url) || posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        engine::LogWarning("cannot open " + url);
        return;
    }
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void DesktopSystem::KeepScreenAwake(bool awake)
{
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

} // namespace platform
