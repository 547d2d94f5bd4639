/*
 * Acts as an ad service that runs entirely on the machine: flags decide whether loads and shows
 * succeed, and a `VideoScreen` is the ad. `Load` makes a unit ready, `Show` uses that up and
 * either reports an obstacle or goes on to `Play`. Results are put off by a frame with
 * `engine::AfterFrames`, which keeps them out of the caller's own call.
 */
#include "sdk/local/LocalAdMediation.h"

#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Timer.h"
#include "sdk/Phone.h"
#include "sdk/local/Journal.h"
#include "sdk/local/VideoScreen.h"

namespace sdk {
namespace {

constexpr auto CONSENT_KEY = "LocalAdMediation.HasUserConsent";

} // namespace

void LocalAdFormat::Load(const std::string& unit)
{
    engine::AfterFrames(*this, 1, [this, unit] {
        // Read when the frame has passed, so a change of the flag right after `Load` still decides
        // the outcome.
        if (!hasFill)
            return loadFailed(unit, AdError::NoFill);
        // Marked ready before the event, so that a `loaded` handler can show the unit at once.
        readyUnits.insert(unit);
        loaded(InfoFor(unit));
    });
}

void LocalAdFormat::Show(const std::string& unit)
{
    // Asked before the unit is erased, or `IsReady` would refuse every show. A show that fails
    // uses up the unit as well, and it has to be loaded again.
    const auto obstacle = ObstacleTo(unit);
    readyUnits.erase(unit);
    if (obstacle)
        engine::AfterFrames(*this, 1, [this, unit, obstacle] { displayFailed(InfoFor(unit), *obstacle); });
    else
        Play(InfoFor(unit));
}

AdInfo LocalAdFormat::InfoFor(const std::string& unit) const
{
    return {unit, "local", "card", kind == Kind::Rewarded ? "rewarded" : "interstitial", "fernvale", 0};
}

std::optional<AdError> LocalAdFormat::ObstacleTo(const std::string& unit) const
{
    // The order decides which error is reported: while a video is up, a unit that was never loaded
    // also gets `FullscreenAdAlreadyShowing`.
    if (showing)
        return AdError::FullscreenAdAlreadyShowing;
    if (!IsReady(unit))
        return AdError::FullscreenAdNotReady;
    // A missing screen template ends as a failed display here, before `Play` would try to
    // instantiate it.
    if (failsToDisplay || !engine::HasTemplate(VideoScreen::ADDRESS))
        return AdError::Unspecified;
    return std::nullopt;
}

// The screen goes up inside the call, so that no second tap reaches the button that asked for it. Like a phone's
// video, which is a screen of its own, it takes every finger from the game while it shows.
void LocalAdFormat::Play(const AdInfo& ad)
{
    engine::Object& screen = engine::Instantiate(VideoScreen::ADDRESS);
    engine::KeepAcrossScenes(screen);
    engine::GetInput().HoldFingersFor(screen);
    showing = true;
    engine::AfterFrames(*this, 1, [this, ad] {
        displayed(ad);
        revenuePaid(ad);
    });
    screen.Require<VideoScreen>().onClosed.Add(*this, [this, ad](bool watchedToEnd) {
        engine::AfterFrames(*this, 1, [this, ad, watchedToEnd] {
            // Cleared before the events, so that a `hidden` handler can start the next show. The
            // reward comes before `hidden`, and an interstitial gives none even when watched to
            // the end.
            showing = false;
            if (watchedToEnd && kind == Kind::Rewarded)
                rewardReceived(ad);
            hidden(ad);
        });
    });
}

void LocalAdMediation::SetUserId(std::string_view id)
{
    Journal::Instance().Record(Service::Ads, "set_user_id", {{"id", id}});
}

void LocalAdMediation::SetHasUserConsent(bool consent)
{
    engine::Prefs().SetInt(CONSENT_KEY, consent ? 1 : 0);
}

std::optional<bool> LocalAdMediation::HasUserConsent() const
{
    // Keeps a player who has not answered apart from one who refused, whose answer is stored as 0.
    if (!engine::Prefs().HasKey(CONSENT_KEY))
        return std::nullopt;
    return engine::Prefs().GetInt(CONSENT_KEY) != 0;
}

void LocalAdMediation::Initialize()
{
    engine::AfterFrames(*this, 1, [this] { initialized(); });
}

LocalAdMediation& LocalAds()
{
    // The cast is to a reference, so a service of another type throws `std::bad_cast` instead of
    // giving null.
    return dynamic_cast<LocalAdMediation&>(*Phone().ads);
}

} // namespace sdk
