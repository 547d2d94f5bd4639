/*
 * Pins the results of the helper functions, mostly as tables of input and expected output at the
 * edges where a result changes. Pure functions run without a fixture. Those that read the clock,
 * stored preferences or phone services use the engine fixture, which lets a test move time and
 * inspect what was sent.
 */
#include "core/helpers/BaseExtension.h"
#include "core/helpers/BaseUtilities.h"
#include "core/helpers/GameHelper.h"
#include "core/helpers/KrHelper.h"
#include "core/helpers/ObjectExtensions.h"
#include "sdk/Phone.h"
#include "services/cloud/CrashReportHelper.h"

#include "support/EngineTest.h"
#include "support/Sent.h"

#include <nlohmann/json.hpp>

using engine::Prefs;
using KRGame::GameHelper;
using KRGame::KrHelper;
using ZOKA::Utility::BaseUtilities;

namespace {

using Helpers = EngineTest;

TEST(Money, IsDisplayedShort)
{
    // Below 10,000 a half goes to the even neighbour: 0.5 gives 0 and 1.5 gives 2. The suffix is
    // chosen before rounding, so 999,999 stays in thousands as 1000K. At 2.5e45 the suffixes have
    // run out and the exponent form takes over.
    const std::pair<double, const char*> cases[] = {
        {9999, "9999"},           {9999.5, "10000"},  {0.5, "0"},         {1.5, "2"},         {-3, "-3"},
        {10'000, "10K"},          {12'340, "12.34K"}, {12'345, "12.35K"}, {999'999, "1000K"}, {1.5e6, "1.5M"},
        {123'456'789, "123.46M"}, {2e9, "2B"},        {1e15, "1q"},       {1e42, "1Td"},      {5e44, "500Td"},
        {2.5e45, "2.5e45"},       {NAN, "0"},         {INFINITY, "0"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(KrHelper::DisplayCoin(amount), text) << amount;
}

TEST(Money, ThePayStepGrowsWithTheStay)
{
    // The step jumps at limits of the stay: for 100 of 1e6, 1249 ms gives 2000 and 1250 ms gives
    // 5000. The amounts count too, as the two rows at 1500 ms show.
    const struct {
        double need, total;
        int ms;
        double step;
    } cases[] = {
        {9999.99, 1e4, 499, 2}, {250'000, 1e6, 0, 50},  {100, 100, 500, 20},
        {8e5, 1e6, 1000, 4000}, {100, 1e6, 1249, 2000}, {100, 1e6, 1250, 5000},
        {100, 100, 1499, 200},  {6e4, 6e4, 1500, 6000}, {100, 6e6, 1500, 1e5},
    };
    for (const auto& [need, total, ms, step] : cases)
        EXPECT_DOUBLE_EQ(KrHelper::OnceConsumeCoin(need, total, ms), step) << need << " at " << ms;
}

TEST(Grid, PositionsFallOnPlotsAndAreas)
{
    // The id names z before x, on a grid of 17.78 centred on the origin: -17.78 gives -1 and 35.56
    // gives 2. Halfway positions go to the even plot, so 8.89 (0.5) gives 0 and 26.67 (1.5) gives
    // 2.
    EXPECT_EQ(GameHelper::InferGroundIDWithPosition({35.56f, 0, -17.78f}), "Ground_-1_2");
    EXPECT_EQ(GameHelper::InferGroundIDWithPosition({8.89f, 0, -1}), "Ground_0_0");
    EXPECT_EQ(GameHelper::InferGroundIDWithPosition({26.67f, 0, 0}), "Ground_0_2");
    using enum KRGame::GroundPartType;
    // The first area includes its limit of 53.34, three plots out; beyond it the sign of x decides
    // the area.
    for (const auto& [x, area] : {std::pair{53.34f, Part1}, {53.35f, Part2}, {-53.34f, Part1}, {-60.0f, Part3}})
        EXPECT_EQ(GameHelper::PartTypeForPosition({x, 0, 0}), area) << x;
}

TEST(Texts, AreParsedAndTrimmed)
{
    EXPECT_EQ(GameHelper::ParseVector3("1.5,2,-3"), engine::Vec3(1.5f, 2, -3));
    for (const auto* text : {"", "1,2", "1,2,3,4", "a,2,3"})
        EXPECT_EQ(GameHelper::ParseVector3(text), std::nullopt) << text;
    EXPECT_EQ(ZOKA::Utility::BaseExtension::TrimEndStr("Name_clone", "_clone"), "Name");
    EXPECT_EQ(ZOKA::Utility::BaseExtension::TrimEndStr("_clone", "_clone"), "_clone");
}

TEST_F(Helpers, DayCountersAndLoginDaysFollowTheLocalDate)
{
    clock.SetZone("Asia/Tokyo");
    clock.SetUnixMs(engine::UnixMsOf({2025, 1, 4, 23, 59}));
    GameHelper::TodayNeedAddCountForKey("eggs", 6);
    GameHelper::TodayNeedAddCountForKey("eggs");
    GameHelper::RefreshTotalLoginDayCount();
    GameHelper::RefreshTotalLoginDayCount();
    EXPECT_EQ(GameHelper::TodayTotalCountForKey("eggs"), 7);

    // Two minutes past 23:59 is the next day, so the count restarts at 4 instead of reaching 11.
    // The two refreshes on the first day counted once, which makes 2 login days.
    clock.Advance(2min);
    GameHelper::TodayNeedAddCountForKey("eggs", 4);
    GameHelper::RefreshTotalLoginDayCount();
    EXPECT_EQ(GameHelper::TodayTotalCountForKey("eggs"), 4);
    EXPECT_EQ(Prefs().GetString("eggs_DAY_KEY"), "2025/1/5");
    EXPECT_EQ(GameHelper::TotalLoginDayCount(), 2);

    // The clock is back on the 4th but the stored date is the 5th. A count holds only for its own
    // date, so this gives 0, not the earlier 7.
    clock.Advance(-2min);
    EXPECT_EQ(GameHelper::TodayTotalCountForKey("eggs"), 0);
}

TEST_F(Helpers, RecordsTheVersionThatRanBefore)
{
    using Keys = BaseUtilities::Keys;
    const std::string running = BaseUtilities::GetVersionName();
    // A recorded version other than the running one becomes the last version. An equal one leaves
    // the last version alone, unless that is empty and takes the running one. With nothing
    // recorded, only a launcher time of 1e9 without a last version gives 2.9.
    const struct {
        float launcherTime;
        std::string recorded, last, newLast;
    } cases[] = {
        {-1, "", "", running},           {1e9f, "", "", "2.9"},         {1e9f, "", "2.5", running},
        {1e9f, "3.2.0", "3.1", "3.2.0"}, {1e9f, running, "3.1", "3.1"}, {1e9f, running, "", running},
    };
    for (const auto& [launcherTime, recorded, last, newLast] : cases) {
        Prefs().SetFloat(Keys::AF_LAUNCHER_TIME, launcherTime);
        Prefs().SetString(Keys::CURRENT_VERSION_VALUE_KEY, recorded);
        Prefs().SetString(Keys::LAST_VERSION_VALUE_KEY, last);
        BaseUtilities::TrySaveLastVersionValue();
        EXPECT_EQ(BaseUtilities::LastVersionValue(), newLast) << recorded << " after " << last;
        EXPECT_EQ(BaseUtilities::CurrentRecordedVersionValue(), running);
    }
}

TEST(Versions, CompareByNumber)
{
    // Parts compare as numbers, so 3.9 is below 3.10. When the shared parts are equal, the shorter
    // version is lower: 4 is below 4.0.
    for (const auto& [lower, higher] : {std::pair{"2.9", "3.0"}, {"3.0", "3.0.1"}, {"3.9", "3.10"}, {"4", "4.0"}}) {
        EXPECT_TRUE(BaseUtilities::IsVersionBelow(lower, higher)) << lower;
        EXPECT_FALSE(BaseUtilities::IsVersionBelow(higher, lower)) << lower;
        EXPECT_FALSE(BaseUtilities::IsVersionBelow(lower, lower)) << lower;
    }
}

TEST_F(Helpers, ZonesAreNamedByTheirStandardOffset)
{
    // Kolkata keeps its half hour, while St John's (-3:30) and Kathmandu (5:45) are cut to whole
    // hours towards zero.
    const std::pair<const char*, const char*> cases[] = {
        {"Asia/Shanghai", "8"},     {"America/New_York", "-5"}, {"Asia/Kolkata", "5.5"},
        {"America/St_Johns", "-3"}, {"Asia/Kathmandu", "5"},
    };
    for (const auto& [zone, text] : cases) {
        clock.SetZone(zone);
        EXPECT_EQ(BaseUtilities::GetTimeZone(), text) << zone;
    }
}

TEST_F(Helpers, StoredDateTimesIgnoreDaylightSaving)
{
    clock.SetZone("Europe/Berlin");
    // Noon UTC in July is 14:00 on Berlin's clocks, but only the standard offset of one hour is
    // added, giving 13. The way back takes off the same hour, so the round trip is exact.
    const std::int64_t summerNoon = engine::DateTime{2025, 7, 1, 12}.ToMs();
    const auto local = BaseUtilities::GetCurrentZoneDateTime(summerNoon);
    EXPECT_EQ(local.hour, 13);
    EXPECT_EQ(BaseUtilities::DateTimeTimestamp(local), summerNoon);
}

TEST_F(Helpers, NoValueCanAddAFieldToAMail)
{
    // Left unencoded, the `&` in the body would start a `bcc` field and the `#` would cut the text
    // short.
    BaseUtilities::SendEmail("help@example.org", "Hi there", "", "", "a&bcc=x@y#z");
    EXPECT_THAT(system.openedUrls,
                testing::ElementsAre("mailto:help@example.org?subject=Hi%20there&cc=&bcc=&body=a%26bcc%3Dx%40y%23z"));
}

TEST_F(Helpers, OnlyWebAddressesAreOpened)
{
    for (const auto* url : {"", "file:///etc/passwd", "--help", "/bin/sh", "httpx://a", "HTTPS://example.org/a"})
        BaseUtilities::OpenWebPage(url);
    EXPECT_THAT(system.openedUrls, testing::ElementsAre("HTTPS://example.org/a"));
}

// A lookup whose key is missing is a fault of its caller: it gives what an absent key gives, and leaves a report.
TEST_F(Helpers, LookupsInDecodedJsonTakeAbsentAndMissingKeys)
{
    using ZOKA::Utility::ObjectExtensions::TryGet;
    CrashReportHelper::MarkAvailable();
    const auto object = engine::Json::parse(R"({"a": 3})");
    const engine::OrderedMap<std::string, std::int64_t> counts{{"a", 3}};
    EXPECT_EQ(TryGet(object, "a")->get<int>(), 3);
    EXPECT_EQ(TryGet(object, "b"), nullptr);
    EXPECT_EQ(TryGet(counts, "a"), 3);
    EXPECT_EQ(TryGet(counts, "b"), 0);
    EXPECT_THAT(SentTo(sdk::Service::Crashes), testing::IsEmpty());

    // With no key at all, each overload still returns its absent value but also sends a report,
    // hence two messages in call order.
    EXPECT_EQ(TryGet(object, std::nullopt), nullptr);
    EXPECT_EQ(TryGet(counts, std::nullopt), 0);
    std::vector<std::string> messages;
    for (const auto& call : sdk::Journal::Instance().CallsTo(sdk::Service::Crashes))
        messages.push_back(call.values.Find("message")->Text());
    EXPECT_THAT(messages, testing::ElementsAre("TEST 1", "TEST 2"));
}

struct Motor : sdk::Vibrator {
    bool HasVibrator() const override { return true; }
    void Vibrate(std::chrono::milliseconds, int) override { ++pulses; }
    int pulses = 0;
};

TEST_F(Helpers, ARepeatingVibrationReplacesTheOneBefore)
{
    const auto motor = std::make_shared<Motor>();
    sdk::Phone().vibrator = motor;
    auto& helper = GameHelper::Instance();
    helper.StartContinuityVibration(0s, 0.5s);
    RunFor(0.1s);
    // Begins at 0.1 s, so its first pulse falls at 0.1 + 0.15 = 0.25 s. Had the earlier schedule
    // gone on, it would have added pulses from 0.5 s onwards.
    helper.StartContinuityVibration(0.15s, 0.5s);
    RunFor(2s);
    // At 0, and then at 0.25, 0.75, 1.25 and 1.75 s.
    EXPECT_EQ(motor->pulses, 5);
    // The next pulse would be due at 2.25 s, within the second that follows, so an unchanged count
    // shows that the schedule has ended.
    helper.StopContinuityVibration();
    RunFor(1s);
    EXPECT_EQ(motor->pulses, 5);
}

} // namespace
