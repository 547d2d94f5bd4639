/*
 * Keeps the coin balance, saves and loads it, and announces its changes both on its own event and
 * on the bus. Payments toward ground and constructions follow one path: cap the step at the price
 * left, take the coins, book them on the model, then see whether the player has run dry.
 */
#include "economy/wallets/CoinManager.h"

#include "core/events/NotificationCenter.h"
#include "core/hub/GameCenter.h"
#include "core/storage/SavedState.h"
#include "economy/boosts/BuffManager.h"
#include "park/constructions/ConstructionManager.h"
#include "park/ground/GroundManager.h"
#include "playscreen/player/PlayerPresenter.h"
#include "progression/missions/MainMissionsManager.h"

namespace KRGame {

void CoinManager::Awake()
{
    // With nothing saved the wallet starts at 1,000; a saved negative balance becomes 0.
    coin = std::max(0.0, SavedState::Load<double>(Keys::COIN_KEY).value_or(InitialCoin));
    OnCoinChanged(coin);
    Bus().PostNotification(EventName::CoinChanged);
}

void CoinManager::Save()
{
    SavedState::SaveText(Keys::COIN_KEY, engine::NumberText(coin));
}

void CoinManager::Announce()
{
    Bus().PostNotification(EventName::CoinChanged);
    OnCoinChanged(coin);
}

void CoinManager::IncreaseCoin(double count)
{
    turnover.Gain(coin, count);
    Announce();
    Hub().MainMissionsManager().CountEarnedCoins(count);
}

void CoinManager::Reward(double count)
{
    // The balance is updated and announced first. The animation is only for show and is skipped
    // when there is no avatar.
    IncreaseCoin(count);
    if (auto* avatar = Hub().PlayerPresenter())
        avatar->PlayCollectCoinAnimation(count);
}

void CoinManager::IncreaseCoinForMainMissionReward(double count)
{
    if (count >= 0)
        IncreaseCoin(count);
}

void CoinManager::ConsumeCoin(double count)
{
    if (count < 0)
        return;
    turnover.Spend(coin, count);
    Announce();
}

void CoinManager::OfferHelpIfBroke(bool stillUnpaid) const
{
    // Has to run after the payment is booked, for it relies on both the new balance and the
    // model's new state.
    if (coin <= 0 && stillUnpaid)
        Hub().BuffManager().TryShowGainTriggerExtraCoinDialog();
}

void CoinManager::ConsumeCoinForUnlockGroundLv1(double consumeCoin, GroundItemModel& groundModel)
{
    // A step of 50 with 30 left to pay takes 30. With nothing left, the method returns before
    // wallet or ground is touched.
    const double pay = std::min(consumeCoin, groundModel.UnlockPriceLeft());
    if (pay <= 0)
        return;
    ConsumeCoin(pay);
    Hub().groundManager().ConsumeCoinToUnlockGroundLv1(groundModel, pay);
    OfferHelpIfBroke(groundModel.IsLocked());
}

void CoinManager::ConsumeCoinForUpgradeGroundToLv2(double onceCoin, GroundItemModel& groundModel)
{
    const double pay = std::min(onceCoin, groundModel.UpgradeL2PriceLeft());
    if (pay <= 0)
        return;
    ConsumeCoin(pay);
    Hub().groundManager().ConsumeCoinToUnlockGroundLv2(groundModel, pay);
    OfferHelpIfBroke(!groundModel.IsAtMaxLevel());
}

void CoinManager::ConsumeCoinForUnlockConstruction(double consumeCoin, ConstructionItemModel& constructionItemModel)
{
    const auto& saved = constructionItemModel.Restriction;
    // The catalogue and the saved restriction, if there is one, must both name coins. Requiring a
    // positive step also keeps the bounds of the clamp below in order.
    if (consumeCoin <= 0 || constructionItemModel.Catalogue().UnlockType != CurrencyType::Coin ||
        (saved && saved->UnlockType != CurrencyType::Coin))
        return;
    const double pay = std::clamp(constructionItemModel.PriceLeft(), 0.0, consumeCoin);
    if (pay > 0)
        ConsumeCoin(pay);
    // Called even with a payment of 0, so a construction with nothing left to pay still reaches
    // this step.
    Constructions().ConsumeCoinToUnlockModel(constructionItemModel, pay);
    OfferHelpIfBroke(pay > 0 && !constructionItemModel.IsUnlocked());
}

} // namespace KRGame
