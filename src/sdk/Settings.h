#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Record;
}

namespace sdk {

/// The members of assets/settings.json.
struct Settings {
    std::string productName;
    std::string packageId;
    std::string version;
    /// 32 bytes. A save can only be read with the key that it was written with.
    std::string preferencesKey;

    /// A base address without a trailing "/". Empty lets the in-process backend answer.
    std::string apiHost;
    /// Only for a server prompt's second try. Empty is the API host.
    std::string fallbackHost;
    /// Mixed into the request signature.
    int signatureNumber = 0;

    std::string policyUrl;
    std::string termsUrl;
    std::string feedbackEmail;

    std::string keychainKey;
    std::string secondAnalyticsKey;
    std::string adSdkKey;

    /// What the in-process backend answers for "gdpr" and "shms".
    bool localGdpr = false;
    bool localShms = false;

    void Describe(engine::Record& record);
};

/// The shipped settings, overlaid with the members of `overrideFile` if there is one. Needs no engine. Throws a line
/// meant for the user when a file cannot be read or the preferences key is unusable.
Settings LoadSettings(const std::filesystem::path& assetFolder, const std::filesystem::path& overrideFile = {});

/// Gives the running engine its settings, and passes the failures that it catches to the crash log.
void Install(Settings settings);

/// The installed settings, or else the shipped ones.
const Settings& CurrentSettings();

} // namespace sdk
