/*
 * Gives each visitor a random free spot among the open ones and reports its arrival once. Entering
 * and leaving change a spot's NPC and IsArrive together, and UpdateQueue watches for those still
 * on their way.
 */
#include "visitors/lines/NPCSightseeingSpots.h"

#include "core/helpers/GameHelper.h"
#include "dinos/nests/NestManager.h"
#include "visitors/actor/NPCPresenter.h"

NPCSightseeingSpots::NPCSightseeingSpots(std::string nestID, engine::Vec3 towardPoint, const Groups& groups)
    : TowardPoint(towardPoint), nestID(std::move(nestID))
{
    // Spots are stored group by group, so the open ones always form the front of the vector. With
    // groups of 3, 2 and 4 and two completed plots, the first 5 are open, which
    // NPCEnterSightseeingSpots relies on when it takes first().
    for (int group = 0; group < std::ssize(groups); ++group) {
        for (const engine::Vec3 position : groups[group])
            spots.push_back({position, group});
    }
}

int NPCSightseeingSpots::AvailableSpotCount() const
{
    const int plots = KRGame::Nests().NestModelForID(nestID)->CurrentStorageModel.NestGroundCompleteCount;
    return static_cast<int>(std::ranges::count_if(spots, [&](const auto& spot) { return spot.group < plots; }));
}

int NPCSightseeingSpots::MaxCapacity() const
{
    return std::min(maxCapacity, AvailableSpotCount());
}

int NPCSightseeingSpots::CurrentNPCCount() const
{
    return static_cast<int>(std::ranges::count_if(spots, [](const auto& spot) -> bool { return spot.NPC; }));
}

bool NPCSightseeingSpots::NPCEnterSightseeingSpots(NPCPresenter& visitor)
{
    if (IsFull())
        return false;
    std::vector<NPCSightseeingSpot*> free;
    for (auto& spot : std::span(spots).first(AvailableSpotCount())) {
        if (!spot.NPC)
            free.push_back(&spot);
    }
    if (free.empty())
        return false;
    auto& spot = *free[KRGame::GameHelper::random().Next(static_cast<int>(free.size()))];
    spot.NPC = visitor;
    // Reset here as well as on exit: a spot whose reference went empty without an exit may still
    // be marked as arrived.
    spot.IsArrive = false;
    visitor.WalkTo(spot.Position);
    return true;
}

bool NPCSightseeingSpots::NPCExitSightseeingSpots(NPCPresenter& visitor)
{
    const auto held = std::ranges::find_if(spots, [&](const auto& spot) { return spot.NPC == &visitor; });
    if (held == spots.end())
        return false;
    held->NPC = nullptr;
    held->IsArrive = false;
    return true;
}

void NPCSightseeingSpots::UpdateQueue()
{
    for (auto& spot : spots) {
        if (!spot.NPC || spot.IsArrive || !spot.NPC->Agent->ReachedDestination())
            continue;
        // Marked before the call, so that a behavior which makes the visitor leave does not end
        // with a free spot marked as arrived.
        spot.IsArrive = true;
        engine::TurnToFace(spot.NPC->Self(), TowardPoint, 0.5s, true);
        if (NPCBehavior)
            NPCBehavior(*spot.NPC);
    }
}
