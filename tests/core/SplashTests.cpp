/*
 * Runs the start-up as a player meets it. One test starts without a reachable backend and expects
 * a dialog that only offers to retry; the other restarts the game over several days and checks the
 * login count, the stored launch time and the retention event. Time is simulated, so days and
 * timeouts pass at once.
 */
#include "core/dialogs/DialogManager.h"
#include "core/dialogs/TipDialog.h"
#include "core/helpers/BaseUtilities.h"
#include "core/helpers/GameHelper.h"
#include "core/localization/I18N.h"
#include "core/startup/SplashPresenter.h"
#include "engine/scene/Scene.h"
#include "sdk/Settings.h"

#include "support/GameTest.h"
#include "support/Sent.h"
#include "support/UiTest.h"

using Splash = UiTest;

TEST_F(Splash, AFirstStartWithoutABackendOffersOnlyToRetry)
{
    auto settings = sdk::CurrentSettings();
    // The top-level domain .invalid is reserved and never resolves. The settings go in before the
    // scene loads, so that its first request already fails.
    settings.apiHost = "https://backend.invalid";
    sdk::Install(settings);
    engine::LoadScene(ZOKA::Game::SplashPresenter::SCENE);
    // The second round shows that a retry leads back to the same dialog. Its check after half a
    // second also proves that the tap on the confirm button took the first dialog away.
    for (int attempt = 0; attempt < 2; ++attempt) {
        RunFor(0.5s);
        EXPECT_FALSE(Dialogs().TipDialogLoaded());
        RunFor(90s);
        const TipDialog& tip = Dialogs().GetTipDialog();
        ASSERT_TRUE(tip.IsShowing());
        EXPECT_EQ(tip.errorDescription->GetText(), I18N::Text("network_error_retry"));
        EXPECT_TRUE(tip.networkErrorIcon->IsActive());
        EXPECT_FALSE(tip.closeButton->Self().IsActive());
        Tap(*tip.confirmButton);
    }
    EXPECT_FALSE(engine::IsSceneLoaded("ParkScene"));
}

namespace {

using StartUp = GameTest;

/// How often the event went to each of the three services in this run.
std::array<long, 3> RetentionEvents()
{
    const auto count = [](sdk::Service service) { return std::ranges::count(SentTo(service), "day_one_retention"); };
    return {count(sdk::Service::Attribution), count(sdk::Service::Social), count(sdk::Service::EventAnalytics)};
}

} // namespace

// The clock starts at 09:00 of a day. The first completed start-up sets the time from which the install's age counts.
TEST_F(StartUp, CountsLoginDaysAndTheFirstDayOnceEach)
{
    using ZOKA::Utility::BaseUtilities;
    const float launched = engine::Prefs().GetFloat(BaseUtilities::Keys::AF_LAUNCHER_TIME, -1);
    // At the size of today's Unix time, neighbouring floats lie 128 seconds apart, so the stored
    // time cannot be held to a closer match.
    EXPECT_NEAR(launched, static_cast<float>(BaseUtilities::GetTimeStampUnitSecond()), 128);
    EXPECT_EQ(KRGame::GameHelper::TotalLoginDayCount(), 1);

    // Counted from 09:00, the starts fall at 11:00, at 08:00 and 10:00 the next day, and at 10:00
    // the day after. The second is a new login day, but the install is only 23 hours old. The
    // third, at 25 hours, sends the event, and the fourth must not repeat it.
    const struct {
        engine::Seconds away;
        int loginDays;
        long retention;
    } starts[] = {{2h, 1, 0}, {21h, 2, 0}, {2h, 2, 1}, {24h, 3, 0}};
    for (const auto& [away, loginDays, retention] : starts) {
        play.Restart(away);
        play.Wait(1s);
        // Later starts must leave this time alone, or the install's age would begin anew.
        EXPECT_EQ(engine::Prefs().GetFloat(BaseUtilities::Keys::AF_LAUNCHER_TIME), launched);
        EXPECT_EQ(KRGame::GameHelper::TotalLoginDayCount(), loginDays);
        EXPECT_EQ(RetentionEvents(), (std::array{retention, retention, retention})) << loginDays;
    }
}
