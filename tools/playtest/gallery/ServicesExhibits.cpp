/*
 * Registers the exhibits about services around the game: consent, a start-up without a backend,
 * rating and a rewarded video. The first two change stored state and then quit and launch the
 * game, because what they show belongs to a start; they wait for a widget and throw if it does not
 * come. The other two open their subject directly.
 */
#include "core/dialogs/DialogManager.h"
#include "playtest/Shortcuts.h"
#include "playtest/gallery/Exhibit.h"
#include "sdk/Settings.h"
#include "services/ads/ADHelper.h"
#include "services/backend/UDIDManager.h"
#include "services/rating/ScoringDialog.h"

namespace playtest {
namespace {

using ZOKA::Global::UDIDManager;

// Turns the pointer from Hands::Reachable into the yes or no that the waits below ask for.
bool OnScreen(std::string_view widget)
{
    return Hands::Reachable(widget) != nullptr;
}

/// The next start asks for consent, as the backend tells a new player in a country with those rules.
void ShowConsent(Photographer& camera)
{
    // Both preferences are changed before quitting, so that the next launch finds them.
    engine::Prefs().SetInt(UDIDManager::Keys::GDPR_KEY, 1);
    engine::Prefs().DeleteKey("IsGDPRDialogShown");
    camera.play.Quit();
    camera.play.Launch();
    if (!camera.play.WaitUntil([] { return OnScreen("GDPRDialog/AgreeButton"); }, 30s))
        throw Broken("the consent dialog never came");
    camera.Shoot("consent-why", 1.5s);
    camera.hands.Tap("DeclineButton");
    camera.Shoot("consent-data");
    // The same button name is tapped on two pages: first to reach the one about data, then to
    // decline there.
    camera.hands.Tap("DeclineButton");
    camera.Shoot("consent-declining");
}

/// A start-up whose backend cannot be reached, before the device has its ids.
void ShowStartupRetry(Photographer& camera)
{
    UDIDManager::CleanUDID();
    camera.play.Quit();
    camera.play.Launch();
    auto settings = sdk::CurrentSettings();
    // The .invalid domain is reserved and does not resolve, so requests to this host fail without
    // depending on the network.
    settings.apiHost = "https://api.invalid";
    sdk::Install(settings);
    if (!camera.play.WaitUntil([] { return OnScreen("TipDialog/ConfirmButton"); }, 90s))
        throw Broken("the start-up never offered to try again");
    camera.Shoot("startup-retry");
}

void ShowRating(Photographer& camera)
{
    SetLevel(camera.play, 9);
    Dialogs().GetScoringDialog().Show();
    camera.Shoot("rating");
}

void ShowRewardedVideo(Photographer& camera)
{
    ZOKA::Ads::ADHelper::TryShow(ZOKA::Ads::ADPlacement::manual);
    camera.Shoot("rewarded-video", 1s);
    // About 1 + 2.5 = 3.5 s after the video was asked for, as the second wait follows the first.
    camera.Shoot("rewarded-video-ending", 2.5s);
}

const Exhibit CONSENT("services-consent", ShowConsent);
const Exhibit STARTUP_RETRY("services-startup-retry", ShowStartupRetry);
const Exhibit RATING("services-rating", ShowRating);
const Exhibit REWARDED_VIDEO("services-rewarded-video", ShowRewardedVideo);

} // namespace
} // namespace playtest
