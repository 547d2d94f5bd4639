/*
 * Supplies the fixed places and times of each ride and turns ride variants into construction ids.
 * Each constructor passes its base one Ride with the id of the first variant, and the base finds
 * the model, line and presenter by that id.
 */
#include "park/rides/RideManagers.h"

namespace PlayRoom::Constructions {

PirateShipManager::PirateShipManager()
    : BaseEntertainmentManager({.ID = DescriptionOf(PirateShipType::Ship1),
                                .EntranceStartPosition = {-21, 3, 28.7f},
                                .EntranceEndPosition = {-42.7f, 4.83f, 30.5f},
                                .ExitPosition = {-33.3f, 3, 41.5f},
                                .PlayingBeforeTime = 3,
                                .PlayingAfterTime = 2,
                                .PlayAnimationNormalTotalTime = 18.2f})
{}

// The animation's 10 seconds are stretched over the stay time: a stay of 20 seconds plays it at
// speed 0.5.
FerrisWheelManager::FerrisWheelManager()
    : BaseEntertainmentManager({.ID = DescriptionOf(FerrisWheelType::Level1),
                                .EntranceStartPosition = {-122, 3, 200},
                                .EntranceEndPosition = {-132, 5, 212},
                                .ExitPosition = {-134.7f, 5, 212},
                                .PlayingBeforeTime = 3,
                                .PlayingAfterTime = 2,
                                .PlayAnimationNormalTotalTime = 10})
{}

// Even with no pause after a run, the finished state lasts until the next tick, as the change back
// to Preparing is made there.
WaterSlidesManager::WaterSlidesManager()
    : BaseEntertainmentManager({.ID = DescriptionOf(WaterSlidesType::Level1),
                                .EntranceStartPosition = {145.2f, 11, 133.5f},
                                .EntranceEndPosition = {149.4f, 11.5f, 144.2f},
                                .ExitPosition = {163, 0.7f, 104.1f},
                                .PlayingBeforeTime = 1,
                                .PlayingAfterTime = 0,
                                .PlayAnimationNormalTotalTime = 6.4f})
{}

std::string DescriptionOf(PirateShipManager::PirateShipType type)
{
    // The numbers before the names skip from 3 to 5, so the ids are listed and not computed. Their
    // order must follow the enum; a value past the end makes at() throw.
    constexpr std::array IDS{"Constructions_3_haidaochuan1", "Constructions_5_haidaochuan2",
                             "Constructions_6_haidaochuan3", "Constructions_7_haidaochuan4",
                             "Constructions_8_haidaochuan5"};
    return IDS.at(static_cast<std::size_t>(type));
}

std::string DescriptionOf(FerrisWheelManager::FerrisWheelType type)
{
    // The enum counts from 0 and the ids from 01, so Level1 ends in "01" and Level5 in "05".
    return fmt::format("Constructions_11_motianlun{:02}", static_cast<int>(type) + 1);
}

std::string DescriptionOf(WaterSlidesManager::WaterSlidesType /*type*/)
{
    // There is one variant, so the argument does not matter; a second would need its own id here.
    return "Constructions_10_shuihuati01";
}

} // namespace PlayRoom::Constructions
