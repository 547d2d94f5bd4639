/*
 * Reads the settings from JSON, checks them and keeps one set for the running engine.
 * `LoadSettings` lays an override over the shipped file, `Install` stores the result and hooks up
 * failure reporting, and `CurrentSettings` falls back to loading the shipped file if nothing was
 * stored.
 */
#include "sdk/Settings.h"

#include "engine/Engine.h"
#include "engine/data/Codec.h"
#include "engine/data/Record.h"
#include "engine/storage/Files.h"
#include "sdk/Phone.h"

namespace sdk {
namespace {

constexpr auto SHIPPED_FILE = "settings.json";

// Being an owner, it also identifies the failure handler, which is how `Install` finds its own one
// again.
struct Installation : engine::Owner {
    std::optional<Settings> settings;
};

// Reads into an object that may already be filled: an override naming only `api_host` leaves the
// other members as the shipped file set them.
void Overlay(Settings& settings, const std::filesystem::path& file)
{
    const auto text = engine::ReadFile(file);
    if (!text)
        throw engine::Failure("cannot read the settings file " + file.string());
    try {
        engine::json::Read(*engine::json::Parse(*text), settings);
    } catch (const engine::Failure& failure) {
        throw engine::Failure(fmt::format("the settings file {} is not usable: {}", file.string(), failure.what()));
    }
}

} // namespace

void Settings::Describe(engine::Record& record)
{
    record("product_name", productName)("package_id", packageId)("version", version);
    record("preferences_key", preferencesKey);
    record("api_host", apiHost)("fallback_host", fallbackHost)("signature_number", signatureNumber);
    record("policy_url", policyUrl)("terms_url", termsUrl)("feedback_email", feedbackEmail);
    record("keychain_key", keychainKey)("second_analytics_key", secondAnalyticsKey)("ad_sdk_key", adSdkKey);
    record("local_gdpr", localGdpr)("local_shms", localShms);
}

Settings LoadSettings(const std::filesystem::path& assetFolder, const std::filesystem::path& overrideFile)
{
    Settings settings;
    Overlay(settings, assetFolder / SHIPPED_FILE);
    if (!overrideFile.empty())
        Overlay(settings, overrideFile);
    // Checked after both files, since the override may bring its own key. The size counts bytes,
    // so a non-ASCII character takes up more than one.
    if (settings.preferencesKey.size() != engine::AES_KEY_SIZE) {
        throw engine::Failure(fmt::format("the setting preferences_key must be {} bytes long, not {}",
                                          engine::AES_KEY_SIZE, settings.preferencesKey.size()));
    }
    return settings;
}

void Install(Settings settings)
{
    auto& installation = engine::Single<Installation>();
    installation.settings = std::move(settings);

    auto& onFailure = engine::App().onFailure;
    // Removing first keeps a single handler however often this runs; a second call would otherwise
    // record each failure twice.
    onFailure.Remove(installation);
    // Holds the set of services rather than the crash service itself, so a `crashes` that is
    // replaced later still gets the failures.
    onFailure.Add(installation, [&phone = Phone()](const auto& failure) {
        if (!engine::IsContentGap(failure))
            phone.crashes->RecordUncaught(failure);
    });
}

const Settings& CurrentSettings()
{
    auto& settings = engine::Single<Installation>().settings;
    // Loaded once and kept. A later `Install` assigns into the same object.
    if (!settings)
        settings = LoadSettings(engine::App().AssetFolder());
    return *settings;
}

} // namespace sdk
