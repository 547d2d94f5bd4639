/*
 * Keeps, for each area, how many normal costumes were worn this costume day and when the cool-down
 * last began, and decides from that whether another may start. Store writes a changed area record
 * to memory and preferences together, so the two stay in step. No timer ends the day:
 * RefreshRecordTs clears an outdated count when the count is next loaded, read or raised.
 * LoadCosplayRecords has to run before the rest, or stored counts are taken for zero.
 */
#include "playscreen/costume/CosplayRecords.h"

#include "core/helpers/BaseUtilities.h"
#include "core/storage/SavedState.h"
#include "engine/storage/Preferences.h"

using ZOKA::Utility::BaseUtilities;

namespace KRGame {
namespace {

constexpr std::array AREAS{GroundPartType::Part1, GroundPartType::Part2, GroundPartType::Part3};
constexpr std::int64_t SECOND_MS = 1000;
constexpr std::int64_t DAY_MS = 86'400'000;

std::size_t IndexOf(GroundPartType area)
{
    // Values other than areas 2 and 3, Unknown included, share area 1's record.
    return area == GroundPartType::Part2 ? 1 : area == GroundPartType::Part3 ? 2 : 0;
}

std::int64_t Now()
{
    return BaseUtilities::DateTimeTimestamp(engine::LocalTime());
}

std::int64_t StartOfCostumeDay()
{
    engine::DateTime today = engine::LocalTime().Midnight();
    today.hour = CosplayRecords::cosplayJudgingHour;
    const std::int64_t start = BaseUtilities::DateTimeTimestamp(today);
    // At 01:30 on the 5th, 02:00 of that day is still ahead, so the costume day began at 02:00 on
    // the 4th.
    return Now() < start ? start - DAY_MS : start;
}

std::int64_t LoadTime(std::string_view key)
{
    // Far beyond any real date, yet safe to subtract from.
    constexpr std::int64_t LATEST = std::int64_t{1} << 60;
    // A missing or negative time becomes 0, which counts as long ago: a new day is due and no
    // cool-down holds.
    return std::clamp<std::int64_t>(SavedState::Load<std::int64_t>(key, SavedState::Plain).value_or(0), 0, LATEST);
}

} // namespace

std::string CosplayRecords::AreaKey(std::string_view key, GroundPartType area)
{
    // Area 1 keeps the bare key; area 2 has index 1 and so gets "_2".
    return IndexOf(area) == 0 ? std::string(key) : fmt::format("{}_{}", key, IndexOf(area) + 1);
}

void CosplayRecords::LoadCosplayRecords()
{
    totalCosplayCount = engine::Prefs().GetInt(Keys::TOTAL_COSPLAY_COUNT_KEY);
    for (const GroundPartType area : AREAS) {
        records[IndexOf(area)] = {engine::Prefs().GetInt(AreaKey(Keys::RECORDED_COSPLAY_COUNT_KEY, area)),
                                  LoadTime(AreaKey(Keys::RECORDED_COSPLAY_TS_KEY, area)),
                                  LoadTime(AreaKey(Keys::RECORDED_LATEST_COSPLAY_TS_KEY, area))};
    }
    for (const GroundPartType area : AREAS)
        RefreshRecordTs(area);
}

// The zeroed times count as more than a day old, so the next refresh begins a new costume day.
void CosplayRecords::ResetCosplayRecords()
{
    SetTotalCosplayCount(0);
    for (const GroundPartType area : AREAS)
        Store(area, {});
}

void CosplayRecords::Store(GroundPartType area, AreaRecord record)
{
    records[IndexOf(area)] = record;
    auto& prefs = engine::Prefs();
    prefs.SetInt(AreaKey(Keys::RECORDED_COSPLAY_COUNT_KEY, area), record.recordedCosplayCount);
    prefs.SetString(AreaKey(Keys::RECORDED_COSPLAY_TS_KEY, area),
                    std::to_string(record.recordedCosplayJudgingTimestamp));
    prefs.SetString(AreaKey(Keys::RECORDED_LATEST_COSPLAY_TS_KEY, area),
                    std::to_string(record.recordedLatestCosplayTs));
}

void CosplayRecords::SetTotalCosplayCount(int count)
{
    totalCosplayCount = count;
    engine::Prefs().SetInt(Keys::TOTAL_COSPLAY_COUNT_KEY, count);
}

void CosplayRecords::RefreshRecordTs(GroundPartType area)
{
    // Area 1 is renewed along with the area asked for. If that is area 1 itself, the second pass
    // finds nothing due.
    for (const GroundPartType each : {area, GroundPartType::Part1}) {
        const AreaRecord& record = records[IndexOf(each)];
        // For a day begun at 02:00 the count falls to 0 just after 02:00 on the next, not at it.
        // The latest time is kept, so a cool-down runs on across the change.
        if (Now() - record.recordedCosplayJudgingTimestamp > DAY_MS)
            Store(each, {0, StartOfCostumeDay(), record.recordedLatestCosplayTs});
    }
}

bool CosplayRecords::IsCosplayAvailable(bool isSeniorType, GroundPartType area)
{
    if (isSeniorType)
        return true;
    // At exactly 200 seconds the cool-down still holds; it takes one millisecond more.
    const bool hasCooledDown =
        Now() - records[IndexOf(area)].recordedLatestCosplayTs > cosplayJudgingCoolDown * SECOND_MS;
    return hasCooledDown && RecordedCosplayCount(area) < MaxCosplayCount();
}

int CosplayRecords::CosplayCoolDown(GroundPartType area) const
{
    const std::int64_t left =
        records[IndexOf(area)].recordedLatestCosplayTs + cosplayJudgingCoolDown * SECOND_MS - Now();
    // The division drops the fraction: 1500 ms left give 1 and 500 ms give 0, so 0 can still lie
    // within the cool-down. Clamping before the cast keeps a time far in the future from
    // overflowing the int.
    return static_cast<int>(std::clamp<std::int64_t>(left / SECOND_MS, -1, std::numeric_limits<int>::max()));
}

void CosplayRecords::RecordCosplay(bool isSeniorType, GroundPartType area)
{
    if (isSeniorType)
        return;
    // Has to come before the copy is taken, or an outdated count would be raised instead of a new
    // one starting at 1.
    RefreshRecordTs(area);
    AreaRecord record = records[IndexOf(area)];
    ++record.recordedCosplayCount;
    Store(area, record);
}

void CosplayRecords::TryRecordedLatestCosplayTs(GroundPartType area)
{
    // Judges by the field, not by an argument, so call this before the field changes for another
    // costume.
    if (isCosplaySeniorType)
        return;
    AreaRecord record = records[IndexOf(area)];
    record.recordedLatestCosplayTs = Now();
    Store(area, record);
}

int CosplayRecords::RecordedCosplayCount(GroundPartType area)
{
    RefreshRecordTs(area);
    return records[IndexOf(area)].recordedCosplayCount;
}

} // namespace KRGame
