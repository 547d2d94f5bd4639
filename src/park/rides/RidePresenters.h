#pragma once

#include "park/rides/BaseEntertainmentPresenter.h"

namespace PlayRoom::Constructions {

class PirateShipPresenter : public ZOKA::Game::PlayRoom::BaseEntertainmentPresenter {};

class WaterSlidesPresenter : public ZOKA::Game::PlayRoom::BaseEntertainmentPresenter {
public:
    KRGame::GroundPartType CurrentGroundPartType() const override { return KRGame::GroundPartType::Part2; }
};

class FerrisWheelPresenter : public ZOKA::Game::PlayRoom::BaseEntertainmentPresenter {
public:
    KRGame::GroundPartType CurrentGroundPartType() const override { return KRGame::GroundPartType::Part3; }
};

enum class RideKind { PirateShip, FerrisWheel, WaterSlides };

/// By the name in the id; none for any other construction.
std::optional<RideKind> RideKindOf(std::string_view constructionID);

/// Gives a ride's root the presenter of its kind, unless it has it, and hands that the model's animation and sound.
/// Null for a ride of no known kind.
ZOKA::Game::PlayRoom::BaseEntertainmentPresenter* LinkRidePresenter(engine::Object& root,
                                                                    const EntertainmentObjPresenter& model);

} // namespace PlayRoom::Constructions
