/*
 * Joins a ride to the booth from which it is served. Ride gets the attraction by its theme, then
 * adds a booth in the colours of the ride's area. Places on the park's map are made relative to
 * ride.root before they enter the model.
 */
#include "buildings/Rides.h"

#include "buildings/Buildings.h"
#include "buildings/Parts.h"

namespace content::buildings {
namespace {

Mesh Ticket()
{
    const Outline outline{{-1, -0.5f}, {1, -0.5f}, {1, -0.18f}, {0.82f, 0},  {1, 0.18f},
                          {1, 0.5f},   {-1, 0.5f}, {-1, 0.18f}, {-0.82f, 0}, {-1, -0.18f}};
    // The card is 0.2 thick against the ticket's 0.16, so it stands out on both faces.
    return Extrude(outline, 0.16f).Paint(COIN) + Box({1.35f, 0.72f, 0.2f}).Paint(CARD) +
           Star(0.34f, REFUSAL).At(0, 0, -0.1f);
}

/// A counter and a back wall, with nothing overhead to hide whoever serves.
Mesh Booth(Vec2 size, const Mood& mood, int stage)
{
    constexpr float DEPTH = park::Construction::COUNTER_DEPTH, WALL_HEIGHT = 3.6f;
    const float back = size.y / 2;
    const Mesh counter = Block({size.x - 0.2f, 1.1f, DEPTH - 0.2f}).Paint(mood.roof) +
                         Block({0.4f, 1.1f, DEPTH - 0.14f}).Row(4, {0.9f, 0, 0}).Paint(WHITE) +
                         Block({size.x, 0.16f, DEPTH}).At(0, 1.05f, 0).Paint(stage == 3 ? GOLD : WHITE);
    // DEPTH / 2 - back puts the counter's front edge flush with the front of the booth.
    Mesh booth = Block({size.x, 0.06f, size.y}).Paint(PLANKS) + counter.At(0, 0, DEPTH / 2 - back);
    booth += Block({size.x - 0.2f, WALL_HEIGHT, 0.16f}).At(0, 0, back).Paint(mood.wall);
    booth += Block({0.26f, WALL_HEIGHT + 0.2f, 0.26f}).At(size.x / 2 - 0.1f, 0, back).Mirrored().Paint(mood.timber);
    booth += Awning(size.x, 0.6f, mood.roof).At(0, WALL_HEIGHT + 0.1f, back) +
             Ticket().Turn({20, 0, 8}).At(0, WALL_HEIGHT + 0.6f, back);
    if (stage > 1)
        booth += Pennant(1.2f, mood.accent).At(size.x / 2 - 0.1f, WALL_HEIGHT + 0.2f, back).Mirrored();
    return booth;
}

// Two themes are matched by name and any other becomes a water slide, so a new ride needs its own
// test ahead of that path. The slide also needs a line with an exit, as value() throws when there
// is none.
Model Attraction(const park::Construction& ride, int stage)
{
    if (ride.theme == "PirateShip")
        return PirateShip(ride.footprint.Size(), stage);
    if (ride.theme == "FerrisWheel")
        return FerrisWheel(ride.footprint.Size(), stage);
    // Riders come down in the sea, just off the beach on which they reappear.
    const park::Point exit = ride.line->exit.value();
    const park::Point splash(exit.x, park::Cell::At(exit).Bounds().max.y + 1.5f);
    return WaterSlide(ride.footprint.Size(), park::AtHeight(splash, park::SEA_LEVEL) - ride.root, stage);
}

} // namespace

Model Ride(const park::Construction& ride, int stage)
{
    Model model = Attraction(ride, stage);
    // ride.booth has to be set by now, since it is read here without a test.
    model.Add("Booth", Booth(ride.booth->Size(), MoodOf(ride.area), stage), Local(ride.booth->Center(), ride.root));
    return model;
}

} // namespace content::buildings
