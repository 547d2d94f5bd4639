/*
 * Derives a plot's kind, outstanding prices and position from its table row and saved payments,
 * and names the fields under which both are recorded.
 */
#include "park/ground/GroundItemModel.h"

#include "core/helpers/GameHelper.h"

namespace KRGame {
namespace {

constexpr float PLATEAU_HEIGHT = 8;

} // namespace

void GroundItemModel::RestrictionModel::Describe(engine::Record& record)
{
    record("level", level)("consumedUnlockLv1Coin", consumedUnlockLv1Coin);
    record("consumedUnlockLv2Coin", consumedUnlockLv2Coin);
}

GroundType GroundItemModel::Type() const
{
    // Any other text, even an empty one, counts as Ground here, whereas IsTypeGround accepts only
    // "ground".
    if (type == "bridge")
        return GroundType::Bridge;
    return type == "slope" ? GroundType::Slope : GroundType::Ground;
}

double GroundItemModel::UnlockPriceLeft() const
{
    // With no saved state the full price is due. A price of 100 with 30 paid leaves 70.
    return UnlockPrice - (CurrentRestrictionModel ? CurrentRestrictionModel->consumedUnlockLv1Coin : 0);
}

double GroundItemModel::UpgradeL2PriceLeft() const
{
    return UpgradeL2Price - (CurrentRestrictionModel ? CurrentRestrictionModel->consumedUnlockLv2Coin : 0);
}

engine::Vec3 GroundItemModel::GridOffset() const
{
    // Column 2, row -1 gives x = 2 and z = -1 times GROUND_SIZE.
    return {static_cast<float>(Column) * GameHelper::GROUND_SIZE,
            Altitude == GroundAltitude::Altitude2 ? PLATEAU_HEIGHT : 0,
            static_cast<float>(Row) * GameHelper::GROUND_SIZE};
}

void GroundItemModel::Describe(engine::Record& record)
{
    // RelationModel, TriggerDirection and CurrentRestrictionModel are not part of this record.
    record("id", GroundID)("max_level", MaxLevel)("upgrade_l2_pre_id", UpgradeL2PreID);
    record("upgrade_l2_price", UpgradeL2Price)("unlock_price", UnlockPrice);
    record("unlock_ground_count", UnlockGroundCount)("unlock_level", UnlockLevel);
    record("row", Row)("column", Column)("altitude", Altitude)("type", type);
    record("source_trigger_direction", SourceTriggerDirection)("part", Part);
}

} // namespace KRGame
