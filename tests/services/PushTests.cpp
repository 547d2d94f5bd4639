/*
 * Checks the push token's retries, the logging of opened addresses and the hour of the invitation.
 * `StartMessaging` sets up the logger before messaging, then the tests call the phone's messaging
 * callbacks by hand and read the result from the log queue, the HTTP records or the journal of
 * notification calls.
 */
#include "services/ServicesTest.h"
#include "services/analytics/LogManager.h"
#include "services/analytics/Tracker.h"
#include "services/push/PushManager.h"
#include "services/push/PushNotificationManager.h"

namespace {

using namespace testing;
using KRGame::PushNotificationManager;

class PushTest : public ServicesTest {
protected:
    void StartMessaging()
    {
        Tracker::SetupLogger();
        PushManager::Instance().TryInit();
        RunFrames(3);
    }

    void LeaveAndReturn()
    {
        app->SetInBackground(true);
        app->SetInBackground(false);
    }

    static std::vector<std::string> LoggedUrls()
    {
        std::vector<std::string> urls;
        for (const auto& record : LogManager::Queue()) {
            if (record.openURL)
                urls.push_back(*record.openURL);
        }
        return urls;
    }

    // Reads the latest notification call, so earlier ones do not matter, but at least one must
    // have been made.
    std::string InvitationAfterLeavingAt(engine::DateTime now)
    {
        clock.SetUnixMs(engine::UnixMsOf(now));
        PushNotificationManager::ScheduleFor(1);
        return sdk::Journal::Instance().CallsTo(sdk::Service::Notifications).back().values.at("at").Text();
    }
};

TEST_F(PushTest, ATokenIsOfferedSixTimesAtMost)
{
    StartMessaging();
    sdk::Phone().messaging->tokenReceived("t-1");
    // The waits are 2, 12, 22, 32 and 42 s, each ten longer after the first. A seventh attempt
    // would come at 110 + 52 = 162 s, which 170 s would still catch.
    RunFor(170s);
    const auto at = [](float seconds) { return FloatNear(seconds, 0.6f); };
    EXPECT_THAT(http.sentAt, ElementsAre(at(0), at(2), at(14), at(36), at(68), at(110)));
    EXPECT_EQ(http.requests.at(0).body, R"({"token":"t-1","enabled":true})");
}

TEST_F(PushTest, TheGamesOwnAddressesAreLoggedOnceEach)
{
    StartMessaging();
    auto& messaging = *sdk::Phone().messaging;
    messaging.messageReceived({{"open_url", "local:launch"}});
    EXPECT_THAT(http.requests, SizeIs(1));
    // Of these, only `local:next` is logged, and once although it is opened twice.
    for (const auto* url : {"", "https://elsewhere.test", "local:next", "local:next"}) {
        messaging.openedWithUrl(url);
        LeaveAndReturn();
    }
    EXPECT_THAT(LoggedUrls(), ElementsAre("local:launch", "local:next"));
    EXPECT_EQ(LogManager::Queue().front().ts, 0);
}

TEST_F(PushTest, AMessageDuringPlayIsIgnored)
{
    StartMessaging();
    // The same kind of message counted as a launch just after the start; this short while later it
    // no longer does.
    RunFor(0.4s);
    sdk::Phone().messaging->messageReceived({{"open_url", "local:late"}});
    LeaveAndReturn();
    EXPECT_THAT(LoggedUrls(), IsEmpty());
}

TEST_F(PushTest, TheInvitationComesAtADecentHour)
{
    PushNotificationManager::ScheduleFor(0.9);
    EXPECT_THAT(SentTo(sdk::Service::Notifications), IsEmpty());

    clock.SetZone("Europe/Berlin");
    // The clock is set in UTC and the result is local: 13:40 is 14:40 in Berlin, and the
    // invitation comes a day later. 15:59 is 16:59 and leads to 21:59 the same evening. The last
    // two fall in summer time, where 18:00 and 04:00 both move to the next 10:00.
    EXPECT_EQ(InvitationAfterLeavingAt({2025, 3, 12, 13, 40}), "2025-03-13 14:40:00");
    EXPECT_EQ(InvitationAfterLeavingAt({2025, 3, 12, 16, 10}), "2025-03-13 15:10:00");
    EXPECT_EQ(InvitationAfterLeavingAt({2025, 3, 14, 15, 59}), "2025-03-14 21:59:00");
    EXPECT_EQ(InvitationAfterLeavingAt({2025, 3, 31, 16, 0}), "2025-04-01 10:00:00");
    EXPECT_EQ(InvitationAfterLeavingAt({2025, 4, 2, 2, 0}), "2025-04-02 10:00:00");
}

} // namespace
