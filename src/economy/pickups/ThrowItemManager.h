#pragma once

#include "core/base/SingletonMono.h"

namespace KRGame {
class NPCModel;
}

/// Throws things to the avatar: bonus items now and then, the pterosaur's diamonds, and a visitor's reward box.
class ThrowItemManager : public ZOKA::Utility::SingletonMono<ThrowItemManager> {
public:
    struct Keys {
        static constexpr std::string_view TODAY_TAKE_MONEY_BUNDLE_COUNT_KEY =
            "KR.StorageKeys.CosplayDialog.TODAY_TAKE_MONEY_BUNDLE_COUNT_KEY";
        static constexpr std::string_view TODAY_TAKE_GOLDEN_WRENCH_COUNT_KEY =
            "KR.StorageKeys.CosplayDialog.TODAY_TAKE_GOLDEN_WRENCH_COUNT_KEY";
        static constexpr std::string_view TODAY_TAKE_CORAL_COUNT_KEY =
            "KR.StorageKeys.CosplayDialog.TODAY_TAKE_CORAL_COUNT_KEY";
        static constexpr std::string_view TODAY_THROW_DIAMOND_COUNT_KEY =
            "KR.StorageKeys.CosplayDialog.TODAY_THROW_DIAMOND_COUNT_KEY";
    };

    enum class Bonus { MoneyBundle, GoldenWrench, Coral };

    struct BonusInfo {
        /// Of its model, its icon and its template.
        const char* name;
        std::string_view dailyKey;
        const char* titleKey;
        /// For analytics.
        const char* eventName;
        float probability;
        int maxCountForOneDay;
        /// Minutes of basic income.
        int rewardCoefficient;
    };
    static const BonusInfo& InfoOf(Bonus bonus);

    // Each throws only by chance, and within the limits of level, cooldown and day.
    void TryThrowMoneyBundle(engine::Vec3 start) { TryThrow(Bonus::MoneyBundle, start); }
    void TryThrowGoldenWrench(engine::Vec3 start) { TryThrow(Bonus::GoldenWrench, start); }
    void TryThrowCoral(engine::Vec3 start) { TryThrow(Bonus::Coral, start); }
    void TakeMoneyBundle() { Take(Bonus::MoneyBundle); }
    void TakeGoldenWrench() { Take(Bonus::GoldenWrench); }
    void TakeCoral() { Take(Bonus::Coral); }
    void DestroyMoneyBundle() { Discard(Bonus::MoneyBundle); }
    void DestroyGoldenWrench() { Discard(Bonus::GoldenWrench); }
    void DestroyCoral() { Discard(Bonus::Coral); }
    /// Whatever the chance and the limits. It replaces the last one of its kind.
    void Throw(Bonus bonus, engine::Vec3 start);
    /// It was claimed, and counts for today.
    void Take(Bonus bonus);
    /// Destroys the one lying there, if any.
    void Discard(Bonus bonus);

    bool IsThrowDiamondEnable() const;
    bool TryThrowDiamond(engine::Vec3 start);
    static void OnPlayerEnteredDiamondTrigger(int count);

    void ThrowRewardBox(std::shared_ptr<KRGame::NPCModel> visitor, engine::Vec3 start);

private:
    static constexpr int minLevel = 8;
    static constexpr float throwMoneyBundleProbability = 0.05f;
    static constexpr float throwGoldenWrenchProbability = 0.05f;
    static constexpr float throwCoralProbability = 0.05f;
    /// Seconds between two bonus items of any kind.
    static constexpr int countDown = 250;
    static constexpr int takeMoneyBundleMaxCountForOneDay = 10;
    static constexpr int takeGoldenWrenchMaxCountForOneDay = 10;
    static constexpr int takecoralMaxCountForOneDay = 10;
    // Minutes of basic income.
    static constexpr int moneyBundleRewardCoefficient = 4;
    static constexpr int goldenWrenchRewardCoefficient = 4;
    static constexpr int coralRewardCoefficient = 4;
    static constexpr int throwDiamondMaxCount = 50;
    // Seconds.
    static constexpr int throwDiamondCDMin = 60;
    static constexpr int throwDiamondCDMax = 240;
    static constexpr int minDiamondCount = 3;
    static constexpr int maxDiamondCount = 6;

    void TryThrow(Bonus bonus, engine::Vec3 start);
    engine::Object& ThrowItem(std::string_view name, engine::Vec3 start);

    /// Unix milliseconds.
    std::int64_t latestThrowTime = -1;
    int throwDiamondCD = -1;
    float latestDiamondThrownTime = -1;
    std::map<Bonus, engine::Ref<engine::Object>> bonusItems;
    engine::Ref<engine::Object> rewardBox;
};
