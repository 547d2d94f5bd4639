/*
 * Turns the avatar's contact with tagged zone colliders into coin payments for ground plots and
 * into level 2 previews. Every callback first asks a ZoneKind for the name of the plot that the
 * collider belongs to, and does nothing when there is none. Entering restarts the payment ramp,
 * each stay call pays one more step, and leaving stops the coins and the sound. Models and
 * presenters are looked up again by ID on each call, so the only state kept between calls is in
 * `payment`.
 */
#include "park/ground/GroundZonePresenters.h"

#include "core/Tags.h"
#include "core/hub/GameCenter.h"
#include "economy/boosts/BuffManager.h"
#include "economy/wallets/CoinManager.h"
#include "engine/physics/Collider.h"
#include "park/ground/GroundItemPresenter.h"
#include "park/ground/GroundManager.h"
#include "park/ground/GroundObjManager.h"
#include "progression/missions/MainMissionsManager.h"
#include "services/analytics/Tracker.h"

using namespace KRGame;

namespace {

/// A kind of zone, and how far below its plot's object it lies.
struct ZoneKind {
    std::string_view tag;
    int depth;

    /// Null for any other collider.
    const std::string* PlotID(const engine::Collider& zone) const
    {
        // The tag is tested first, so ancestors are looked up only for zones of this kind.
        const engine::Object* plot = zone.HasTag(tag) ? zone.Self().Ancestor(depth) : nullptr;
        // Points at the object's own name, not at a copy, so use it within the callback and don't
        // store it.
        return plot && plot->Name().starts_with("Ground") ? &plot->Name() : nullptr;
    }
};

// The depths must match how the zones are nested under their plot. With a wrong depth the name
// test fails, PlotID returns null and the zone does nothing.
constexpr ZoneKind UNLOCK_ZONE{Tags::UnlockGroundTrigger, 3};
constexpr ZoneKind UPGRADE_ZONE{Tags::GroundToLv2Trigger, 4};
constexpr ZoneKind PREVIEW_ZONE{Tags::PreviewGroundLv2Trigger, 4};

// The zone's parent is named after the side it stands on. Call this only once UNLOCK_ZONE has
// matched, since the parent is dereferenced unchecked.
const std::string& SideOf(const engine::Collider& unlockZone)
{
    return unlockZone.Self().Parent()->Name();
}

GroundManager& Grounds()
{
    return Hub().groundManager();
}

GroundItemPresenter* PresenterOf(const std::string& id)
{
    return Hub().groundObjManage().GroundItemPresenterForGID(id);
}

double Balance()
{
    return Hub().coinManage().CurrentCoin();
}

/// What was owned once before is paid for in one step.
bool WasOwned(const std::vector<std::string>& everOwned, const std::string& id)
{
    return std::ranges::find(everOwned, id) != everOwned.end();
}

void LeaveZone()
{
    Hub().BuffManager().GainTriggerExited();
    Hub().BuffManager().TryDestroyGainTriggerExtraCoinDialog();
}

// The ID is checked before the lookup, because PresenterOf needs a string to refer to. Other
// colliders and plots without a presenter are ignored.
void ChangePreview(const engine::Collider& zone, bool isPreview)
{
    const std::string* id = PREVIEW_ZONE.PlotID(zone);
    if (GroundItemPresenter* presenter = id ? PresenterOf(*id) : nullptr)
        presenter->ChangePreviewStatus(isPreview);
}

} // namespace

void UnLockGroundPresenter::OnTriggerEnter(engine::Collider& other)
{
    const std::string* originID = UNLOCK_ZONE.PlotID(other);
    if (!originID)
        return;
    Hub().BuffManager().GainTriggerEntered();
    const GroundItemModel* target = Grounds().ItemModel(*originID, SideOf(other));
    if (!target)
        return;
    payment.ResetRamp(target->GroundID);
    // An empty balance alone is not enough: the dialog is offered only where coins could buy
    // something now.
    if (Balance() == 0 && Grounds().IsForSale(*target))
        Hub().BuffManager().TryShowGainTriggerExtraCoinDialog();
}

void UnLockGroundPresenter::OnTriggerStay(engine::Collider& other)
{
    if (const std::string* originID = UNLOCK_ZONE.PlotID(other))
        TryUnlockGround(*originID, SideOf(other), other.Self());
}

// Pays one step towards the neighbour of `originID` on `side`, then either finishes the purchase
// or refreshes the plot that is stood on.
void UnLockGroundPresenter::TryUnlockGround(const std::string& originID, const std::string& side,
                                            const engine::Object& zone)
{
    GroundItemModel* target = Grounds().ItemModel(originID, side);
    if (!target)
        return;
    const std::string& id = target->GroundID;
    // Resetting the ramp here means that coins earned while still standing in the zone are spent
    // from the smallest step again, not at the speed reached before.
    if (Balance() <= 0) {
        payment.StopCoins(originID);
        payment.ResetRamp(id);
        HoldToPay::StopSound();
        return;
    }
    payment.StartRamp(id);
    if (!Grounds().IsForSale(*target))
        return;

    payment.StartCoins(originID, zone.Position());
    // Only a negative remainder skips the payment; zero still goes through the consume call.
    if (const double left = target->UnlockPriceLeft(); left >= 0) {
        HoldToPay::StartSound();
        // A plot owned before asks for the whole remainder, any other for a ramp step. Either is
        // then cut to the balance: with 500 left and 120 coins, a plot owned before takes 120 now
        // and keeps asking for the other 380.
        const double step =
            WasOwned(Grounds().UnlockedGroundLv1IDs(), id) ? left : payment.Step(id, left, target->UnlockPrice);
        Hub().coinManage().ConsumeCoinForUnlockGroundLv1(std::min(step, Balance()), *target);
    }
    // Asked after the payment, because this very step may have paid the last of the price.
    if (target->IsUnlocked())
        FinishUnlock(originID, side, id);
    else
        Hub().groundObjManage().TryRefreshGround(originID);
}

// Ends the payment while the avatar is still inside the zone, without waiting for OnTriggerExit.
void UnLockGroundPresenter::FinishUnlock(const std::string& originID, const std::string& side,
                                         const std::string& targetID)
{
    payment.StopCoins(originID);
    HoldToPay::StopSound();
    if (GroundItemPresenter* origin = PresenterOf(originID))
        origin->RefreshPriceBoardStatus();
    Hub().BuffManager().GainTriggerExited();
    // Takes the model of the plot that is stood on together with the side; the bought plot's ID
    // goes only to the tracker.
    Hub().groundObjManage().UnlockAndShowGroundItem(Grounds().ItemModel(originID), side, true);
    Tracker::Send(Tracker::Category::GROUND, "lv1", "unlock", {}, {}, {{"ground_id", targetID}});
    Hub().MainMissionsManager().RefreshIf(MainMissionsManager::MissionConditionType::GroundTotalCount);
}

void UnLockGroundPresenter::OnTriggerExit(engine::Collider& other)
{
    const std::string* originID = UNLOCK_ZONE.PlotID(other);
    if (!originID)
        return;
    // The coins are keyed by the plot that is stood on, so they can be stopped even when no
    // neighbour is found.
    payment.StopCoins(*originID);
    if (const GroundItemModel* target = Grounds().ItemModel(*originID, SideOf(other))) {
        payment.ResetRamp(target->GroundID);
        HoldToPay::StopSound();
        LeaveZone();
    }
}

void UnlockGroundLv2Presenter::OnTriggerEnter(engine::Collider& other)
{
    const std::string* id = UPGRADE_ZONE.PlotID(other);
    if (!id)
        return;
    payment.ResetRamp(*id);
    Hub().BuffManager().GainTriggerEntered();
    if (Balance() == 0)
        Hub().BuffManager().TryShowGainTriggerExtraCoinDialog();
}

void UnlockGroundLv2Presenter::OnTriggerStay(engine::Collider& other)
{
    const std::string* id = UPGRADE_ZONE.PlotID(other);
    GroundItemPresenter* presenter = id ? PresenterOf(*id) : nullptr;
    // A presenter is only looked up with an ID, so past this check `id` is not null either.
    if (!presenter || presenter->IsAnimating())
        return;
    if (Balance() <= 0) {
        StopPaying(*id);
        return;
    }
    GroundItemModel* plot = Grounds().ItemModel(*id);
    // Pays only for a plot that is at level 1 and may reach level 2. This also ends the payments
    // once the upgrade is done, though the avatar may still stand there.
    if (!plot || plot->Level() != GroundLevel::Level1 || plot->MaxLevel != GroundLevel::Level2)
        return;

    payment.StartCoins(*id, other.Self().Position());
    Pay(*plot);
    // Pay returns nothing, so the level is read from the model to learn whether that step
    // completed the upgrade.
    if (plot->IsLevel2()) {
        Hub().BuffManager().GainTriggerExited();
        StopPaying(*id);
    } else {
        presenter->RefreshStatus();
    }
}

// Pays one step of the upgrade, by the same rule as for level 1: all that is left if level 2 was
// owned before, else a ramp step, and never more than the balance.
void UnlockGroundLv2Presenter::Pay(GroundItemModel& plot)
{
    const double left = plot.UpgradeL2PriceLeft();
    if (left < 0)
        return;
    HoldToPay::StartSound();
    const std::string& id = plot.GroundID;
    const double step =
        WasOwned(Grounds().UnlockedGroundLv2IDs(), id) ? left : payment.Step(id, left, plot.UpgradeL2Price);
    Hub().coinManage().ConsumeCoinForUpgradeGroundToLv2(std::min(step, Balance()), plot);
}

// Coins and ramp share one key here, since the plot that is stood on is also the one that is paid
// for.
void UnlockGroundLv2Presenter::StopPaying(const std::string& id)
{
    payment.StopCoins(id);
    payment.ResetRamp(id);
    HoldToPay::StopSound();
}

void UnlockGroundLv2Presenter::OnTriggerExit(engine::Collider& other)
{
    if (const std::string* id = UPGRADE_ZONE.PlotID(other)) {
        StopPaying(*id);
        LeaveZone();
    }
}

void PreviewGroundLv2Presenter::OnTriggerEnter(engine::Collider& other)
{
    ChangePreview(other, true);
}

void PreviewGroundLv2Presenter::OnTriggerExit(engine::Collider& other)
{
    ChangePreview(other, false);
}
