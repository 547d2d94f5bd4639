#include "playtest/player/Tutorial.h"

#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "dinos/nests/NestManager.h"
#include "park/constructions/ConstructionManager.h"
#include "park/ground/GroundManager.h"
#include "playtest/Route.h"
#include "playtest/Shortcuts.h"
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

/// Where the hint to buy more leads now; none while it is not shown.
std::optional<engine::Vec3> HintsPlace()
{
    const auto* step = Hub().GuideManager().CurrentGuiderModel();
    return step && step->ID == Normal_Guide_Beginner_Protection ? step->Position() : std::nullopt;
}

/// The hint to buy more comes between the steps and leads from wherever the keeper happens to be. So it is followed
/// from where he stands and, the first time that it leads to a place, from the awkward spots of the young park that are
/// on his land: beside the corner of the locked plot east of the gate and below the flower bed, with boards beyond
/// both, and at the edges of the first plot and of the gate's, whence the way bends round.
void FollowHint(Player& player, std::vector<engine::Vec3>& placesSeen)
{
    constexpr float REACH = 1.5f;
    constexpr std::array<engine::Vec2, 7> SPOTS{
        {{7.8f, 22.1f}, {7.8f, 21}, {-7.5f, 10}, {-2.5f, -7.5f}, {-7.5f, -5}, {5, 0}, {6.5f, 20}}};
    /// Or the spot lies in something, and he was put beside it.
    constexpr float MOVED = 0.3f;
    const auto follow = [&player] {
        constexpr int MOST_LEGS = 10;
        // The place moves on once coins paid in on the way make something else the cheapest, and the hint makes way for
        // a lesson that comes up meanwhile: the guide looks at the game once a second.
        for (int leg = 0; leg < MOST_LEGS; ++leg) {
            const auto place = HintsPlace();
            if (!place)
                return;
            player.FollowArrow(*place, REACH, [place] { return HintsPlace() != place; });
            if (HintsPlace() == place && LevelDistance(Hands::AvatarPosition(), *place) <= REACH)
                return;
            player.play.Wait(1.1s);
        }
        throw Broken(fmt::format("the hint's arrow does not lead the keeper from {:.1f}, {:.1f} to its place",
                                 Hands::AvatarPosition().x, Hands::AvatarPosition().z));
    };
    const auto first = HintsPlace();
    follow();
    if (!first || std::ranges::count(placesSeen, *first) > 0)
        return;
    placesSeen.push_back(*first);
    for (const engine::Vec2 spot : SPOTS) {
        const std::string plot = GameHelper::InferGroundIDWithPosition({spot.x, 0, spot.y});
        if (!HintsPlace() || Hub().groundManager().GroundLevelForGID(plot) < static_cast<int>(GroundLevel::Level1))
            continue;
        PutAvatar(spot.x, spot.y);
        // The guide looks at the game once a second.
        player.play.Wait(1.1s);
        if (LevelDistance(Hands::AvatarPosition(), {spot.x, 0, spot.y}) < MOVED)
            follow();
    }
}

} // namespace

/// Where the arrow of a step leads. A step may be done on the way, as a zone is crossed, and then the next one's arrow
/// is followed; the steps lead from one place to the next.
void GoByArrow(Player& player, std::vector<engine::Vec3>& hintsPlaces)
{
    // Within a zone's rim, or at a price board's edge.
    constexpr float REACH = 1.5f;
    for (Guide step = Guide::None; step != CurrentStep();) {
        step = CurrentStep();
        if (step == Normal_Guide_Beginner_Protection)
            return FollowHint(player, hintsPlaces);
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
    std::vector<engine::Vec3> hintsPlaces;
    const engine::Seconds start = play.Played();
    for (auto steps = StepsLeft(); !steps.empty();) {
        if (play.Played() - start > LONGEST_TUTORIAL)
            throw Broken(fmt::format("the tutorial is stuck before {}", engine::NameOf(steps.front())));
        if (byArrow)
            GoByArrow(player, hintsPlaces);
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
