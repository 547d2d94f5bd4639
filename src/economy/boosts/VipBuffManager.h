/*
 * Keeps no state of its own: it maps feeds and costumes to storage keys and leaves the per-day
 * counting to GameHelper. A caller reads today's count, compares it with the free total, and
 * records the use afterwards; nothing here enforces the limit.
 */
#pragma once

#include "core/helpers/GameHelper.h"

/// Counts the feeds and costumes that the player has had today without a video.
class VipBuffManager {
public:
    // Counts are stored under these exact strings, mixed case included, so editing one loses the
    // count already saved under it.
    struct Keys {
        static constexpr std::string_view FEED_DINO_TODAY_COUNT_KEY =
            "KR.StorageKeys.VipBuffManager.FEED_DINO_Today_COUNT_KEY";
        static constexpr std::string_view COSPLAY_TODAY_COUNT_KEY =
            "KR.StorageKeys.VipBuffManager.COSPLAY_Today_COUNT_KEY";
        static constexpr std::string_view COSPLAY_TODAY_COUNT_KEY_2 =
            "KR.StorageKeys.VipBuffManager.COSPLAY_Today_COUNT_KEY_2";
        static constexpr std::string_view COSPLAY_TODAY_COUNT_KEY_3 =
            "KR.StorageKeys.VipBuffManager.COSPLAY_Today_COUNT_KEY_3";
    };

    static constexpr int FEED_DINO_FREE_COUNT_TOTAL = 1;
    /// In each area.
    static constexpr int COSPLAY_FREE_COUNT_TOTAL = 1;

    // Despite the name, this is the number of feeds recorded by TodayFedDinoWithoutAD, so those
    // had without a video.
    static int TodayADFeedDinoCount()
    {
        return KRGame::GameHelper::TodayTotalCountForKey(Keys::FEED_DINO_TODAY_COUNT_KEY);
    }
    static void TodayFedDinoWithoutAD()
    {
        KRGame::GameHelper::TodayNeedAddCountForKey(Keys::FEED_DINO_TODAY_COUNT_KEY);
    }
    static int TodayADCosplayCount(int groundPartType)
    {
        return KRGame::GameHelper::TodayTotalCountForKey(CosplayKey(groundPartType));
    }
    static void TodayCosplayedWithoutAD(int groundPartType)
    {
        KRGame::GameHelper::TodayNeedAddCountForKey(CosplayKey(groundPartType));
    }

private:
    // Areas 2 and 3 have their own counters; any other number falls back to the first key, so
    // areas 1 and 4 would share one count.
    static std::string_view CosplayKey(int area)
    {
        return area == 2   ? Keys::COSPLAY_TODAY_COUNT_KEY_2
               : area == 3 ? Keys::COSPLAY_TODAY_COUNT_KEY_3
                           : Keys::COSPLAY_TODAY_COUNT_KEY;
    }
};
