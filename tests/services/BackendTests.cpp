/*
 * Runs the backend helpers against scripted answers and checks the addresses they build, the data
 * they accept, their retries and what outlasts a restart. A test sets the answer in `http`, starts
 * a fetch and runs frames, because completions are called only when the device is polled.
 * `Relaunch` starts a new engine while `http` keeps its answer and records, so request counts run
 * on unless a test clears them.
 */
#include "services/ServicesTest.h"
#include "services/backend/AppConfigManager.h"
#include "services/backend/NetworkHelper.h"
#include "services/backend/TimeCorrectionManager.h"
#include "services/backend/UDIDManager.h"

namespace {

using namespace ZOKA::Global;
using namespace testing;

class BackendTest : public ServicesTest {
protected:
    static std::int64_t ClockOffset()
    {
        return TimeCorrectionManager::Instance().CurrentServerTimestamp() - engine::UnixMs();
    }
};

TEST_F(BackendTest, ValuesCannotBreakOutOfTheQuery)
{
    system.facts.deviceModel = "A&auid=evil #1+%";
    // The given `v` replaces the common one where it stands, while the new key `a b` goes to the
    // end. Keys are encoded as well as values.
    EXPECT_THAT(URLHelper::AssembleGetURLStr("/x", {{"v", "9"}, {"a b", ""}}),
                AllOf(StartsWith("https://api.test/x?appid="), HasSubstr("&appname=Fernvale&v=9&langes="),
                      HasSubstr("&model=A%26auid%3Devil%20%231%2B%25&"), EndsWith("&a%20b=")));
    // The shared parameters stay raw, since encoding happens when the address is put together.
    EXPECT_EQ(URLHelper::CommonParams().at("model"), "A&auid=evil #1+%");
}

TEST_F(BackendTest, TheSignatureUsesTheSettingAndNeverTheServersNumber)
{
    EXPECT_FALSE(URLHelper::CommonParams().contains("jms"));
    auto settings = sdk::CurrentSettings();
    settings.signatureNumber = 77;
    sdk::Install(settings);
    // This signer prints its arguments: the id `d-1`, its length 3, the time and the number. The
    // answer below brings a 5, yet the 77 from the settings must come out.
    sdk::Phone().sign = [](auto, const auto& id, auto length, auto ts, auto number) {
        return fmt::format("{} {} {} {}", id, length, ts, number);
    };
    http.AnswerWithData(R"({"unique_device_id":"d-1","auid":"a-1","jmo":5})");
    UDIDManager::Instance().TryFetchAsync();
    AppConfigManager::Instance().Fetch();
    RunFrames(2);
    EXPECT_EQ(URLHelper::CommonParams().at("jms"), fmt::format("d-1 3 {} 77", engine::UnixMs()));
}

TEST_F(BackendTest, OnlyASuccessfulEnvelopeOfTheRightShapeGivesData)
{
    EXPECT_EQ(NetworkHelper::DataInResponse<int>(R"({"status":1,"data":4,"message":null,"err_code":null})"), 4);
    for (const std::string& body :
         std::vector<std::string>{"", "null", "<html>", R"({"status":1,"da)", R"({"status":1})",
                                  R"({"status":2,"data":4})", R"({"status":1,"data":"4"})", std::string(100'000, '[')})
        EXPECT_FALSE(NetworkHelper::DataInResponse<int>(body)) << body.substr(0, 40);
    EXPECT_THAT(http.requests, IsEmpty());

    // Status 8 gives no data either, but it also sends a time sync at once, before a frame has
    // run.
    EXPECT_FALSE(NetworkHelper::DataInResponse<int>(R"({"status":8,"data":4})"));
    ASSERT_THAT(http.requests, SizeIs(1));
    EXPECT_THAT(http.requests[0].url, HasSubstr(URLHelper::TIME_SYNC));
}

TEST_F(BackendTest, TheIdFetchGivesUpAfterFiveAttemptsOfGrowingPatience)
{
    const auto fetch = UDIDManager::Instance().TryFetchAsync();
    RunFor(1s);
    EXPECT_THROW(fetch.Result(), engine::HttpFailure);
    EXPECT_THAT(TakeFailures(), ElementsAre("no network"));
    std::vector<double> timeouts;
    for (const auto& request : http.requests)
        timeouts.push_back(request.timeout.count());
    EXPECT_THAT(timeouts, ElementsAre(10, 10, 11, 14, 17));
}

TEST_F(BackendTest, IdsAreStoredOnlyAsAPairOfTexts)
{
    // Both answers are turned down for their first id, so the good `auid` is dropped with it, yet
    // `gdpr` is still taken.
    for (const auto* data :
         {R"({"unique_device_id":"","auid":"a","gdpr":true})", R"({"unique_device_id":7,"auid":"a","gdpr":true})"}) {
        http.AnswerWithData(data);
        const auto fetch = UDIDManager::Instance().TryFetchAsync();
        RunFrames(2);
        EXPECT_TRUE(fetch.IsDone());
        EXPECT_EQ(UDIDManager::AUID(), "");
        EXPECT_TRUE(UDIDManager::GDPR());
    }
    http.AnswerWithData(R"({"unique_device_id":"d","auid":"a","gdpr":"true"})");
    UDIDManager::Instance().TryFetchAsync();
    RunFrames(2);

    Relaunch();
    EXPECT_TRUE(UDIDManager::Instance().TryFetchAsync().IsDone());
    EXPECT_EQ(UDIDManager::UDID(), "d");
    EXPECT_FALSE(UDIDManager::GDPR());
    // Three requests for three fetches: a bad pair is not retried, and after the restart the
    // stored pair makes a request needless.
    EXPECT_THAT(http.requests, SizeIs(3));
}

TEST_F(BackendTest, TheClockOffsetTakesAwayHalfTheRoundTrip)
{
    http.AnswerWithData(fmt::format(R"({{"timestamp":{}}})", engine::UnixMs() + 1000));
    TimeCorrectionManager::Instance().FetchWithoutTry();
    RunFor(20s);
    // The stamp is 1000 ms ahead of the sending and the round trip is one frame of 33 ms, so
    // integer division gives 1000 - 16 = 984.
    EXPECT_EQ(ClockOffset(), 1000 - 33 / 2);
    EXPECT_THAT(http.requests, SizeIs(1));

    // A server whose clock agrees with ours, read halfway through a slow but even round trip of 2 s.
    http.stalled = true;
    // With 2000 ms on the way, the offset becomes 1000 - 2000 / 2 = 0 and replaces the 984.
    http.AnswerWithData(fmt::format(R"({{"timestamp":{}}})", engine::UnixMs() + 1000));
    TimeCorrectionManager::Instance().FetchWithoutTry();
    RunFor(2s);
    http.stalled = false;
    RunFrames(1);
    EXPECT_NEAR(ClockOffset(), 0, 33);
}

TEST_F(BackendTest, AnUnusableTimeAnswerIsRetriedExactlyOnce)
{
    // A refused connection, a status 8 that must not set off yet another sync, a time of zero, and
    // the largest signed 64-bit number.
    const engine::HttpResponse answers[] = {
        {0, "", "refused"},
        {200, R"({"status":8})", ""},
        {200, R"({"status":1,"data":{"timestamp":0}})", ""},
        {200, R"({"status":1,"data":{"timestamp":9223372036854775807}})", ""},
    };
    for (const auto& answer : answers) {
        Relaunch();
        // Run time starts at 0 again after the restart, but the old send times are still recorded.
        http.sentAt.clear();
        http.answer = answer;
        TimeCorrectionManager::Instance().FetchWithoutTry();
        RunFor(20s);
        EXPECT_THAT(http.sentAt, ElementsAre(0, FloatNear(5, 0.2f))) << answer.body;
        EXPECT_EQ(ClockOffset(), 0);
    }
}

TEST_F(BackendTest, AHugeOffsetIsUsedButCostsTheRetry)
{
    http.AnswerWithData(fmt::format(R"({{"timestamp":{}}})", engine::UnixMs() + 600'000));
    TimeCorrectionManager::Instance().Fetch();
    RunFor(1s);
    EXPECT_NEAR(ClockOffset(), 600'000, 50);
    RunFor(20s);
    EXPECT_THAT(http.requests, SizeIs(2));
}

TEST_F(BackendTest, TheAppConfigurationOutlivesFailedAndEmptyAnswers)
{
    EXPECT_TRUE(AppConfigManager::Instance().SHMS());
    const auto failing = AppConfigManager::Instance().DidFinishLaunchAsync(1s);
    RunFrames(5);
    EXPECT_TRUE(failing.IsDone());
    EXPECT_THAT(http.requests, AllOf(SizeIs(2), Each(Field(&engine::HttpRequest::timeout, 1s))));

    // Each round ends in a restart, so the last two begin with the stored false, which neither
    // `{}` nor a list may undo.
    for (const auto* data : {R"({"shms":"FALSE","more":{"a":[1]}})", "{}", "[1]"}) {
        http.AnswerWithData(data);
        AppConfigManager::Instance().DidFinishLaunch();
        RunFrames(2);
        EXPECT_FALSE(AppConfigManager::Instance().SHMS()) << data;
        Relaunch();
    }

    FetchFlags();
    // A number is not taken for a truth value: the 0 yields true and one crash report, which can
    // be counted because `FetchFlags` has opened the log.
    http.AnswerWithData(R"({"shms":0})");
    AppConfigManager::Instance().Fetch();
    RunFrames(2);
    EXPECT_TRUE(AppConfigManager::Instance().SHMS());
    EXPECT_EQ(CrashReportCount(), 1);
}

} // namespace
