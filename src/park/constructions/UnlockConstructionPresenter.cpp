/*
 * Previews and sells constructions as its owner moves through their trigger zones. Entering the
 * preview zone turns on the translucent view. Each stay callback in the unlock zone then takes one
 * step of coins from the wallet, until the refreshed model reports itself unlocked and Complete
 * hands the building over. The payment's ramp and flying coins live in payments, keyed by
 * construction ID, and StopPaying ends them together with the sound.
 */
#include "park/constructions/UnlockConstructionPresenter.h"

#include "core/Tags.h"
#include "core/hub/GameCenter.h"
#include "economy/boosts/BuffManager.h"
#include "economy/level/LevelManager.h"
#include "economy/wallets/CoinManager.h"
#include "park/constructions/ConstructionItemPresenter.h"
#include "park/constructions/ConstructionObjManager.h"
#include "park/constructions/ConstructionZone.h"

using KRGame::Hub;

namespace ZOKA::KRGame::PlayRoom {
namespace {

// Null for a zone with another tag as well as for one outside a construction, so a single test
// tells the callers whether the zone concerns them.
ConstructionItemModel* ConstructionOf(const engine::Collider& zone, std::string_view tag)
{
    return zone.HasTag(tag) ? ConstructionOfZone(zone) : nullptr;
}

ConstructionItemPresenter* PresenterOf(const ConstructionItemModel& model)
{
    return Constructions().ObjManager().ConstructionItemPresenterForConstructionID(model.ConstructionID);
}

// Says nothing about whether the building is already bought; OnTriggerStay tests that separately.
bool TakesCoins(const ConstructionItemModel& model)
{
    return !Constructions().IsConstructionLocked(model) && model.Catalogue().UnlockType == ::KRGame::CurrencyType::Coin;
}

// Does nothing for a construction that is locked, is sold for another currency or has no
// presenter.
void SetPreview(const ConstructionItemModel& model, bool on)
{
    if (auto* presenter = TakesCoins(model) ? PresenterOf(model) : nullptr)
        presenter->RefreshTranslucentStatus(on);
}

} // namespace

void UnlockConstructionPresenter::OnTriggerEnter(engine::Collider& other)
{
    if (const auto* model = ConstructionOf(other, Tags::PreviewBuildingTrigger)) {
        // Walking up to a building starts its payment ramp afresh.
        payments.ResetRamp(model->ConstructionID);
        SetPreview(*model, true);
    } else if (ConstructionOf(other, Tags::UnlockBuildingTrigger)) {
        Hub().BuffManager().GainTriggerEntered();
        if (Hub().coinManage().CurrentCoin() == 0)
            Hub().BuffManager().TryShowGainTriggerExtraCoinDialog();
    }
}

void UnlockConstructionPresenter::OnTriggerStay(engine::Collider& other)
{
    ConstructionItemModel* model = ConstructionOf(other, Tags::UnlockBuildingTrigger);
    if (!model)
        return;
    payments.StartRamp(model->ConstructionID);
    if (model->IsUnlocked() || !TakesCoins(*model))
        return;
    // With an empty wallet nothing was paid, so there is nothing to refresh.
    if (model->PriceLeft() >= 0 && !PayStep(*model, other.Self().Position()))
        return;
    // Must come before the test below, which looks for the change that this payment brought about.
    // Once the model is unlocked, later callbacks return above, so Complete is not repeated.
    Constructions().RefreshSingleConstructionItemModel(*model);
    if (model->IsUnlocked())
        Complete(*model);
    else if (auto* presenter = PresenterOf(*model))
        presenter->RefreshStatus();
}

void UnlockConstructionPresenter::OnTriggerExit(engine::Collider& other)
{
    if (const auto* previewed = ConstructionOf(other, Tags::PreviewBuildingTrigger)) {
        SetPreview(*previewed, false);
    } else if (const auto* model = ConstructionOf(other, Tags::UnlockBuildingTrigger)) {
        StopPaying(*model);
        Hub().BuffManager().GainTriggerExited();
        Hub().BuffManager().TryDestroyGainTriggerExtraCoinDialog();
    }
}

bool UnlockConstructionPresenter::PayStep(ConstructionItemModel& model, engine::Vec3 zonePosition)
{
    const double balance = Hub().coinManage().CurrentCoin();
    // Stopping here keeps the coins and the sound from going on after the money has run out, even
    // though the avatar still stands in the zone.
    if (balance <= 0) {
        StopPaying(model);
        return false;
    }
    const std::string& id = model.ConstructionID;
    payments.StartCoins(id, zonePosition);
    HoldToPay::StartSound();
    // A construction whose ID is already among the unlocked ones skips the ramp and is charged its
    // whole remaining price in one step.
    const bool boughtBefore = std::ranges::count(Constructions().UnlockedConstructionIDs(), id) > 0;
    const double step =
        boughtBefore ? model.PriceLeft() : payments.Step(id, model.PriceLeft(), model.Catalogue().UnlockPrice);
    // The wallet caps the step: with a step of 500 and a balance of 120, 120 is taken.
    Hub().coinManage().ConsumeCoinForUnlockConstruction(std::min(step, balance), model);
    return true;
}

void UnlockConstructionPresenter::StopPaying(const ConstructionItemModel& model)
{
    payments.StopCoins(model.ConstructionID);
    payments.ResetRamp(model.ConstructionID);
    HoldToPay::StopSound();
}

void UnlockConstructionPresenter::Complete(ConstructionItemModel& model)
{
    // Coins, ramp and sound end before the building appears. The presenter is looked up only after
    // UnlockAndShowConstructionItem has run. Restriction is read without a test, so it must be set
    // by then.
    StopPaying(model);
    Constructions().UnlockedConstruction(model);
    Constructions().ObjManager().UnlockAndShowConstructionItem(model, true);
    if (auto* presenter = PresenterOf(model)) {
        Hub().levelManager().ConsumedCoinExchangeExp(model.Restriction->ActuallyUnlockPrice());
        presenter->DealUnlockedConsAnimation();
    }
    Hub().BuffManager().GainTriggerExited();
}

} // namespace ZOKA::KRGame::PlayRoom
