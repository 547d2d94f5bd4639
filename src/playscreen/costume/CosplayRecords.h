#pragma once

#include "core/GroundPartType.h"

#include <array>
#include <cstdint>
#include <string>

namespace KRGame {

/// How often and when costumes were worn, which rations the normal one in each area. Every change is stored at once.
class CosplayRecords {
public:
    /// The last three are followed by "_2" or "_3" for those areas.
    struct Keys {
        static constexpr auto TOTAL_COSPLAY_COUNT_KEY = "KR.StorageKeys.CharacterManager.TOTAL_COSPLAY_COUNT_KEY";
        static constexpr auto RECORDED_COSPLAY_COUNT_KEY = "KR.StorageKeys.CharacterManager.RECORDED_COSPLAY_COUNT_KEY";
        static constexpr auto RECORDED_COSPLAY_TS_KEY = "KR.StorageKeys.CharacterManager.RECORDED_COSPLAY_TS_KEY";
        static constexpr auto RECORDED_LATEST_COSPLAY_TS_KEY =
            "KR.StorageKeys.CharacterManager.RECORDED_LATEST_COSPLAY_TS_KEY";
    };

    static constexpr int cosplayJudgingCountPerDay = 10;
    /// Seconds.
    static constexpr int cosplayJudgingCoolDown = 200;
    /// A costume day begins at this local hour.
    static constexpr int cosplayJudgingHour = 2;

    /// Of the current costume, or of the last.
    bool isCosplaySeniorType = false;

    void LoadCosplayRecords();
    void ResetCosplayRecords();

    bool IsCosplayAvailable(bool isSeniorType, GroundPartType area);
    void RecordCosplay(bool isSeniorType, GroundPartType area);
    /// Starts the area's cool-down, unless the costume is the senior one.
    void TryRecordedLatestCosplayTs(GroundPartType area);
    int RecordedCosplayCount(GroundPartType area);
    static int MaxCosplayCount() { return cosplayJudgingCountPerDay; }
    /// Whole seconds left; at least -1.
    int CosplayCoolDown(GroundPartType area) const;
    int TotalCosplayCount() const { return totalCosplayCount; }
    /// Begins a new costume day if one is due.
    void RefreshRecordTs(GroundPartType area);

    /// `key` as that area has it.
    static std::string AreaKey(std::string_view key, GroundPartType area);

protected:
    void SetTotalCosplayCount(int count);

private:
    /// Times are local milliseconds.
    struct AreaRecord {
        int recordedCosplayCount = 0;
        std::int64_t recordedCosplayJudgingTimestamp = 0;
        std::int64_t recordedLatestCosplayTs = 0;
    };

    void Store(GroundPartType area, AreaRecord record);

    int totalCosplayCount = 0;
    std::array<AreaRecord, 3> records;
};

} // namespace KRGame
