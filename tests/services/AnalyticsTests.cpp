/*
 * Follows analytics events from Tracker into the LogManager queue, and from there to an upload or
 * to the queue file that the next launch restores. SetupLogger has to run in each launch before
 * the queue is used, since it reads that file. The HTTP double records requests and can answer or
 * stall them, which lets the tests hold an upload open. Other tests cover the events that are sent
 * once per install, and the blocking queue on a thread of its own.
 */
#include "core/hub/AppStatusPresenter.h"
#include "engine/data/Codec.h"
#include "engine/storage/Files.h"
#include "services/ServicesTest.h"
#include "services/analytics/BlockingQueue.h"
#include "services/analytics/LogReaper.h"
#include "services/analytics/Tracker.h"
#include "services/push/PushManager.h"

#include <thread>

namespace {

using namespace testing;
using sdk::Service;

class AnalyticsTest : public ServicesTest {
protected:
    std::filesystem::path QueueFile() const { return dataFolder.path / LogReaper::KEY_LOG_PLAYERPERF; }

    static void SendEvents(int count)
    {
        for (int i = 0; i < count; ++i)
            Tracker::Send("test", "event", std::to_string(i));
    }

    static std::vector<std::string> QueuedLabels()
    {
        std::vector<std::string> labels;
        for (const auto& record : LogManager::Queue())
            labels.push_back(record.label);
        return labels;
    }
};

TEST_F(AnalyticsTest, AnEventIsUploadedInTheBackendsFormat)
{
    Tracker::SetupLogger();
    // This event has an empty label and must appear neither among the sent events nor in the
    // upload, whose first record is "unlock".
    Tracker::Send("setting", "dialog", "");
    // The value is given twice, as the argument 5 and as 1 among the extras. The argument wins:
    // the upload holds "value":5.
    Tracker::Send("ground", "lv1", "unlock", 5, "hud", {{"value", 1}, {"id", "Ground_0_1"}, {"share", 0.5f}});
    Tracker::Send("a", "b", "c");
    EXPECT_THAT(SentEvents(), ElementsAre("ground_lv1/unlock", "a_b/c"));

    // Pausing uploads at once, though two events are far below the threshold.
    LogManager::OnAppPause();
    ASSERT_THAT(http.requests, SizeIs(1));
    EXPECT_EQ(http.requests[0].timeout, 15s);
    EXPECT_THAT(
        engine::Gunzip(http.requests[0].body).value(),
        AllOf(ContainsRegex(R"(^\{"data":\[\{"log_id":"[0-9a-f]{32}","label":"unlock","session_id":"[0-9a-f]{32}")"),
              HasSubstr(R"("is_active":true,"event":"ground_lv1","open_url":null,"timestamp":1741770000000,)"
                        R"("refer":"hud","extra":{"value":5,"id":"Ground_0_1","share":0.5}})"),
              HasSubstr(R"("refer":null,"extra":{}}],"header":{"appid":)"), EndsWith(R"("ts":1741770000000}})")));
}

TEST_F(AnalyticsTest, BatchesGoOneAtATimeAboveTheThresholdAndOnTheTimer)
{
    Tracker::SetupLogger();
    http.AnswerWithData("null");
    SendEvents(100);
    EXPECT_THAT(http.requests, IsEmpty());
    SendEvents(150);
    // 250 events would fill two batches, but the second has to wait while the first is under way.
    EXPECT_THAT(http.requests, SizeIs(1));
    RunFor(179s);
    // The first batch took 101 records: 250 - 101 = 149. These are above the threshold again, yet
    // nothing goes out until the timer fires near 180 s.
    EXPECT_THAT(LogManager::Queue(), SizeIs(149));
    RunFor(2s);
    // The timer sends one more batch of 101, which leaves 149 - 101 = 48.
    EXPECT_THAT(LogManager::Queue(), SizeIs(48));

    Relaunch();
    Tracker::SetupLogger();
    // A second setup must not restore the file again, which would double the queue to 96.
    Tracker::SetupLogger();
    EXPECT_THAT(LogManager::Queue(), SizeIs(48));
}

TEST_F(AnalyticsTest, EventsSentDuringAnUploadSurviveTheQuit)
{
    Tracker::SetupLogger();
    PushManager::Instance();
    // The upload of "0" never gets an answer, so its record must stay in the queue and be saved
    // with the later ones.
    http.stalled = true;
    SendEvents(1);
    LogManager::OnAppPause();
    Tracker::Send("test", "event", "late");
    app->Quit();

    Relaunch();
    Tracker::SetupLogger();
    EXPECT_THAT(QueuedLabels(), ElementsAre("0", "late", "enter_background", "terminate"));
}

TEST_F(AnalyticsTest, RestoringDropsWornOutRecordsAndStopsAtTheCap)
{
    std::vector<LogEvent> records(3000);
    records[0].retryCount = 4;
    records[1].retryCount = 3;
    engine::ReplaceFile(QueueFile(), engine::ToJson(records));
    Tracker::SetupLogger();
    // Record 0, with four retries, is dropped and record 1, with three, is kept. Restoring stops
    // when the queue has gone past 2000, hence 2001 of the 2999 usable records.
    EXPECT_THAT(LogManager::Queue(), SizeIs(2001));
    EXPECT_EQ(LogManager::Queue().front().retryCount, 3);
}

TEST_F(AnalyticsTest, ADamagedQueueFileIsEmptiedAndReported)
{
    // The three texts are no JSON at all, JSON that is cut off, and valid JSON whose member has
    // the wrong type.
    for (const auto* text : {"not json", R"([{"log_id":"a")", R"([{"extra":7}])"}) {
        Relaunch();
        FetchFlags();
        engine::ReplaceFile(QueueFile(), text);
        Tracker::SetupLogger();
        EXPECT_THAT(LogManager::Queue(), IsEmpty());
        // The file has to remain, with only a line break in it, so the next launch does not meet
        // the same damage.
        EXPECT_EQ(engine::ReadFile(QueueFile()), "\n");
        EXPECT_EQ(CrashReportCount(), 1) << text;
    }
}

TEST_F(AnalyticsTest, GoingToTheBackgroundUploadsWhatIsSentOnTheWay)
{
    Tracker::SetupLogger();
    AppStatusPresenter::Instance();
    PushManager::Instance();
    SendEvents(1);
    app->SetInBackground(true);
    // One request must hold both labels, so the upload has to start after the "enter_background"
    // event is queued, not before.
    ASSERT_THAT(http.requests, SizeIs(1));
    EXPECT_THAT(engine::Gunzip(http.requests[0].body).value(),
                AllOf(HasSubstr(R"("label":"0")"), HasSubstr(R"("label":"enter_background")")));
}

TEST_F(AnalyticsTest, TheQueueFileIsReplacedAndNeverRewrittenInPlace)
{
    Tracker::SetupLogger();
    SendEvents(1);
    app->SetInBackground(true);
    const auto before = engine::ReadFile(QueueFile()).value();
    const auto link = dataFolder.path / "link";
    // A hard link names the same file data. Rewriting in place would change what the link shows,
    // whereas putting a new file under the old name leaves the link with the old content. The link
    // can be made only now, after going to the background has written the file.
    std::filesystem::create_hard_link(QueueFile(), link);
    SendEvents(1);
    app->Quit();
    EXPECT_EQ(engine::ReadFile(link), before);
    EXPECT_NE(engine::ReadFile(QueueFile()), before);
}

TEST_F(AnalyticsTest, OnceMeansOncePerInstall)
{
    MakeCloudUnavailable();
    Tracker::SendAttributionOnce("first");
    Tracker::SendAttributionOnce("first");
    Tracker::SendSocialOnce("first");
    Tracker::SendEventAnalyticsOnce("first");
    FetchFlags();
    EXPECT_THAT(SentTo(Service::Attribution), ElementsAre("first"));
    // The event was asked for while the cloud was unavailable, so it was not sent. It must not
    // count as sent either, or the next launch would skip it.
    EXPECT_THAT(SentTo(Service::EventAnalytics), IsEmpty());

    Relaunch();
    Tracker::SetupLogger();
    Tracker::SendEventAnalyticsOnce("first");
    Tracker::SendEventAnalyticsOnce("first");
    FetchFlags();
    Tracker::SendAttributionOnce("first");
    Tracker::SendSocialOnce("first");
    Tracker::SendSocialOnce("second");
    EXPECT_THAT(SentTo(Service::EventAnalytics), ElementsAre("first"));
    // The first launch already sent this one, and that has to be remembered across the relaunch.
    EXPECT_THAT(SentTo(Service::Attribution), IsEmpty());
    EXPECT_THAT(SentTo(Service::Social), AllOf(Contains("second"), Not(Contains("first"))));
}

TEST(BlockingQueue, AReaderWaitsForEachItemInTurn)
{
    BlockingQueue<int> queue;
    std::vector<int> taken;
    std::thread reader([&] {
        for (int i = 0; i < 3; ++i)
            taken.push_back(queue.Dequeue());
    });
    for (int item : {4, 5, 6}) {
        // The pause gives the reader time to drain the queue and block in Dequeue, so that each
        // item has to wake it.
        std::this_thread::sleep_for(5ms);
        queue.Enqueue(item);
    }
    // The reader writes to the vector without a lock, so it may be read only after the join.
    reader.join();
    EXPECT_THAT(taken, ElementsAre(4, 5, 6));
    EXPECT_EQ(queue.Count(), 0u);
}

} // namespace
