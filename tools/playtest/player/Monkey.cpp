/*
 * Plays at random to find failures. The seed picks the starting state and feeds the one generator
 * behind every choice. Each round draws one antic by weight, performs it through Player or
 * Playthrough, and then checks for caught failures, the wallets and the avatar's height. One of
 * the antics checks that steering comes back, by clearing the screen first.
 */
#include "playtest/player/Monkey.h"

#include "core/Tags.h"
#include "core/hub/GameCenter.h"
#include "economy/wallets/DiamondManager.h"
#include "engine/ui/Touching.h"
#include "playscreen/player/CharacterManager.h"
#include "playtest/Route.h"
#include "playtest/Shortcuts.h"
#include "playtest/player/Player.h"

namespace playtest {
namespace {

using engine::Seconds;
using engine::Vec2;
using KRGame::Hub;

/// Lower than any floor.
constexpr float SEA_BED = 0;

class Monkey {
public:
    Monkey(Playthrough& play, std::uint64_t seed) : play(play), player(play), random(seed) {}

    void DoSomething();

private:
    struct Antic {
        // A share of the total and not a percentage, so an antic can be added without changing the
        // others.
        int weight;
        void (Monkey::*perform)();
    };

    Vec2 AnyPixel() { return engine::ScreenSize() * Vec2(random.Range(0, 1), random.Range(0, 1)); }
    Seconds UpTo(float seconds) { return Seconds(random.Range(0, seconds)); }

    void TapAnywhere() { player.hands.TapAt(AnyPixel(), UpTo(0.3f)); }
    void Drag() { player.hands.Drag(AnyPixel(), AnyPixel(), UpTo(1.5f)); }
    void Wander() { player.hands.Steer({random.Range(-1, 1), random.Range(-1, 1)}, UpTo(3)); }
    void Idle() { play.Wait(UpTo(5)); }
    void Minimise() { play.SpendInBackground(UpTo(3600)); }
    void Restart() { play.Restart(UpTo(100'000)); }
    // Moves the clock by anything from 80,000 s back to 120,000 s ahead, about 22 hours and 33
    // hours.
    void SetClock() { play.clock.Advance(UpTo(200'000) - Seconds(80'000)); }
    void Crash();
    void TapAControl();
    void WalkIntoAZone();
    void CheckSteering();

    Playthrough& play;
    Player player;
    engine::Random random;
};

void Monkey::DoSomething()
{
    static constexpr Antic ANTICS[] = {
        {140, &Monkey::TapAControl},  {30, &Monkey::TapAnywhere}, {30, &Monkey::Drag},          {40, &Monkey::Wander},
        {70, &Monkey::WalkIntoAZone}, {40, &Monkey::Idle},        {30, &Monkey::CheckSteering}, {4, &Monkey::Minimise},
        {3, &Monkey::SetClock},       {2, &Monkey::Restart},      {1, &Monkey::Crash}};
    int total = 0;
    for (const Antic& antic : ANTICS)
        total += antic.weight;
    // The weights add up to 390, so a crash comes about once in 390 draws. The search takes
    // weights off the draw until it falls below zero: 150 becomes 10 after the first antic and -20
    // after the second, which picks TapAnywhere. This needs the antics to be visited in order,
    // once each.
    int draw = random.Next(total);
    (this->*std::ranges::find_if(ANTICS, [&](const Antic& antic) { return (draw -= antic.weight) < 0; })->perform)();
}

void Monkey::Crash()
{
    play.Kill();
    // The game has to run again before returning, as the checks and the next antic use it at once.
    play.Start();
}

void Monkey::TapAControl()
{
    auto controls = engine::SceneTree().GetAllInChildren<engine::ui::Control>(engine::Inactive::Skip);
    // The dereference below counts on every control that remains having a place on the screen.
    std::erase_if(controls, [](const auto* control) { return !engine::ui::CanBeTapped(control->Self()); });
    if (controls.empty())
        return Idle();
    // The place is read once, so later taps land on the same pixel even if the first one has put
    // something else there.
    const Vec2 place = *engine::ui::ScreenPositionOf(controls[random.Next(static_cast<int>(controls.size()))]->Self());
    for (int taps = random.Next(1, 3); taps > 0; --taps)
        player.hands.TapAt(place);
    play.Wait(UpTo(0.5f));
}

void Monkey::WalkIntoAZone()
{
    constexpr float NEARBY = 35;
    auto zones = engine::SceneTree().GetAllInChildren<engine::Collider>(engine::Inactive::Skip);
    // Keeps the triggers within 35 units of the avatar, leaving out those with the two tags.
    std::erase_if(zones, [](const auto* zone) {
        return !zone->IsTrigger() || zone->HasTag(Tags::PlayerAcrossTag) || zone->HasTag(Tags::NPC) ||
               LevelDistance(zone->Self().Position(), Hands::AvatarPosition()) > NEARBY;
    });
    if (zones.empty() || !CanSteer())
        return TapAControl();
    // The walk breaks off as soon as steering is taken away, for instance by a dialog that opens
    // on the way.
    player.hands.TryWalkTo(zones[random.Next(static_cast<int>(zones.size()))]->Self().Position(), 0.8f,
                           std::not_fn(CanSteer));
    Idle();
}

void Monkey::CheckSteering()
{
    // Throws by itself if steering stays away for too long. Once it returns, steering is possible,
    // so nothing should be holding the touch gate any more.
    player.ClearScreen();
    if (Hub().CharacterManager().EnableTouchCount() > 0)
        throw Broken("the touch gate was raised more often than it was lowered");
}

void RequireSoundState()
{
    for (const double balance : {Coins(), Hub().diamondManager().Diamond()}) {
        // The test for finite values is needed because NaN is not below zero and would pass the
        // second one.
        if (!std::isfinite(balance) || balance < 0)
            throw Broken(fmt::format("a wallet holds {}", balance));
    }
    if (const engine::Vec3 at = Hands::AvatarPosition(); at.y < SEA_BED)
        throw Broken(fmt::format("the avatar fell at ({:.1f}, {:.1f})", at.x, at.z));
}

void SetUpMiddleGame(Playthrough& play)
{
    SetCoins(2e6);
    SetDiamonds(600);
    Build(play,
          {"Constructions_1_damen1", "Constructions_3_matou1", "Constructions_3_dian1", "Constructions_3_research",
           "Constructions_3_haidaochuan1", "Constructions_4_costume1", "Constructions_4_tasks"});
    OpenPlots(play, {"Ground_2_0", "Ground_2_1"}, true);
    AddDino("dino_1", "nest_1");
    AddDino("dino_1");
}

} // namespace

void PlayMonkey(Playthrough& play, std::uint64_t seed, Seconds duration)
{
    // Seeds 0, 3 and 6 play on from the state that the game is in, 1, 4 and 7 from the middle
    // game, and 2, 5 and 8 from the full park.
    if (seed % 3 == 1)
        SetUpMiddleGame(play);
    else if (seed % 3 == 2)
        FullPark(play);
    Monkey monkey(play, seed);
    // The time is looked at only between antics, so the last one may run past the end.
    for (const Seconds end = play.Played() + duration; play.Played() < end;) {
        monkey.DoSomething();
        // Checked after each antic, so that a failure shows up right behind the one that caused
        // it.
        play.RequireNoFailures();
        RequireSoundState();
    }
}

} // namespace playtest
