/*
 * Throws bonus items, diamonds and reward boxes in an arc to where the avatar stands. The three
 * bonus kinds share one table of settings and one cooldown, but have their own daily counts and
 * one live object each. Diamonds have a separate cooldown and daily count. All throws end in
 * ThrowItem, and the caller then fills in the presenter's reward data.
 */
#include "economy/pickups/ThrowItemManager.h"

#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "economy/boosts/BuffManager.h"
#include "economy/effects/Parabola.h"
#include "economy/level/LevelManager.h"
#include "economy/pickups/DropItemPresenters.h"
#include "economy/wallets/DiamondManager.h"
#include "playscreen/player/CharacterManager.h"

using namespace KRGame;

const ThrowItemManager::BonusInfo& ThrowItemManager::InfoOf(Bonus bonus)
{
    // The enum value is the index, so the rows must keep the order of Bonus, and a new bonus needs
    // its row here.
    static constexpr BonusInfo INFOS[] = {
        {"MoneyBundle", Keys::TODAY_TAKE_MONEY_BUNDLE_COUNT_KEY, "title_bundle_of_money", "money_bundle",
         throwMoneyBundleProbability, takeMoneyBundleMaxCountForOneDay, moneyBundleRewardCoefficient},
        {"GoldenWrench", Keys::TODAY_TAKE_GOLDEN_WRENCH_COUNT_KEY, "title_golden_wrench", "golden_wrench",
         throwGoldenWrenchProbability, takeGoldenWrenchMaxCountForOneDay, goldenWrenchRewardCoefficient},
        {"Coral", Keys::TODAY_TAKE_CORAL_COUNT_KEY, "title_coral", "coral", throwCoralProbability,
         takecoralMaxCountForOneDay, coralRewardCoefficient},
    };
    return INFOS[static_cast<int>(bonus)];
}

void ThrowItemManager::TryThrow(Bonus bonus, engine::Vec3 start)
{
    const BonusInfo& info = InfoOf(bonus);
    if (Hub().levelManager().Level() < minLevel || GameHelper::random().Range(0, 1) > info.probability)
        return;
    // One throw holds back all kinds for 250000 ms. The daily count grows in Take, so items that
    // were thrown but not claimed do not use it up.
    if (engine::UnixMs() - latestThrowTime < countDown * 1000 ||
        GameHelper::TodayTotalCountForKey(info.dailyKey) >= info.maxCountForOneDay)
        return;
    latestThrowTime = engine::UnixMs();
    Throw(bonus, start);
}

void ThrowItemManager::Throw(Bonus bonus, engine::Vec3 start)
{
    Discard(bonus);
    auto& item = ThrowItem(InfoOf(bonus).name, start).Require<ThrowItemPresenter>();
    // The reward is fixed at the throw: a basic income of 200 a minute gives 200 * 4 = 800 coins,
    // even if the income rises before the claim.
    item.RewardCoin = BuffManager::BasicIncome() * InfoOf(bonus).rewardCoefficient;
    item.Type = bonus;
    bonusItems[bonus] = item.Self();
}

void ThrowItemManager::Take(Bonus bonus)
{
    GameHelper::TodayNeedAddCountForKey(InfoOf(bonus).dailyKey);
    Discard(bonus);
}

void ThrowItemManager::Discard(Bonus bonus)
{
    engine::Destroy(bonusItems[bonus]);
}

bool ThrowItemManager::IsThrowDiamondEnable() const
{
    // Both times start at -1, so the first throw has no cooldown to wait for.
    return engine::GameTime() - latestDiamondThrownTime >= static_cast<float>(throwDiamondCD) &&
           GameHelper::TodayTotalCountForKey(Keys::TODAY_THROW_DIAMOND_COUNT_KEY) < throwDiamondMaxCount;
}

bool ThrowItemManager::TryThrowDiamond(engine::Vec3 start)
{
    if (!IsThrowDiamondEnable())
        return false;
    const int count = GameHelper::random().Next(minDiamondCount, maxDiamondCount + 1);
    // Counts diamonds, not throws, and does so at the throw: 5 diamonds add 5 toward the 50,
    // picked up or not.
    GameHelper::TodayNeedAddCountForKey(Keys::TODAY_THROW_DIAMOND_COUNT_KEY, count);
    ThrowItem("ThrownDiamond", start).Require<ThrowDiamondPresenter>().DiamondCount = count;
    // The next wait is drawn anew after each throw, from 60 to 240 seconds with both ends
    // included.
    throwDiamondCD = GameHelper::random().Next(throwDiamondCDMin, throwDiamondCDMax + 1);
    latestDiamondThrownTime = engine::GameTime();
    return true;
}

void ThrowItemManager::OnPlayerEnteredDiamondTrigger(int count)
{
    Hub().diamondManager().Reward(count);
}

void ThrowItemManager::ThrowRewardBox(std::shared_ptr<NPCModel> visitor, engine::Vec3 start)
{
    // The box before it goes first, so there is one at a time.
    engine::Destroy(rewardBox);
    rewardBox = ThrowItem("RewardBox", start);
    rewardBox->Require<RewardBoxPresenter>().NPCModel = std::move(visitor);
}

engine::Object& ThrowItemManager::ThrowItem(std::string_view name, engine::Vec3 start)
{
    engine::Object& item = engine::Instantiate(BaseDropItemPresenter::AddressOf(name), start,
                                               engine::Euler(TumbledAngles(GameHelper::random())), &Self());
    // The target is read once. If the avatar walks on during the 0.4 seconds, the item still lands
    // where he stood.
    const engine::Vec3 end = Hub().CharacterManager().CurrentCharacterObjTransform().Position();
    MoveAlongParabola(item, start, end, 5, 0.4s).OnComplete([&item] {
        item.Require<BaseDropItemPresenter>().GenerateParticle();
    });
    return item;
}
