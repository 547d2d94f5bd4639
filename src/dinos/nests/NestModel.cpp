/*
 * Maps the nest table and the saved nest state to named record fields, and derives coin capacity
 * from both. The table row supplies the base amount, and the saved decoration value and the
 * management bonus scale it.
 */
#include "dinos/nests/NestModel.h"

#include "core/hub/GameCenter.h"
#include "park/management/ManagementCenterManager.h"

namespace KRGame {

std::vector<std::string> NestMetadataModel::GroundIDs() const
{
    std::vector ids{initGroundID, groundID2, groundID3, groundID4, groundID5, groundID6, groundID7, groundID8};
    // Plots a nest doesn't use have an empty id in the table; dropping them here keeps them out of
    // TotalRelatedGrounds.
    std::erase(ids, "");
    return ids;
}

void NestMetadataModel::Describe(engine::Record& record)
{
    record("id", nestID)("ground_count", groundCount)("icon", icon)("name", name)("dedicated", dedicated);
    record("init_ground_id", initGroundID)("ground_id_2", groundID2)("ground_id_3", groundID3)("ground_id_4",
                                                                                               groundID4);
    record("ground_id_5", groundID5)("ground_id_6", groundID6)("ground_id_7", groundID7)("ground_id_8", groundID8);
    record("part", Part)("coin_capacity", unitCapacity)("rate", Rate)("dino_sty_costs", DinoStyCostArr);
}

void NestModel::StorageModel::Describe(engine::Record& record)
{
    record("stored_coin", StoredCoin)("stored_diamond", StoredDiamond);
    record("construct_decorate_value", ConstructDecorateValue);
    record("nest_ground_complete_count", NestGroundCompleteCount)("settled_dino_type", SettledDinoType);
}

double NestModel::BasicCoinCapacity() const
{
    // Integer division, so only full hundreds count: a value of 250 gives 2, and with a bonus of
    // 20 and a unit capacity of 1000 the result is 1000 * 3 * 1.2 = 3600.
    const int wholeHundreds = CurrentStorageModel.ConstructDecorateValue / 100;
    const int bonus =
        Hub().ManagementCenterManager().CurrentBonus(ManagementCenterModel::AbilityType::NestReserves).Bonus;
    return metadataModel.UnitCapacity() * (wholeHundreds + 1) * ((bonus + 100) / 100.0);
}

} // namespace KRGame
