#include "engine/base/Roster.h"
#include "engine/base/Single.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FloatingSign.h"
#include "engine/ui/Room.h"
#include "engine/ui/SignView.h"

#include <ranges>

// Where each floating sign stands in a frame: clear of the others, of the marks on the ground, of the buildings but its
// own, of the keep-outs and of the screen's edge, and as near as it may be to where it stood.
namespace engine::ui {
namespace {

using namespace signs;

/// Canvas units kept free around each sign.
constexpr float PADDING = 4;
/// How far a sign may go to make room, in lengths of its longer side.
constexpr float REACH = 1.5f;
/// A sign that went down would cover what it stands for, so it rather goes up or aside.
constexpr float DOWNWARD_COST = 2;
/// Canvas units that a sign may go out of its way to stay where it was moved to.
constexpr float HELD_SLACK = 8;
/// Canvas units by which a new place keeps clear of the marks, the keep-outs and the screen's edge, beyond what a sign
/// needs to stay there; so that once the camera has moved it aside, it does not go again at once, nor come back at
/// once.
constexpr float CLEARANCE = 6;
/// Canvas units a second at which a sign that stands aside goes back toward where it belongs, while the way is clear.
constexpr float RETURN_SPEED = 400;
/// Seconds ahead for which a sign that goes to a new place keeps clear of where the keep-outs and the screen's edge
/// will be, as the view moves on the way it moves.
constexpr float LOOKAHEAD = 0.3f;
/// Of a sign's longer side, the most that it looks ahead; and a step that it takes in one frame beyond that is a cut
/// of the view, after which it looks ahead no further.
constexpr float MOST_AHEAD = 0.25f;
/// Canvas units. Two signs whose marks lie less than `LEVEL` apart across stand level, so that either may go on either
/// side of the other; and one goes over another only where that hides no more than `HIDDEN` of its way down to where
/// it stands.
constexpr float LEVEL = 12;
constexpr float HIDDEN = 12;
/// A sign that was on one side of another keeps to that side until its mark lies this many times `LEVEL` past the
/// other's, the other way, so that it does not go to and fro while the camera sways or closes in; and one that was over
/// or under another keeps so until it stands this many times `HIDDEN` past it.
constexpr float SIDE_KEPT = 2;
/// Of a sign's width, the part in the middle below which what it stands for is seen: its mark lies right under it, and
/// a bubble's tail points there. Of another sign, that part goes over neither that way down nor the mark.
constexpr float MARK_SHARE = 1.0f / 3;
/// Of a sign's width, how far its middle may lie to one side of the middle of its mark and still stand over it.
constexpr float SIDE_SHARE = 1.0f / 3;
/// Of a sign's height, the lower part, which keeps off the marks of others.
constexpr float TAIL_SHARE = 0.5f;
/// What moving another sign out of the way costs, against going as far itself, so that others move for a sign only
/// where that saves it a much longer way.
constexpr float MOVING_OTHERS_COST = 2;
/// Places that the searches of one placement look at between them, at most: in a crowd where little fits, those that
/// find no room would otherwise look far and wide in every frame. Those that had room are placed first.
constexpr int MOST_PLACES_LOOKED_AT = 800;
/// The most signs that move aside for another. Where more are in its way, moving them would set a crowd gliding for the
/// sake of one.
constexpr std::size_t MOST_MAKING_WAY = 3;

/// A box that overlaps nothing: the shadow of a sign that has no room.
constexpr Box NOWHERE{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
/// As slack, keeps a sign to the nearest room from where it is held, however good another.
constexpr float NEAREST = std::numeric_limits<float>::infinity();

/// A sign in a placement.
struct Wanted {
    FloatingSign* sign;
    /// Pixels from the bottom left: where it stands, and what it shows when it stands there, padded.
    Vec2 anchor;
    Box box;
    std::optional<Vec2> held;
    float distance;
    /// Where its mark is seen, when it has one.
    std::optional<Box> painted;
    /// Where the placement puts it, so far.
    std::optional<Box> room;
    /// Pixels that it will have gone, once the view has moved on as it moves now for `LOOKAHEAD`.
    Vec2 ahead{};
    /// Whether it found no room in the last frame.
    bool wasCrowdedOut = false;
    /// Of the buildings seen, those that it stands on, which it may cover: from and to in their boxes.
    std::pair<std::size_t, std::size_t> ownBuilding{};

    Vec2 Shift() const { return room->min - box.min; }

    /// Where what it stands for is seen: its mark, or else right below it as it stands, within its height.
    Box Mark() const
    {
        if (painted)
            return *painted;
        const float across = box.Size().x * MARK_SHARE / 2;
        const float top = std::min(anchor.y, box.min.y);
        return {{anchor.x - across, top - box.Size().y}, {anchor.x + across, top}};
    }

    /// Where its tail and its line lead: the middle of its mark, or else where it stands.
    Vec2 Foot() const { return painted ? painted->Center() : anchor; }
};

/// What the mark of another sign leaves free for `box`: the middle of its lower part, from where a tail points down to
/// what it stands for, stays off that mark, so that it is not read as that one's.
Box OffTheMark(const Box& mark, const Box& box)
{
    const Vec2 size = box.Size();
    const Box kept{{mark.min.x + size.x * (1 - MARK_SHARE) / 2, mark.min.y + size.y * (1 - TAIL_SHARE)},
                   {mark.max.x - size.x * (1 - MARK_SHARE) / 2, mark.max.y}};
    return kept.min.x < kept.max.x && kept.min.y < kept.max.y ? kept : NOWHERE;
}

/// What `mover` leaves free of `other`, which has its room, so that neither is taken for the other's: that room, and
/// all beyond it on each side where `mover` would be out of the order in which their marks lie across, or off the side
/// that it kept last, where `other` would hide the way down from `mover` to where it stands, or where `mover` would
/// lie across the way down from `other` to what it stands for.
Box Shadow(const Wanted& mover, const Wanted& other, const Box& far, float level, float hidden)
{
    const Box& room = *other.room;
    const auto was = mover.held ? std::optional(Moved(mover.box, *mover.held)) : std::nullopt;
    const bool wasLeft = was && was->max.x <= room.min.x + level;
    const bool wasRight = was && was->min.x >= room.max.x - level;
    const float across = mover.Foot().x - other.Foot().x;
    Box shadow = room;
    if (across > (wasLeft ? SIDE_KEPT * level : level) || (wasRight && across > -SIDE_KEPT * level))
        shadow.min.x = far.min.x;
    if (across < -(wasRight ? SIDE_KEPT * level : level) || (wasLeft && across < SIDE_KEPT * level))
        shadow.max.x = far.max.x;
    const auto margin = [&](bool wasThere) { return wasThere ? SIDE_KEPT * hidden : hidden; };
    if (mover.anchor.y < room.max.y - margin(was && was->min.y >= room.max.y - hidden))
        shadow.max.y = far.max.y;
    if (mover.anchor.y > room.min.y + margin(was && was->max.y <= room.min.y + hidden))
        shadow.min.y = far.min.y;
    else
        shadow.min.y = std::min(room.min.y, other.Mark().min.y);
    return shadow;
}

/// A box that spans both.
Box Spanning(const Box& a, const Box& b)
{
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// Of `within`, where a box may stand that is still within once it has gone `ahead`.
Box StillWithin(const Box& within, Vec2 ahead)
{
    return {within.min - glm::min(ahead, Vec2(0)), within.max - glm::max(ahead, Vec2(0))};
}

/// Bands that cover what `kept` hides of the screen as seen from `foot`: wherever a sign stands in them, the way from
/// it down to `foot` leads across `kept`.
void AddHidden(const Box& kept, Vec2 foot, const Box& screen, std::vector<Box>& bands)
{
    constexpr int BANDS = 3;
    if (kept.Contains(foot))
        return;
    // Along the axis on which `kept` lies clear of the foot, and the way from the foot to it.
    const int axis = kept.min.y > foot.y || kept.max.y < foot.y ? 1 : 0;
    const int other = 1 - axis;
    const bool onward = kept.min[axis] > foot[axis];
    const float nearEdge = onward ? kept.min[axis] : kept.max[axis];
    const float farEdge = onward ? kept.max[axis] : kept.min[axis];
    const float end = onward ? screen.max[axis] : screen.min[axis];
    if (onward ? end <= farEdge : end >= farEdge) {
        bands.push_back(kept);
        return;
    }
    // Across, the rays from the foot through the corners, at `at` along the axis, reach no further than this.
    const auto across = [&](float at, float& least, float& most) {
        for (const float corner : {kept.min[other], kept.max[other]}) {
            for (const float along : {nearEdge, onward ? std::min(farEdge, at) : std::max(farEdge, at)}) {
                const float x = foot[other] + (corner - foot[other]) * (at - foot[axis]) / (along - foot[axis]);
                least = std::min(least, x);
                most = std::max(most, x);
            }
        }
    };
    float from = nearEdge;
    for (int band = 0; band <= BANDS; ++band) {
        const float to = band == 0 ? farEdge : farEdge + (end - farEdge) * static_cast<float>(band) / BANDS;
        float least = std::numeric_limits<float>::max();
        float most = std::numeric_limits<float>::lowest();
        across(from, least, most);
        across(to, least, most);
        Box hidden;
        hidden.min[axis] = std::min(from, to);
        hidden.max[axis] = std::max(from, to);
        hidden.min[other] = std::max(least, screen.min[other]);
        hidden.max[other] = std::min(most, screen.max[other]);
        if (hidden.min[other] < hidden.max[other])
            bands.push_back(hidden);
        from = to;
    }
}

/// Whether a placement asks of a sign as things stand now, or of a new place, which keeps clear by a margin of what is
/// fixed and of where the keep-outs and the screen's edge will be as the view moves on.
enum class When { Now, Ahead };
/// Whether a sign stands where it belongs, where the ways down to what the others stand for bar it too, or aside, where
/// it keeps to its way round the others.
enum class Where { Home, Aside };

/// What is in the way of the signs of one placement, kept by kind.
class Obstacles {
public:
    Obstacles(const std::vector<Wanted>& wanted, const std::vector<Box>& marks, const std::vector<Box>& buildings,
              const std::vector<Box>& keptOut, const std::vector<Box>& uncrossed, const Box& screen, const Box& far,
              float clear)
        : marks(marks), keptOut(keptOut), clearOfMarks(marks.size()), buildings(buildings),
          clearOfBuildings(buildings.size()), signs(wanted.size())
    {
        const auto grown = [&](const Box& box) { return box.Grown(Vec2(clear)); };
        std::ranges::transform(marks, clearOfMarks.begin(), grown);
        std::ranges::transform(buildings, clearOfBuildings.begin(), grown);
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            const Wanted& each = wanted[i];
            OfSign& of = signs[i];
            of.waysDown.reserve(wanted.size());
            for (std::size_t j = 0; j < wanted.size(); ++j) {
                of.waysDown.push_back(j == i || wanted[j].painted ? NOWHERE : OffTheMark(wanted[j].Mark(), each.box));
            }
            for (const Box& kept : keptOut)
                of.keptOutAhead.push_back(Spanning(kept, Moved(kept, -each.ahead)).Grown(Vec2(clear)));
            if (each.sign->LeadsDown()) {
                for (const Box& kept : uncrossed)
                    AddHidden(kept, each.Foot(), screen, of.behindUncrossed);
            }
            // Held off to one side of its mark, it may go over or under that, but not on to the far side: it would seem
            // to swap with its neighbour while only the view moves.
            if (each.held) {
                const float width = each.box.Size().x;
                const float across = Moved(each.box, *each.held).Center().x - each.Foot().x;
                const float side = width * SIDE_SHARE;
                if (across > side)
                    of.farSide.push_back({far.min, {each.Foot().x - side - width / 2, far.max.y}});
                else if (across < -side)
                    of.farSide.push_back({{each.Foot().x + side + width / 2, far.min.y}, far.max});
            }
            of.shadows.assign(wanted.size(), NOWHERE);
            of.ownBuilding = each.ownBuilding;
        }
    }

    /// What bars sign `i`, as asked.
    Taken For(std::size_t i, Where where, When when) const
    {
        const OfSign& of = signs[i];
        const bool now = when == When::Now;
        const bool home = where == Where::Home;
        const auto [before, after] = BuildingsFor(i, when);
        return {home ? std::span<const Box>(of.waysDown) : std::span<const Box>(of.farSide),
                MarksFor(when),
                now ? keptOut : of.keptOutAhead,
                of.behindUncrossed,
                of.shadows,
                before,
                after};
    }
    /// What bars it aside and stays as it is in this placement, whichever other signs move: the marks, the buildings
    /// and the keep-outs.
    Taken FixedFor(std::size_t i, When when) const
    {
        const OfSign& of = signs[i];
        const bool now = when == When::Now;
        const auto [before, after] = BuildingsFor(i, when);
        return {MarksFor(when), now ? keptOut : of.keptOutAhead, of.behindUncrossed, before, after};
    }

    /// Lets the sign go to the far side of its mark, where it has no room on its own.
    bool LetCross(std::size_t i) { return std::exchange(signs[i].farSide, {}).size() > 0; }

    /// What the room of `j` leaves free for `i`.
    const Box& Shadow(std::size_t i, std::size_t j) const { return signs[i].shadows[j]; }
    void SetShadow(std::size_t i, std::size_t j, const Box& shadow) { signs[i].shadows[j] = shadow; }

private:
    /// What bars a single sign, besides the marks and keep-outs that bar every one.
    struct OfSign {
        /// Of each other sign that has no mark, the way down to where it stands, which this one leaves free where it
        /// belongs.
        std::vector<Box> waysDown;
        /// The keep-outs, swept back by how far the view will carry this sign on, since what stands still on the
        /// screen comes that way toward it, and grown by the clearance.
        std::vector<Box> keptOutAhead;
        /// What each keep-out that no sign leads across hides of the screen as seen from its mark, or from where it
        /// stands, so that its tail and its line lead across none.
        std::vector<Box> behindUncrossed;
        /// Of each other sign, what its room leaves free for this one.
        std::vector<Box> shadows;
        /// Aside, the far side of its mark from where it was.
        std::vector<Box> farSide;
        /// The boxes of the building that it stands on, which it leaves out.
        std::pair<std::size_t, std::size_t> ownBuilding{};
    };

    /// The marks as they bar a sign, now or for a new place.
    const std::vector<Box>& MarksFor(When when) const { return when == When::Now ? marks : clearOfMarks; }
    /// The buildings as they bar sign `i`, now or for a new place: those before the one that it stands on, and those
    /// after.
    std::pair<std::span<const Box>, std::span<const Box>> BuildingsFor(std::size_t i, When when) const
    {
        const std::span<const Box> all(when == When::Now ? buildings : clearOfBuildings);
        const auto [from, to] = signs[i].ownBuilding;
        return {all.first(from), all.subspan(to)};
    }

    const std::vector<Box>& marks;
    const std::vector<Box>& keptOut;
    std::vector<Box> clearOfMarks;
    const std::vector<Box>& buildings;
    std::vector<Box> clearOfBuildings;
    std::vector<OfSign> signs;
};

/// One frame's placement of the signs in view, nearest the middle first. Each sign stays where it was while that is
/// free; one that cannot stay moves the shortest way round the others, or they make way for it where that is much
/// shorter; and one that stayed aside goes home once that is clear, or else back toward it as far as is clear. A new
/// place is chosen clear of all by a margin, and of where the keep-outs and the screen's edge will be once the view
/// has moved on for a moment, so that the sign can stay there a while rather than leave it again at once. One that
/// finds no room is left without, and fades.
class Placement {
public:
    /// `searches` holds what the placement of the frame before found, and is given what this one finds.
    Placement(std::vector<Wanted>& wanted, const std::vector<Box>& marks, const std::vector<Box>& buildings,
              const std::vector<Box>& keptOut, const std::vector<Box>& uncrossed, const Box& screen,
              SearchMemo& searches)
        : wanted(wanted), screen(screen), far(screen.Grown(screen.Size())), level(LEVEL * CanvasScale()),
          hidden(HIDDEN * CanvasScale()), clear(CLEARANCE * CanvasScale()),
          obstacles(wanted, marks, buildings, keptOut, uncrossed, screen, far, clear),
          budget{MOST_PLACES_LOOKED_AT, &searches}
    {
        searches.NextRun();
    }

    void Place()
    {
        std::vector<std::size_t> stayed;
        std::vector<std::size_t> moving;
        for (std::size_t i = 0; i < wanted.size(); ++i)
            (Stay(i) ? stayed : moving).push_back(i);
        // One that had no room waits for it until the others have theirs.
        std::ranges::stable_partition(moving, [&](std::size_t i) { return !wanted[i].wasCrowdedOut; });
        for (const std::size_t i : moving)
            Move(i);
        for (const std::size_t i : stayed)
            GoHome(i);
    }

private:
    /// Keeps the sign where it was, when that is still free, so that the camera's moving does not send it to and fro.
    /// Where it was moved to, it keeps off the marks painted on the ground, and leaves the way down to what another
    /// stands for only where it belongs, as it does on its way home.
    bool Stay(std::size_t i)
    {
        const Wanted& each = wanted[i];
        const Vec2 held = each.held.value_or(Vec2(0));
        if (!IsRoom(each.box, held, Barring(i, held == Vec2(0) ? Where::Home : Where::Aside), screen,
                    LeewayOf(each, each.held)))
            return false;
        SetRoom(i, Moved(each.box, held));
        return true;
    }

    /// Sends the sign the shortest way around the others, unless they can make way for it nearer where it was at a
    /// smaller cost. One that finds no room on the screen takes what it would have, were the screen wider, as far onto
    /// the screen as it goes, where the others can make way for that; otherwise it has no room, and fades.
    void Move(std::size_t i)
    {
        const Wanted& each = wanted[i];
        const Vec2 held = each.held.value_or(Vec2(0));
        const auto room = FindClearRoom(i, Where::Aside, true, screen, LeewayOf(each, each.held));
        const float cost = room ? CostOf(room->min - each.box.min - held) : NEAREST;
        if (cost > HELD_SLACK * CanvasScale() && MakeWay(i, held, cost))
            return;
        if (room) {
            SetRoom(i, room);
            return;
        }
        const auto wider = FindClearRoom(i, Where::Aside, true, far, LeewayOf(each, each.held, NEAREST));
        if (MakeWay(i, wider ? wider->min - each.box.min : held, NEAREST))
            return;
        // Where it has no room otherwise, it goes to the far side of its mark.
        if (obstacles.LetCross(i))
            Move(i);
        else
            SetRoom(i, std::nullopt);
    }

    /// Of a sign that stayed aside: home once that is clear, however far it stands; otherwise the nearest room, where
    /// it is now in the way of those placed after it or lies across the way down from another to what that stands for;
    /// or else a little way back toward home, as far as is clear, so that it comes back as room opens rather than leaps
    /// from place to place.
    void GoHome(std::size_t i)
    {
        const Wanted& each = wanted[i];
        const Vec2 shift = each.Shift();
        if (shift == Vec2(0))
            return;
        if (IsClear(i, Vec2(0), Barring(i, Where::Home, When::Ahead)) && LeavesOthersFree(i, each.box)) {
            SetRoom(i, each.box);
            return;
        }
        // Those placed after it may stand where it is now in the way, or it across the way down from another to what
        // that stands for, so that it would be taken for that one's.
        if (!IsRoom(each.box, shift, Barring(i, Where::Home), screen, LeewayOf(each, std::nullopt))) {
            if (const auto room = FindClearRoom(i, Where::Home, true, screen, LeewayOf(each, shift)))
                SetRoom(i, room);
            return;
        }
        const float step = RETURN_SPEED * CanvasScale() * UnscaledDeltaTime();
        for (const Vec2 back : {-shift, Vec2(-shift.x, 0), Vec2(0, -shift.y)}) {
            const float length = glm::length(back);
            const Vec2 to = length > 0 ? shift + back * std::min(1.0f, step / length) : shift;
            if (to != shift && IsClear(i, to, Barring(i, Where::Aside, When::Ahead)) &&
                LeavesOthersFree(i, Moved(each.box, to))) {
                SetRoom(i, Moved(each.box, to));
                return;
            }
        }
    }

    /// Whether the sign, in `room`, leaves every other that has its room where it is free: what it leaves free for
    /// another is not what that leaves free for it, and one that stays was placed before this went home, so that it
    /// would find itself in the way only in the next frame, and leave.
    bool LeavesOthersFree(std::size_t i, const Box& room)
    {
        const std::optional<Box> was = std::exchange(wanted[i].room, room);
        bool isFree = true;
        for (std::size_t j = 0; j < wanted.size() && isFree; ++j) {
            if (j != i && wanted[j].room)
                isFree = !Overlap(*wanted[j].room, Shadow(wanted[j], wanted[i], far, level, hidden));
        }
        wanted[i].room = was;
        return isFree;
    }

    /// Gives the sign the nearest room from `start` that the marks and keep-outs leave it, where the signs in its way
    /// can go past it on their own sides, each as short a way from where it was as it can, so that they glide apart
    /// rather than trade places; and all that for less than `most`. Otherwise changes nothing.
    bool MakeWay(std::size_t i, Vec2 start, float most)
    {
        Wanted& mover = wanted[i];
        const auto room = FindClearRoom(i, Where::Aside, false, screen, LeewayOf(mover, start, NEAREST));
        if (!room)
            return false;
        float cost = CostOf(room->min - mover.box.min - start);
        std::vector<std::pair<std::size_t, std::optional<Box>>> was{{i, mover.room}};
        for (std::size_t j = 0; j < wanted.size(); ++j) {
            if (j != i && wanted[j].room && Overlap(*room, obstacles.Shadow(i, j)))
                was.emplace_back(j, wanted[j].room);
        }
        if (was.size() > 1 + MOST_MAKING_WAY)
            return false;
        for (const auto& [j, wasRoom] : was)
            SetRoom(j, std::nullopt);
        SetRoom(i, room);
        bool isDone = true;
        for (const auto& [j, wasRoom] : was | std::views::drop(1)) {
            const Wanted& other = wanted[j];
            SetRoom(j, FindClearRoom(j, Where::Aside, true, screen,
                                     LeewayOf(other, wasRoom->min - other.box.min, NEAREST)));
            // One that finds no room undoes it all, so the rest need not look.
            isDone = other.room.has_value();
            if (!isDone)
                break;
            cost += MOVING_OTHERS_COST * CostOf(other.room->min - wasRoom->min);
        }
        if (isDone && cost < most &&
            IsRoom(mover.box, mover.Shift(), Barring(i, Where::Aside), screen, LeewayOf(mover, std::nullopt)))
            return true;
        for (const auto& [j, wasRoom] : was)
            SetRoom(j, wasRoom);
        return false;
    }

    void SetRoom(std::size_t i, std::optional<Box> room)
    {
        wanted[i].room = room;
        for (std::size_t j = 0; j < wanted.size(); ++j) {
            if (j != i)
                obstacles.SetShadow(j, i, room ? Shadow(wanted[j], wanted[i], far, level, hidden) : NOWHERE);
        }
    }

    /// What bars the sign `where` it stands, as things stand `when`, with the shadows of the others.
    Taken Barring(std::size_t i, Where where, When when = When::Now) const { return obstacles.For(i, where, when); }

    /// Whether the sign, moved by `shift`, is free of `taken`, and on the screen by `CLEARANCE`, now and once the view
    /// has moved on.
    bool IsClear(std::size_t i, Vec2 shift, const Taken& taken) const
    {
        const Wanted& each = wanted[i];
        return IsRoom(each.box, shift, taken, Within(i, screen), LeewayOf(each, std::nullopt));
    }

    /// The nearest room as `FindFreeRoom` finds it, free of what bars the sign `where` it goes, with the shadows of
    /// the others or without: as `IsClear` has it where there is such room, so that the sign can stay there a while,
    /// and otherwise as things stand now.
    std::optional<Box> FindClearRoom(std::size_t i, Where where, bool withOthers, const Box& within,
                                     const Leeway& leeway) const
    {
        const auto taken = [&](When when) {
            return withOthers ? Barring(i, where, when) : obstacles.FixedFor(i, when);
        };
        if (auto room = FindFreeRoom(wanted[i].box, taken(When::Ahead), Within(i, within), leeway))
            return room;
        return FindFreeRoom(wanted[i].box, taken(When::Now), within, leeway);
    }

    /// Of `within`, where a new place of the sign may lie.
    Box Within(std::size_t i, const Box& within) const
    {
        return StillWithin(within, wanted[i].ahead).Grown(Vec2(-clear));
    }

    Leeway LeewayOf(const Wanted& each, std::optional<Vec2> held, float slack = HELD_SLACK) const
    {
        return Leeway{.downwardCost = DOWNWARD_COST,
                      .mayStickOut = false,
                      .reach = REACH * std::max(each.box.Size().x, each.box.Size().y),
                      .held = held,
                      .slack = slack * CanvasScale(),
                      .budget = &budget};
    }

    static float CostOf(Vec2 shift) { return Leeway{.downwardCost = DOWNWARD_COST}.Cost(shift); }

    std::vector<Wanted>& wanted;
    Box screen;
    /// Where a sign that finds no room on the screen looks for what it would have, were the screen wider.
    Box far;
    float level;
    float hidden;
    float clear;
    Obstacles obstacles;
    mutable SearchBudget budget;
};

/// What the searches of the last frame's placement found: while the view and the signs stand still, this frame's
/// asks the same, and is answered without looking again.
struct LastSearches : SearchMemo {};

/// Where the marks on the ground are seen that lie on the screen.
std::vector<Box> SeenMarks(const View& view, const Box& screen)
{
    std::vector<Box> marks;
    for (const GroundMark* mark : GroundMark::Enabled()) {
        if (const auto seen = mark->ScreenBox(view); HasArea(seen) && Overlap(*seen, screen))
            marks.push_back(*seen);
    }
    return marks;
}

/// Where the buildings are seen that lie on the screen, the boxes of each together; and for each sign, the boxes of
/// the one that it stands on, which it may cover.
std::vector<Box> SeenBuildings(const Camera& camera, const View& view, const Box& screen, std::vector<Wanted>& wanted)
{
    const Frustum sight(camera.WorldToClip());
    std::vector<Box> boxes;
    for (Obstruction* building : Roster<Obstruction>::Members()) {
        const std::size_t from = boxes.size();
        building->AddScreenBoxes(view, sight, screen, boxes);
        if (boxes.size() == from)
            continue;
        for (Wanted& each : wanted) {
            if (each.sign->Self().IsChildOf(building->Self()))
                each.ownBuilding = {from, boxes.size()};
        }
    }
    for (Wanted& each : wanted) {
        if (each.ownBuilding.second == 0)
            each.ownBuilding = {boxes.size(), boxes.size()};
    }
    return boxes;
}

} // namespace

void PlaceSigns()
{
    const Camera* camera = Camera::Main();
    if (!camera || !camera->IsActiveAndEnabled())
        return;
    const Box screen{{}, ScreenSize()};
    const Vec2 padding(PADDING * CanvasScale());

    const View view(*camera);
    std::vector<Wanted> wanted;
    for (FloatingSign* sign : FloatingSign::Listed()) {
        const Object& object = sign->Self();
        const Rect* rect = object.Get<Rect>();
        sign->KeepReadableSize(*camera);
        // The painting may stick out of the canvas a little, but not far.
        const bool isNear = !rect || view.CouldSee(Corners(object, rect->LocalBox()));
        const Vec3 anchor = isNear ? sign->Anchor() : Vec3{};
        const auto box =
            isNear ? PaintedBox(object, view, object.Position() - anchor, sign->LinkObject()) : std::nullopt;
        if (!HasArea(box) || !Overlap(*box, screen)) {
            sign->StandStill();
            continue;
        }
        const Vec2 at = view.Pixel(anchor).value_or(box->Center());
        const Renderer* mark = sign->ShownMark();
        const auto painted = mark ? view.Around(mark->WorldBounds().Corners()) : std::nullopt;
        Wanted& each = wanted.emplace_back(sign, at, box->Grown(padding), sign->Held(),
                                           glm::distance(at, screen.Center()), painted);
        each.wasCrowdedOut = sign->IsCrowdedOut();
        const float most = std::max(each.box.Size().x, each.box.Size().y) * MOST_AHEAD;
        const Vec2 ahead = sign->Track(at, most) * LOOKAHEAD;
        each.ahead = glm::length(ahead) > most ? glm::normalize(ahead) * most : ahead;
    }
    // What lies in the middle of the view is what the player looks at, so it keeps its place.
    std::ranges::stable_sort(wanted, {}, &Wanted::distance);
    const auto passing =
        std::ranges::stable_partition(wanted, [](const Wanted& each) { return !each.sign->IsPassing(); });
    std::vector<Box> keptOut;
    std::vector<Box> uncrossed;
    for (const KeepOut* each : Roster<KeepOut>::Members()) {
        if (const auto box = each->ScreenBox()) {
            keptOut.push_back(*box);
            if (each->IsUncrossed())
                uncrossed.push_back(*box);
        }
    }
    const std::vector<Box> marks = wanted.empty() ? std::vector<Box>() : SeenMarks(view, screen);
    std::vector<Wanted> placed(wanted.begin(), passing.begin());
    const std::vector<Box> buildings =
        placed.empty() ? std::vector<Box>() : SeenBuildings(*camera, view, screen, placed);
    Placement(placed, marks, buildings, keptOut, uncrossed, screen, Single<LastSearches>()).Place();
    std::ranges::copy(placed, wanted.begin());
    // One seen only for a moment goes clear of the others too where it can, and else over them.
    std::vector<Box> taken = keptOut;
    for (const Wanted& each : placed) {
        if (each.room)
            taken.push_back(*each.room);
    }
    const Leeway onScreen{.downwardCost = DOWNWARD_COST, .mayStickOut = false};
    for (Wanted& each : passing) {
        each.room = FindFreeRoom(each.box, taken, screen, onScreen);
        if (!each.room)
            each.room = FindRoom(each.box, keptOut, screen, onScreen);
    }

    for (const Wanted& each : wanted) {
        if (!each.room) {
            each.sign->CrowdOut();
            continue;
        }
        // One that would glide over a mark, the top bar or the guide line on its way goes there at once, so that no
        // frame shows it over one.
        const Box way = Spanning(Moved(each.box, each.sign->Shown()), *each.room);
        const auto isOnTheWay = [&](const Box& box) { return Overlap(way, box); };
        const bool glides = std::ranges::none_of(marks, isOnTheWay) && std::ranges::none_of(uncrossed, isOnTheWay);
        each.sign->MoveBy(each.Shift(), each.room->Grown(-padding), *camera, glides);
    }
}

} // namespace engine::ui
