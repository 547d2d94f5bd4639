/*
 * Gives each ride a manager type that adds only its variants and a constructor, leaving the
 * running of the ride to the base class.
 */
#pragma once

#include "park/rides/BaseEntertainmentManager.h"

// The three rides. Each names its variants by construction id, and runs the first.
namespace PlayRoom::Constructions {

class PirateShipManager : public KRGame::BaseEntertainmentManager {
public:
    // Each value is an index into the id list in DescriptionOf, so the two must change together.
    enum class PirateShipType { Ship1, Ship2, Ship3, Ship4, Ship5 };
    PirateShipManager();
};

class FerrisWheelManager : public KRGame::BaseEntertainmentManager {
public:
    // The value plus one becomes the number at the end of the id.
    enum class FerrisWheelType { Level1, Level2, Level3, Level4, Level5 };
    FerrisWheelManager();
};

class WaterSlidesManager : public KRGame::BaseEntertainmentManager {
public:
    enum class WaterSlidesType { Level1 };
    WaterSlidesManager();
};

std::string DescriptionOf(PirateShipManager::PirateShipType type);
std::string DescriptionOf(FerrisWheelManager::FerrisWheelType type);
std::string DescriptionOf(WaterSlidesManager::WaterSlidesType type);

} // namespace PlayRoom::Constructions
