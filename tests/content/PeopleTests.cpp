#include "catalogue/Visitors.h"
#include "content/BakedAssets.h"
#include "kit/Kit.h"

#include <gtest/gtest.h>

namespace content {
namespace {

Model Load(const std::string& address)
{
    return FromGlb(ReadFile(BakedAssets() / (address + ".glb")));
}

float Lowest(const Model& model, std::string_view clip = {}, float time = 0)
{
    return model.Flattened(clip, time).Extent().low.y;
}

/// The lowest point of a figure over a whole clip, from its lowest to its highest.
std::pair<float, float> FeetOver(const Model& model, const Clip& clip)
{
    std::pair<float, float> range{1e9f, -1e9f};
    for (float time = 0; time <= clip.Duration(); time += 0.05f) {
        const float y = Lowest(model, clip.name, time);
        range = {std::min(range.first, y), std::max(range.second, y)};
    }
    return range;
}

TEST(People, StandOnTheGroundAndKeepAFootThereWhileTheyStandOrWalk)
{
    // Clips in which a figure jumps, hops or sits may leave the ground.
    const std::set<std::string> offTheGround{"Airborne", "Riding", "Happy", "Angry", "GazeAround", "Run", "Out"};
    std::vector<std::string> people{"Models/People/Attendant", "Models/People/Avatar"};
    for (const char* suffix : {"", "1", "2", "3"})
        people.push_back(std::string("Models/People/CosplayCharacter") + suffix);
    for (const VisitorKind& kind : VisitorKinds())
        people.push_back("Models/Visitors/" + std::string(kind.id));

    for (const auto& address : people) {
        Model model = Load(address);
        // The avatar's hats and tools start hidden.
        if (address.ends_with("Avatar")) {
            for (const char* prop : {"Helmet", "Crown", "Shovel", "Fodder"}) {
                model.Find(prop).mesh = {};
                model.Find(prop).children.clear();
            }
        }
        EXPECT_NEAR(Lowest(model), 0, 0.01f) << address;
        for (const Clip& clip : model.clips) {
            if (offTheGround.contains(clip.name))
                continue;
            const auto [lowest, highest] = FeetOver(model, clip);
            // A swinging toe may dip a little; a foot that sinks further, or two that leave the ground, is a fault.
            EXPECT_GT(lowest, -0.1f) << address << " " << clip.name;
            EXPECT_LT(highest, 0.01f) << address << " " << clip.name;
        }
    }
}

TEST(Things, WhatLiesOnTheGroundStandsOnItsOrigin)
{
    std::vector<std::string> things{"wallet",       "camera", "backpack",      "teddy",     "MoneyBundle",
                                    "GoldenWrench", "Coral",  "ThrownDiamond", "RewardBox", "DroneBox"};
    for (int i = 1; i <= 12; ++i)
        things.push_back("Rubbish_" + std::to_string(i));
    for (const auto& name : things)
        EXPECT_NEAR(Lowest(Load("Models/Things/" + name)), 0, 0.05f) << name;
}

TEST(Things, ShipsFloatWithTheirHullsInTheWater)
{
    constexpr float WATER = 0.4f; // above a ship's origin
    std::vector<std::string> ships{"taxiShip"};
    for (int i = 1; i <= 7; ++i)
        ships.push_back("ship" + std::to_string(i));
    for (const auto& name : ships) {
        const Bounds extent = Load("Models/Things/" + name).Flattened().Extent();
        EXPECT_LT(extent.low.y, WATER - 0.2f) << name;
        EXPECT_GT(extent.low.y, -0.5f) << name;
        EXPECT_LT(extent.Size().x, 2.2f) << name;
        EXPECT_NEAR(extent.Size().z, 4.1f, 0.2f) << name;
    }
}

} // namespace
} // namespace content
