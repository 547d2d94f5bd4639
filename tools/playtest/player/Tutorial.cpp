#include "playtest/player/Tutorial.h"

#include "core/hub/GameCenter.h"
#include "dinos/nests/NestManager.h"
#include "park/constructions/ConstructionManager.h"
#include "playtest/Route.h"
#include "playtest/player/Player.h"
#include "progression/tutorial/GuideManager.h"
#include "visitors/places/TicketGateManager.h"

namespace playtest {
namespace {

using namespace KRGame;
using Guide = GuideManager::Guide;
using enum Guide;

constexpr auto GATE = TicketGateManager::GateKeys::GATE_1_ID;
constexpr auto LONGEST_TUTORIAL = 45min;

Guide CurrentStep()
{
    return Hub().GuideManager().CurrentGuideID();
}

/// The beginner steps and lessons that are still to come.
std::vector<Guide> StepsLeft()
{
    std::vector<Guide> steps;
    for (int step = 1; step <= static_cast<int>(Tutorial_Guide_Dino_Merge); ++step) {
        if (!Hub().GuideManager().IsGuideRemoved(static_cast<Guide>(step)))
            steps.push_back(static_cast<Guide>(step));
    }
    return steps;
}

/// Buys what the arrow points at, or without an arrow the cheapest thing.
void BuyOrEarn(Player& player)
{
    const auto* step = Hub().GuideManager().CurrentGuiderModel();
    const auto target = step ? step->Position() : std::nullopt;
    const auto offers = Offers();
    const auto chosen = std::ranges::min_element(offers, {}, [&](const Offer& offer) {
        return target ? std::min(LevelDistance(offer.zone, *target), LevelDistance(offer.landmark, *target)) : 0;
    });
    if (chosen != offers.end() && chosen->priceLeft() <= Coins())
        player.PayInto(*chosen);
    else
        player.Earn();
}

void HireAttendant(Player& player)
{
    const auto* attendant = AttendantOnOffer(GATE);
    if (attendant && attendant->CostCount() <= Coins())
        player.BuyAt(GATE, attendant->ID);
    else
        player.Earn();
}

void FollowStep(Player& player)
{
    const Guide step = CurrentStep();
    const auto target = [] { return Hub().GuideManager().CurrentGuiderModel()->Position().value(); };
    switch (step) {
    case Beginner_Guide_Relic: return player.Dig(target());
    case Beginner_Guide_Settle_Dino: return player.Settle(NestManager::NEST_1_ID);
    case Beginner_Guide_Deal_Nest_1_Goods: return player.Enter(target());
    case Beginner_Guide_Artificial_Check_In:
    case Normal_Guide_Gate_1_Artificial_Check_In: return player.Serve(GATE, [step] { return CurrentStep() != step; });
    case Tutorial_Guide_Unlock_Gate_1_Teller: return HireAttendant(player);
    case Tutorial_Guide_Dino_Merge: return player.Merge(NestManager::NEST_1_ID);
    default: return BuyOrEarn(player);
    }
}

} // namespace

/// Where the arrow of a step leads. A step may be done on the way, as a zone is crossed, and then the next one's arrow
/// is followed. The hint to buy more comes between the steps and leads from wherever the keeper happens to be, past
/// whatever stands in a line from there; the steps themselves lead from one place to the next.
void GoByArrow(Player& player)
{
    // Within a zone's rim, or at a price board's edge.
    constexpr float REACH = 1.5f;
    for (Guide step = Guide::None; step != CurrentStep() && CurrentStep() != Normal_Guide_Beginner_Protection;) {
        step = CurrentStep();
        const auto target = step == Guide::None ? std::nullopt : Hub().GuideManager().CurrentGuiderModel()->Position();
        if (!target)
            return;
        player.FollowArrow(*target, REACH, [step] { return CurrentStep() != step; });
        // The guide looks at the game once a second.
        player.play.Wait(1.1s);
    }
}

void PlayTutorial(Playthrough& play, bool restarting, bool byArrow)
{
    Player player(play);
    const engine::Seconds start = play.Played();
    for (auto steps = StepsLeft(); !steps.empty();) {
        if (play.Played() - start > LONGEST_TUTORIAL)
            throw Broken(fmt::format("the tutorial is stuck before {}", engine::NameOf(steps.front())));
        if (byArrow)
            GoByArrow(player);
        FollowStep(player);
        // The guide looks at the game once a second.
        play.Wait(1.1s);
        player.ClearScreen();

        const auto before = std::exchange(steps, StepsLeft());
        for (const Guide step : before) {
            if (std::ranges::count(steps, step) == 0)
                fmt::print("{}  {}\n", TimePlayed(play), engine::NameOf(step));
        }
        if (restarting && steps != before)
            play.Restart();
    }
}

} // namespace playtest
