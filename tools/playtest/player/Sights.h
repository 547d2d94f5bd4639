#pragma once

#include "park/constructions/ConstructionItemModel.h"

// What a player sees in the park, and would walk to.
namespace playtest {

/// A zone in which a plot, a pen or a construction is paid for.
struct Offer {
    std::string name;
    engine::Vec3 zone;
    /// What the guide arrow points at for it.
    engine::Vec3 landmark;
    /// 0 once it is bought.
    std::function<double()> priceLeft;
};

/// A zone in which coins are collected.
struct Till {
    engine::Vec3 zone;
    double coins;
};

/// Cheapest first.
std::vector<Offer> Offers();
std::vector<Till> Tills();
/// Nearest first.
std::vector<engine::Vec3> DigSites();
/// None while it is not in the park.
std::optional<engine::Vec3> NestZone(const std::string& nestID);
std::optional<engine::Vec3> CounterZone(const std::string& constructionId);
std::optional<engine::Vec3> CheckInZone(const std::string& constructionId);

/// Null when the construction has one, or cannot get one now.
const ConstructionItemModel::AbilityModel* AttendantOnOffer(const std::string& constructionId);

double Coins();
bool CanSteer();

} // namespace playtest
