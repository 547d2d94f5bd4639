/*
 * Finds where the player must go to pay for whatever brings the current mission nearer. The
 * Towards functions walk back from the mission's construction or nest through its prerequisites,
 * and hand on the first purchase whose way is open as a Step. WhereToPay turns that step into a
 * position and tells through isGround whether it is a plot. Nothing is kept between calls, so the
 * answer follows the state of the park at that moment. An empty result means there is no place to
 * point to.
 */
#include "progression/navigation/ArrowNavigationHelper.h"

#include "core/hub/GameCenter.h"
#include "dinos/nests/NestManager.h"
#include "park/constructions/ConstructionManager.h"
#include "park/ground/GroundItemPresenter.h"
#include "park/ground/GroundManager.h"
#include "park/ground/GroundObjManager.h"
#include "progression/missions/MainMissionsManager.h"

using engine::Vec3;
using KRGame::GroundItemModel;
using KRGame::Hub;

namespace {

using Mission = KRGame::MainMissionsManager::MainMissionSingleModel;

/// A plot's first unlock, its pen, or a construction: whatever is paid for next.
struct Purchase {
    // Each Step made here sets exactly one of the three; the models stay owned by their managers.
    const GroundItemModel* plot = nullptr;
    const GroundItemModel* pen = nullptr;
    const ConstructionItemModel* construction = nullptr;
};

using Step = std::optional<Purchase>;

const engine::Object* IfActive(const engine::Object* object)
{
    return object && object->IsActive() ? object : nullptr;
}

/// Each of these gives nothing when there is nothing left to buy on the way, or while the way is held back by the
/// player's level or the number of plots: then anything that is bought brings it nearer.
Step TowardsUnlock(const GroundItemModel& plot)
{
    if (plot.IsUnlocked())
        return std::nullopt;
    auto& grounds = Hub().groundManager();
    // The plot can only be reached from this neighbour. If A is unlocked, B lies behind A and C
    // behind B, asking for C finds B locked, recurses, and gives B once it is for sale.
    const GroundItemModel* source = grounds.ItemModel(plot.GroundID, plot.SourceTriggerDirection);
    if (source && source->IsLocked())
        return TowardsUnlock(*source);
    return source && grounds.IsForSale(plot) ? Step(Purchase{.plot = &plot}) : std::nullopt;
}

Step TowardsCompletion(const GroundItemModel& plot)
{
    if (plot.IsLocked())
        return TowardsUnlock(plot);
    if (!plot.NeedsUpgrade())
        return std::nullopt;
    // The pen of the preceding plot has to reach its top level first. When that plot has no open
    // step either, the answer is empty rather than this pen.
    const GroundItemModel* before = Hub().groundManager().ItemModel(plot.UpgradeL2PreID);
    if (before && !before->IsAtMaxLevel())
        return TowardsCompletion(*before);
    return Purchase{.pen = &plot};
}

Step TowardsSite(const ConstructionItemModel& construction)
{
    if (construction.IsUnlocked())
        return std::nullopt;
    // An active price board means the site can be paid for now, so its prerequisites are not
    // searched.
    if (IfActive(Constructions().PriceBoardObjectForItemModel(construction)))
        return Purchase{.construction = &construction};
    // The first of its plots, or of the constructions that must stand before it, whose way is open.
    for (const std::string& id : construction.Catalogue().UnlockedGroundIDs) {
        const GroundItemModel* plot = Hub().groundManager().ItemModel(id);
        if (const Step step = plot ? TowardsCompletion(*plot) : std::nullopt)
            return step;
    }
    for (const std::string& id : construction.Catalogue().PREConstructionIDs) {
        const ConstructionItemModel* before = Constructions().ItemModel(id);
        if (const Step step = before ? TowardsSite(*before) : std::nullopt)
            return step;
    }
    return std::nullopt;
}

Step TowardsNest(const std::string& nestID)
{
    const KRGame::NestModel* nest = KRGame::Nests().NestModelForID(nestID);
    const GroundItemModel* plot = nest ? Hub().groundManager().ItemModel(nest->metadataModel.initGroundID) : nullptr;
    // A plot is found only through a nest, so testing plot first also guards the use of nest.
    return plot && !nest->IsUnlocked() ? TowardsCompletion(*plot) : std::nullopt;
}

Step TowardsMission(const Mission& mission)
{
    using enum Mission::MissionConditionType;
    if (mission.IsFinished())
        return std::nullopt;
    switch (mission.ConditionType) {
    case ConsUnlocked: {
        const ConstructionItemModel* construction = Constructions().ItemModel(mission.TargetID);
        return construction ? TowardsSite(*construction) : std::nullopt;
    }
    case NestUnlocked: return TowardsNest(mission.TargetID);
    // Other kinds of mission have no place to pay at, which lets JudgeNextUnlockPosition fall back
    // on the cheapest purchase.
    default: return std::nullopt;
    }
}

} // namespace

std::optional<Vec3> ArrowNavigationHelper::WhereToPay(const GroundItemModel* pen, const GroundItemModel* plot,
                                                      const ConstructionItemModel* construction, bool& isGround)
{
    constexpr float PLOT_TARGET_HEIGHT = 1.61f;
    // Set before the first return, so that the caller never reads a stale value.
    isGround = false;
    if (pen) {
        auto* presenter = Hub().groundObjManage().GroundItemPresenterForGID(pen->GroundID);
        const engine::Object* holder = presenter ? presenter->UnlockToLv2Obj() : nullptr;
        return holder ? std::optional(holder->Position()) : std::nullopt;
    }
    if (plot) {
        isGround = true;
        // Only x and z come from the grid; the height is fixed.
        return Vec3(plot->GridOffset().x, PLOT_TARGET_HEIGHT, plot->GridOffset().z);
    }
    const engine::Object* board = construction ? Constructions().PriceBoardObjectForItemModel(*construction) : nullptr;
    return board ? std::optional(board->Position()) : std::nullopt;
}

std::optional<Vec3> ArrowNavigationHelper::JudgeMissionPlacePosition(bool& isGround)
{
    isGround = false;
    const Mission* mission = Hub().MainMissionsManager().GetCurrentModel();
    const Step next = mission ? TowardsMission(*mission) : std::nullopt;
    return next ? WhereToPay(next->pen, next->plot, next->construction, isGround) : std::nullopt;
}

std::optional<Vec3> ArrowNavigationHelper::JudgeNextUnlockPosition(bool& isGround)
{
    if (auto place = JudgeMissionPlacePosition(isGround))
        return place;
    return JudgeLeastCostObjPosition(isGround);
}
