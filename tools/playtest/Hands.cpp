/*
 * Turns taps, drags, steering and walks into presses, moves and releases of a single finger, and
 * runs game frames in between so that the game sees each step. Widgets are looked up by name but
 * touched by screen position. Steering goes through a Joystick, which holds the finger down from
 * its construction until Release; walking steers along a found route, point by point. As they
 * share the one finger, a drag must not begin while a Joystick is down.
 */
#include "playtest/Hands.h"

#include "core/Tags.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Touching.h"
#include "playtest/Route.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int FINGER = 0;
// Limits both the wait for a widget to come to rest and the time a walk may go without passing a
// waypoint.
constexpr auto PATIENCE = 2s;
/// Pixels from the touch-down point to the finger while steering.
constexpr float STICK_LENGTH = 40;
constexpr float WAYPOINT_REACH = 0.6f;

/// Near the middle of the screen, where the touch presses nothing.
Vec2 FreeSpot()
{
    for (const float y : {0.5f, 0.62f, 0.38f, 0.74f, 0.26f}) {
        for (const float x : {0.5f, 0.3f, 0.7f}) {
            if (const Vec2 spot = ScreenSize() * Vec2(x, y); !ui::ControlAt(spot) && !ui::KeepsFingerAt(spot))
                return spot;
        }
    }
    // The last resort when all fifteen spots are taken: the left edge at half height.
    return {1, ScreenSize().y / 2};
}

} // namespace

/// A finger that is down for steering.
class Hands::Joystick {
public:
    explicit Joystick(Playthrough& play) : play(play), origin(FreeSpot()), finger(origin)
    {
        GetInput().Press(FINGER, origin);
        play.Frame();
    }

    void PushForAFrame(Vec2 direction)
    {
        // Only the direction counts, not its length: {3, 4} puts the finger 24 pixels right of and
        // 32 above the origin.
        finger = origin + Normalized(direction) * STICK_LENGTH;
        GetInput().Move(FINGER, finger);
        play.Frame();
    }

    // The owner must call this, since destroying the Joystick does not lift the finger.
    void Release()
    {
        GetInput().Release(FINGER, finger);
        play.Frame();
        play.Frame();
    }

private:
    Playthrough& play;
    // Has to stay declared before `finger`, which is initialised from it.
    Vec2 origin;
    Vec2 finger;
};

Object* Hands::Reachable(std::string_view widget)
{
    for (Object* object : ui::FindOnScreen(widget)) {
        if (ui::CanBeTapped(*object))
            return object;
    }
    return nullptr;
}

std::string Hands::Read(std::string_view widget)
{
    const auto found = ui::FindOnScreen(widget);
    if (found.empty())
        throw Broken(fmt::format("{} is not on the screen", widget));
    std::vector<std::string> texts;
    for (const ui::Text* label : found.front()->GetAllInChildren<ui::Text>(Inactive::Skip))
        texts.push_back(label->PlainText());
    return fmt::to_string(fmt::join(texts, " "));
}

std::vector<Vec2> Hands::SpotsOnCard(const ui::Rect& card)
{
    const auto pressesNothing = [](Vec2 spot) { return !dynamic_cast<const ui::Button*>(ui::ControlAt(spot)); };
    std::vector<Vec2> spots;
    const Vec2 middle = ui::ScreenPositionOf(card.Self()).value();
    const Vec2 size = card.Size() * ui::CanvasScale();
    // Fractions of the card's size, counted from its middle: on a card 400 pixels high, 0.47 lies
    // 188 above the middle, 12 below the upper edge.
    for (const float y : {0.47f, 0.4f, 0.25f, 0.1f, 0.f, -0.15f, -0.3f, -0.46f}) {
        for (const float x : {-0.45f, 0.f, 0.45f}) {
            if (const Vec2 spot = middle + size * Vec2(x, y); pressesNothing(spot))
                spots.push_back(spot);
        }
    }
    // What stands out above the card, in the strip above its edge.
    const float top = middle.y + size.y / 2;
    for (const Object* part : card.Self().Children()) {
        const auto* rect = part->Get<ui::Rect>();
        const auto centre = ui::ScreenPositionOf(*part);
        if (!rect || !centre || !part->IsActive())
            continue;
        const Vec2 partSize = rect->Size() * ui::CanvasScale();
        // A part stands out when it rises more than 4 pixels above the card. The spots lie halfway
        // up the strip: with the card's top at 700 and the part's at 760, at 730.
        if (const float partTop = centre->y + partSize.y / 2; partTop > top + 4) {
            for (const float x : {-0.3f, 0.f, 0.3f}) {
                if (const Vec2 spot{centre->x + partSize.x * x, (top + partTop) / 2}; pressesNothing(spot))
                    spots.push_back(spot);
            }
        }
    }
    return spots;
}

std::vector<std::string> Hands::DragsOnCardThatSteer(const ui::Rect& card)
{
    std::vector<std::string> steered;
    for (const Vec2 spot : SpotsOnCard(card)) {
        for (const Vec2 way : {Vec2(0, -35), Vec2(35, 0), Vec2(0, 35)}) {
            // Read anew before each drag, so that a movement caused by an earlier one is not
            // counted twice.
            const Vec3 stood = AvatarPosition();
            Drag(spot, spot + way, 0.5s);
            play.Wait(0.2s);
            if (const float moved = LevelDistance(AvatarPosition(), stood); moved > 0.05f)
                steered.push_back(fmt::format("({:.0f}, {:.0f}) by ({:.0f}, {:.0f}) moved {:.2f}", spot.x, spot.y,
                                              way.x, way.y, moved));
        }
    }
    return steered;
}

Vec3 Hands::AvatarPosition()
{
    if (const Object* avatar = FindWithTag(Tags::Player))
        return avatar->Position();
    throw Broken("there is no avatar");
}

void Hands::Hold(std::string_view widget, Seconds duration)
{
    std::optional<Vec2> place;
    // Compares this frame's position with the previous one, so rest takes two sightings in a row
    // less than a pixel apart. `place` outlives the wait with the latest sighting, and is empty if
    // the widget was out of reach at the last check.
    const auto isAtRest = [&] {
        const Object* object = Reachable(widget);
        const auto before = std::exchange(place, object ? ui::ScreenPositionOf(*object) : std::nullopt);
        return place && before && glm::distance(*place, *before) < 1;
    };
    // A button that shakes for attention never rests, and is tapped all the same.
    if (!play.WaitUntil(isAtRest, PATIENCE) && !place)
        throw Broken(fmt::format("{} is {}", widget,
                                 ui::FindOnScreen(widget).empty() ? "not on the screen" : "covered or disabled"));
    TapAt(*place, duration);
}

void Hands::TapAt(Vec2 position, Seconds duration)
{
    Drag(position, position, duration);
}

void Hands::Drag(Vec2 from, Vec2 to, Seconds duration)
{
    GetInput().Press(FINGER, from);
    play.Frame();
    // A duration of zero skips the loop and leaves a tap with one frame between press and release.
    // Otherwise the last step has i == frames, which lands exactly on `to`.
    for (long i = 1, frames = std::lround(duration / Playthrough::FRAME); i <= frames; ++i) {
        if (from != to)
            GetInput().Move(FINGER, glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        play.Frame();
    }
    GetInput().Release(FINGER, to);
    play.Frame();
}

void Hands::Steer(Vec2 direction, Seconds duration)
{
    Joystick stick(play);
    for (long frames = std::lround(duration / Playthrough::FRAME); frames > 0; --frames)
        stick.PushForAFrame(direction);
    stick.Release();
}

void Hands::WalkTo(Vec3 goal, float reach, const std::function<bool()>& enough)
{
    if (TryWalkTo(goal, reach, enough))
        return;
    const Vec3 at = AvatarPosition();
    // The route is searched again from where the avatar now stands, to tell a blocked way from an
    // avatar that is stuck.
    throw Broken(fmt::format("the avatar at ({:.1f}, {:.1f}, {:.1f}) {} ({:.1f}, {:.1f})", at.x, at.y, at.z,
                             FindRoute(at, goal, reach) ? "does not get on toward" : "has no way to", goal.x, goal.z));
}

// Makes up to three attempts, each with a fresh route from where the avatar has got to, and gives
// up at once when there is no route.
bool Hands::TryWalkTo(Vec3 goal, float reach, const std::function<bool()>& enough)
{
    constexpr int ATTEMPTS = 3;
    const auto isDone = [&] { return LevelDistance(AvatarPosition(), goal) <= reach || (enough && enough()); };
    for (int attempt = 0; attempt < ATTEMPTS && !isDone(); ++attempt) {
        auto route = FindRoute(AvatarPosition(), goal, reach);
        if (!route)
            return false;
        // Makes the goal itself the last point to steer for, and ensures that the route is not
        // empty, which the use of `next` below depends on.
        route->push_back(goal);

        Joystick stick(play);
        auto next = route->begin();
        for (Seconds progressAt = play.Played(); !isDone() && play.Played() - progressAt < PATIENCE;) {
            const Vec3 at = AvatarPosition();
            // Stops at the last point, so `next` stays valid. Only passing a waypoint restarts the
            // patience; a longer leg ends the attempt, and the next one sets out from there.
            for (; next + 1 != route->end() && LevelDistance(at, *next) < WAYPOINT_REACH; ++next)
                progressAt = play.Played();
            stick.PushForAFrame({next->x - at.x, next->z - at.z});
        }
        // `enough` may hold for one frame only, or the game may move the avatar on arrival.
        const bool arrived = isDone();
        stick.Release();
        if (arrived)
            return true;
    }
    // Also answers for an avatar that was there from the outset, when no finger has been put down.
    return isDone();
}

} // namespace playtest
