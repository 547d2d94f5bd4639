#pragma once

#include "sdk/AdMediation.h"

#include <set>

namespace sdk {

/// Loads in one frame, and shows a `VideoScreen`.
class LocalAdFormat : public AdFormat, public engine::Owner {
public:
    enum class Kind { Rewarded, Interstitial };

    explicit LocalAdFormat(Kind kind) : kind(kind) {}

    void Load(const std::string& unit) override;
    bool IsReady(const std::string& unit) const override { return hasFill && readyUnits.contains(unit); }
    void Show(const std::string& unit) override;

    /// While false nothing is ready, and loads fail with `AdError::NoFill`.
    bool hasFill = true;
    bool failsToDisplay = false;

private:
    AdInfo InfoFor(const std::string& unit) const;
    std::optional<AdError> ObstacleTo(const std::string& unit) const;
    void Play(const AdInfo& ad);

    Kind kind;
    std::set<std::string> readyUnits;
    bool showing = false;
};

class LocalAdMediation : public AdMediation, public engine::Owner {
public:
    /// The local service needs no key, and a key is never written to the log.
    void SetSdkKey(std::string_view /*key*/) override {}
    void SetUserId(std::string_view id) override;
    void SetHasUserConsent(bool consent) override;
    void Initialize() override;
    std::optional<std::string> CountryCode() const override { return std::nullopt; }
    LocalAdFormat& Rewarded() override { return rewarded; }
    LocalAdFormat& Interstitial() override { return interstitial; }

    /// None until the player has answered.
    std::optional<bool> HasUserConsent() const;

private:
    LocalAdFormat rewarded{LocalAdFormat::Kind::Rewarded};
    LocalAdFormat interstitial{LocalAdFormat::Kind::Interstitial};
};

/// The running game's ad service. Throws when that is not the local one.
LocalAdMediation& LocalAds();

} // namespace sdk
