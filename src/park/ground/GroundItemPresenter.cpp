/*
 * Keeps a plot's walls, price boards and surfaces in step with the park's model. RefreshStatus is
 * the centre: start-up and the notifications of upgrades, level-ups and special control all lead
 * to it, and it works everything out again from the plot and its four neighbours. Price boards,
 * and walls without a rule of their own, are only ever switched off here, so they have to start
 * out active. The children found in OnCreate must be in place before any refresh.
 */
#include "park/ground/GroundItemPresenter.h"

#include "core/hub/GameCenter.h"
#include "economy/level/LevelManager.h"
#include "park/constructions/ConstructionManager.h"
#include "park/ground/GroundManager.h"
#include "park/ground/PriceBoardPresenter.h"

using namespace KRGame;

namespace {

/// The plots that open onto a pier.
bool IsOnTheShore(std::string_view id)
{
    return id == "Ground_0_0" || id == "Ground_0_1" || id == "Ground_0_-1";
}

// Bridges and slopes fail this test, which lets them join plots of different heights.
bool AreBothFlat(const GroundItemModel& a, const GroundItemModel& b)
{
    return a.IsTypeGround() && b.IsTypeGround();
}

} // namespace

void GroundItemPresenter::OnCreate()
{
    level1 = Self().At("Surface/Level1");
    level2 = Self().At("Surface/Level2");
    // It lies beneath level1, so hiding the level 1 surface hides the level 2 offer with it.
    unlockToLv2 = level1->At("UnlockToLv2");
    priceBoards = Self().At("PriceBoards");
    RefreshStatus();
}

void GroundItemPresenter::OnStart()
{
    Bus().PostNotification(EventName::GroundShow, {GroundID()});
    if (Plot().IsLevel2())
        Bus().PostNotification(EventName::NestShow, {GroundID()});
    // During an animation only the offer is hidden; the full refresh is left out so that it does
    // not disturb what is playing.
    if (isAnimating)
        unlockToLv2->SetActive(false);
    else
        RefreshStatus();

    Bus().AddObserver(*this, EventName::GroundUpgraded,
                      [this](const EventArgs& args) { ReceivedGroundUpgraded(args); });
    Bus().AddObserver(*this, EventName::LevelUp, [this] { ReceivedLevelUp(); });
    if (HasSpecialControl()) {
        // Indexed by specialControlType, so the order must match that enum: Construction,
        // GroundLv1, GroundLv2.
        constexpr std::array EVENTS{EventName::ConstructionUnlockFinished, EventName::GroundUnlocked,
                                    EventName::GroundUpgraded};
        Bus().AddObserver(*this, EVENTS[static_cast<std::size_t>(specialControlType)],
                          [this] { ReceivedSpecialControlTypeChanged(); });
    }
    // Needed only while level 2 still lies ahead. A plot that is already there, or that ends at
    // level 1, records nothing.
    if (Plot().MaxLevel == GroundLevel::Level2 && !Plot().IsLevel2()) {
        TryRecordCollider();
        TryRecordLv2MeshRender();
    }
}

const std::string& GroundItemPresenter::GroundID()
{
    // An object named "Ground_0_1(Clone)" yields "Ground_0_1". The result is kept, so renaming the
    // object later has no effect.
    if (groundID.empty())
        groundID = engine::ReplaceAll(Self().Name(), "(Clone)", "");
    return groundID;
}

GroundItemModel* GroundItemPresenter::ItemModel(const std::string& gid)
{
    return Hub().groundManager().ItemModel(gid);
}

GroundItemModel& GroundItemPresenter::Plot()
{
    // Hands out a reference, so the object's name must be the ID of a plot in the map. ItemModel
    // gives a pointer for IDs that may be unknown.
    return Hub().groundManager().GroundItemModels().at(GroundID());
}

GroundItemModel* GroundItemPresenter::Neighbour(GroundSide side)
{
    return Hub().groundManager().Neighbour(Plot(), side);
}

engine::Object* GroundItemPresenter::UnlockToLv2Obj()
{
    return Plot().IsUnlocked() ? unlockToLv2.Get() : nullptr;
}

bool GroundItemPresenter::HasNeedDigRelic() const
{
    // A plot without a relic node has nothing to dig. Otherwise one child that is switched on is
    // enough.
    const engine::Object* relics = Self().Find("Surface/Relic");
    return relics && std::ranges::any_of(relics->Children(), &engine::Object::IsActiveSelf);
}

void GroundItemPresenter::ReceivedGroundUpgraded(const EventArgs& args)
{
    if (args.empty())
        return;
    const std::string& id = args.front().Text();
    // A neighbour's upgrade matters too, since this plot's walls and boards depend on the plots
    // around it.
    const auto liesThere = [&](GroundSide side) { return Plot().RelationModel.TargetID(side) == id; };
    if (id == GroundID())
        Bus().PostNotification(EventName::NestShow, {id});
    if (id == GroundID() || std::ranges::any_of(GROUND_SIDES, liesThere))
        RefreshStatus();
}

// A board appears one level before its plot can be bought.
void GroundItemPresenter::ReceivedLevelUp()
{
    const std::int64_t level = Hub().levelManager().Level();
    // On reaching level 5, plots with UnlockLevel 5 or 6 are due: the first can now be bought, the
    // second now shows its board. Neighbours are checked because their boards stand on this plot.
    const auto isDue = [level](const GroundItemModel* plot) {
        return plot && (plot->UnlockLevel == level || plot->UnlockLevel == level + 1);
    };
    if (isDue(&Plot()) || std::ranges::any_of(GROUND_SIDES, [&](GroundSide side) { return isDue(Neighbour(side)); }))
        RefreshStatus();
}

void GroundItemPresenter::RefreshStatus(bool /*animated*/)
{
    RefreshWallStatus();
    RefreshPriceBoardStatus();
    RefreshLv2Status();
    ChangePreviewStatus(isPreviewing);
    DealSpecialControl();
}

void GroundItemPresenter::RefreshWallStatus()
{
    for (const GroundSide side : GROUND_SIDES)
        RefreshColliderWallItemStatus(side);
    for (const GroundSide side : GROUND_SIDES)
        RefreshBaseWallItemStatus(side);
}

void GroundItemPresenter::RefreshColliderWallItemStatus(GroundSide side)
{
    const GroundItemModel* neighbour = Neighbour(side);
    // Reads the neighbour without a test, so it may be called only once the neighbour is known to
    // exist.
    const auto isCliff = [&] { return neighbour->Altitude != Plot().Altitude && AreBothFlat(Plot(), *neighbour); };
    // An unlocked neighbour opens the way unless both plots are flat and differ in height. A slope
    // therefore opens at either altitude. Where there is no neighbour, only the lower side of a
    // shore plot opens.
    if (neighbour ? neighbour->IsUnlocked() && !isCliff() : side == GroundSide::Down && IsOnTheShore(GroundID()))
        ColliderWallItemForName(side).SetActive(false);
}

void GroundItemPresenter::RefreshBaseWallItemStatus(GroundSide side)
{
    // A rule set for the plot's current level overrides whatever the neighbour would decide.
    if (const auto rule = CurrentWallItemType(side); rule != GroundWallActiveType::Normal) {
        BaseWallItemForName(side).SetActive(rule == GroundWallActiveType::Active);
        return;
    }
    const GroundItemModel* neighbour = Neighbour(side);
    // Stricter than the blocking wall: both plots must be flat and equally high. Beside a bridge
    // or slope the way opens but the visible edge stays.
    if (neighbour && neighbour->IsUnlocked() && AreBothFlat(Plot(), *neighbour) &&
        neighbour->Altitude == Plot().Altitude)
        BaseWallItemForName(side).SetActive(false);
}

GroundItemPresenter::GroundWallActiveType GroundItemPresenter::CurrentWallItemType(GroundSide side)
{
    // A locked plot has no level whose rule could apply.
    if (Plot().IsLocked())
        return GroundWallActiveType::Normal;
    return Plot().IsLevel2() ? WallOn(side).lv2Type : WallOn(side).lv1Type;
}

void GroundItemPresenter::RefreshPriceBoardStatus()
{
    for (const GroundSide side : GROUND_SIDES)
        RefreshPriceBoardItemStatus(side);
    for (const GroundSide side : GROUND_SIDES)
        RefreshPriceBoardTriggerInitStatus(side);
}

void GroundItemPresenter::RefreshPriceBoardItemStatus(GroundSide side)
{
    // The board on a side sells the plot that lies there, so it is given the neighbour's model,
    // which may be null. The trigger goes once there is nothing left to sell.
    const GroundItemModel* neighbour = Neighbour(side);
    PriceBoardPresenterForName(side).RefreshModelForUnlockLv1(neighbour);
    if (!neighbour || neighbour->IsUnlocked())
        PriceBoardTriggerForName(side).SetActive(false);
}

void GroundItemPresenter::RefreshPriceBoardTriggerInitStatus(GroundSide side)
{
    // Hides the whole board, trigger included, on sides where no neighbour is bought from this
    // plot.
    if (!Plot().TriggerDirection.Has(side))
        PriceBoardForName(side).SetActive(false);
}

engine::Object& GroundItemPresenter::PriceBoardForName(GroundSide side) const
{
    // Each side's board is a child named by SideName and holds a "Trigger" and a "PriceBoard";
    // renaming any of them breaks these lookups.
    return priceBoards->At(SideName(side));
}

engine::Object& GroundItemPresenter::PriceBoardTriggerForName(GroundSide side) const
{
    return PriceBoardForName(side).At("Trigger");
}

PriceBoardPresenter& GroundItemPresenter::PriceBoardPresenterForName(GroundSide side) const
{
    return PriceBoardForName(side).At("PriceBoard").Require<PriceBoardPresenter>();
}

// The level-2 surface is left to the preview, which always follows and has the last word on it.
void GroundItemPresenter::RefreshLv2Status()
{
    if (Plot().IsLocked())
        return;
    level1->SetActive(!Plot().IsLevel2());
    if (Plot().IsLevel2())
        RefreshLv2Board();
    else
        TryDealUnlockLv2TriggerActiveStatus();
}

void GroundItemPresenter::TryDealUnlockLv2TriggerActiveStatus()
{
    const GroundItemModel* before = ItemModel(Plot().UpgradeL2PreID);
    // The earlier plot must be at its own highest level, so one that ends at level 1 is complete
    // at level 1. An ID that matches no plot keeps the offer closed.
    const bool isNext = Plot().UpgradeL2PreID.empty() || (before && before->IsAtMaxLevel());
    const bool isOffered = Plot().MaxLevel == GroundLevel::Level2 && isNext;
    unlockToLv2->SetActive(isOffered);
    if (isOffered)
        RefreshLv2Board();
}

void GroundItemPresenter::RefreshLv2Board()
{
    unlockToLv2->At("PriceBoard").Require<PriceBoardPresenter>().RefreshModelForUnlockLv2(Plot());
}

bool GroundItemPresenter::IsSpecialControlDue() const
{
    if (specialControlType == SpecialControlType::Construction) {
        const auto status = Constructions().GetSingleConstructionIDStatus(specialControlID);
        return status == ConstructionStatus::UnlockedAndReplaced || status == ConstructionStatus::UnlockedAndDisplaying;
    }
    // Compared with "at least", so a plot already at level 2 also satisfies GroundLv1.
    const int neededLevel = specialControlType == SpecialControlType::GroundLv2 ? 2 : 1;
    return Hub().groundManager().GroundLevelForGID(specialControlID) >= neededLevel;
}

void GroundItemPresenter::DealSpecialControl()
{
    // Before the condition is met the objects keep their authored state. Afterwards each refresh
    // sets the same value again, which changes nothing.
    if (!HasSpecialControl() || !IsSpecialControlDue())
        return;
    for (const auto& object : specialControlObjs)
        object->SetActive(specialControlObjActive);
}
