#include "engine/ui/FloatingSign.h"

#include "engine/base/Roster.h"
#include "engine/devices/Display.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Room.h"

#include <ranges>

namespace engine::ui {
namespace {

/// Canvas units kept free around each sign.
constexpr float PADDING = 4;
/// How far a sign may go to make room, in lengths of its longer side.
constexpr float REACH = 1.5f;
/// A sign that went down would cover what it stands for, so it rather goes up or aside.
constexpr float DOWNWARD_COST = 2;
/// Seconds in which a sign goes most of the way to a new place, and in which one fades most of the way in or out.
constexpr float GLIDE_TIME = 0.12f;
constexpr float FADE_TIME = 0.15f;
/// Pixels from its place at which a gliding sign is there.
constexpr float ARRIVED = 0.5f;
/// Canvas units that a sign may go out of its way to stay where it was moved to.
constexpr float HELD_SLACK = 8;
/// Canvas units. Two signs that stand less than `LEVEL` apart across stand level, so that either may go on either side
/// of the other; and one goes over another only where that hides no more than `HIDDEN` of its way down to where it
/// stands.
constexpr float LEVEL = 12;
constexpr float HIDDEN = 12;
/// What moving another sign out of the way costs, against going as far itself, so that others move for a sign only
/// where that saves it a much longer way.
constexpr float MOVING_OTHERS_COST = 2;
/// World units in front of the camera: anything nearer is not seen.
constexpr float NEAREST_SEEN = 0.1f;

/// What a camera sees, worked out once for many points.
class View {
public:
    explicit View(const Camera& camera) : toClip(camera.WorldToClip()), screen(ScreenSize()) {}

    /// Pixels from the bottom left; none for a point that is not in front of the camera.
    std::optional<Vec2> Pixel(Vec3 point) const
    {
        const Vec4 clip = toClip * Vec4(point, 1);
        if (clip.w < NEAREST_SEEN)
            return std::nullopt;
        return (Vec2(clip) / clip.w * 0.5f + 0.5f) * screen;
    }

    /// The screen box around the points; none when one is not in front of the camera.
    std::optional<Box> Around(std::span<const Vec3> points) const
    {
        Box box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Vec3 point : points) {
            const auto pixel = Pixel(point);
            if (!pixel)
                return std::nullopt;
            box = {glm::min(box.min, *pixel), glm::max(box.max, *pixel)};
        }
        return box;
    }

    /// Whether a box of the world could reach into sight when grown by half on each side.
    bool CouldSee(std::span<const Vec3> corners) const
    {
        const auto box = Around(corners);
        return box && Overlap(box->Grown(box->Size() / 2.0f), {{}, screen});
    }

private:
    Mat4 toClip;
    Vec2 screen;
};

std::array<Vec3, 4> Corners(const Object& object, const Box& box)
{
    return {object.TransformPoint({box.min, 0}), object.TransformPoint({box.max.x, box.min.y, 0}),
            object.TransformPoint({box.max, 0}), object.TransformPoint({box.min.x, box.max.y, 0})};
}

std::optional<Box> Union(const std::optional<Box>& a, const std::optional<Box>& b)
{
    if (!a || !b)
        return a ? a : b;
    return Box{glm::min(a->min, b->min), glm::max(a->max, b->max)};
}

bool HasArea(const std::optional<Box>& box)
{
    return box && box->Size().x >= 1 && box->Size().y >= 1;
}

/// The screen box of all that is painted on and below the object, moved back by `offset` in the world. A sign below
/// makes room for itself, so it is left out.
std::optional<Box> PaintedBox(const Object& object, const View& view, Vec3 offset, float opacity = 1)
{
    if (!object.IsActiveSelf())
        return std::nullopt;
    if (const auto* group = object.Get<CanvasGroup>(); group && group->IsEnabled())
        opacity *= group->Alpha();
    if (opacity <= 0)
        return std::nullopt;

    std::optional<Box> box;
    const auto* graphic = object.Get<Graphic>();
    if (const auto painted =
            graphic && graphic->IsEnabled() && graphic->Alpha() > 0 ? graphic->PaintedBox() : std::nullopt) {
        auto corners = Corners(object, *painted);
        for (Vec3& corner : corners)
            corner -= offset;
        box = view.Around(corners);
    }
    for (const Object* child : object.Children()) {
        if (!child->Get<FloatingSign>())
            box = Union(box, PaintedBox(*child, view, offset, opacity));
    }
    return box;
}

/// The signs that are active and enabled, and perhaps some that have stopped being so since the last placement.
struct ShownSigns {
    std::vector<Ref<FloatingSign>> signs;
};

bool IsShown(const Canvas& canvas)
{
    if (!canvas.IsActiveAndEnabled())
        return false;
    const Camera* camera = canvas.DrawCamera();
    return canvas.DrawSpace() != CanvasMode::Camera || (camera && camera->IsActiveAndEnabled());
}

} // namespace

void FloatingSign::OnCreate()
{
    Widget::OnCreate();
    rest = Self().LocalPosition();
}

void FloatingSign::Prepare(Painter& painter)
{
    if (opacity < 1)
        painter.Multiply(WHITE.WithAlpha(opacity));
}

void FloatingSign::FadeTowards(float goal)
{
    opacity += (goal - opacity) * (1 - std::exp(-UnscaledDeltaTime() / FADE_TIME));
    // Near enough is there, so that a sign that has room is drawn as it is.
    if (std::abs(goal - opacity) < 0.01f)
        opacity = goal;
}

void FloatingSign::OnEnable()
{
    if (!std::exchange(isListed, true))
        Single<ShownSigns>().signs.emplace_back(*this);
}

void FloatingSign::OnDisable()
{
    StandStill();
}

Vec3 FloatingSign::Anchor() const
{
    const Object* parent = Self().Parent();
    return parent ? parent->TransformPoint(rest) : rest;
}

std::optional<Vec2> FloatingSign::Held() const
{
    return placedFrame == FrameCount() - 1 ? std::optional(target) : std::nullopt;
}

void FloatingSign::MoveBy(Vec2 pixels, const Box& box, const Camera& camera)
{
    shown = Held() ? shown + (pixels - shown) * (1 - std::exp(-UnscaledDeltaTime() / GLIDE_TIME)) : pixels;
    if (glm::distance(shown, pixels) < ARRIVED)
        shown = pixels;
    target = pixels;
    placedFrame = FrameCount();
    placed = box;
    crowdedOut = false;
    FadeTowards(1);

    const Vec3 anchor = camera.WorldToScreen(Anchor());
    const Vec3 worldShift =
        camera.ScreenToWorld(Vec2(anchor) + shown, anchor.z) - camera.ScreenToWorld(Vec2(anchor), anchor.z);
    const Object* parent = Self().Parent();
    const Vec3 position =
        rest + (parent ? parent->InverseTransformDirection(worldShift) / parent->WorldScale() : worldShift);
    if (Self().LocalPosition() != position)
        Self().SetLocalPosition(position);
    PointTails(position - rest);
}

void FloatingSign::AddTail(Rect& tail)
{
    tails.emplace_back(tail, tail.AnchoredPosition().x);
}

void FloatingSign::PointTails(Vec3 moved)
{
    // Canvas units kept between a tail and the ends of its edge, where the corners round off.
    constexpr float CORNER = 20;
    const float across = moved.x / Self().LocalScale().x;
    for (const auto& [tail, restX] : tails) {
        const Rect* edge = tail ? tail->Self().Parent()->Get<Rect>() : nullptr;
        if (!edge)
            continue;
        const float room = std::max(0.0f, (edge->Size().x - tail->Size().x) / 2 - CORNER);
        const float x = std::clamp(restX - across, -room, room);
        if (tail->AnchoredPosition().x != x)
            tail->SetAnchoredX(x);
    }
}

void FloatingSign::CrowdOut()
{
    // It stays where it was seen last, and fades there.
    placed.reset();
    placedFrame = -2;
    crowdedOut = true;
    FadeTowards(0);
}

void FloatingSign::StandStill()
{
    crowdedOut = false;
    placed.reset();
    placedFrame = -2;
    shown = target = Vec2(0);
    if (Self().LocalPosition() != rest)
        Self().SetLocalPosition(rest);
    PointTails(Vec3(0));
}

void KeepOut::OnCreate()
{
    Roster<KeepOut>::Join(*this);
}

std::optional<Box> KeepOut::ScreenBox() const
{
    if (!IsActiveAndEnabled())
        return std::nullopt;
    const Camera* main = Camera::Main();
    const bool canSee = main && main->IsActiveAndEnabled();
    if (box) {
        const auto corners = box->Transformed(Self().LocalToWorld()).Corners();
        return canSee ? View(*main).Around(corners) : std::nullopt;
    }

    const auto* rect = Self().Get<Rect>();
    const auto* graphic = Self().Get<Graphic>();
    const Canvas* canvas = Self().GetInParent<Canvas>();
    if (!rect || (graphic && graphic->Alpha() <= 0) || !canvas || !IsShown(*canvas))
        return std::nullopt;
    const auto painted = graphic ? graphic->PaintedBox() : rect->LocalBox();
    if (!painted)
        return std::nullopt;
    const auto corners = Corners(Self(), *painted);
    std::optional<Box> seen;
    if (canvas->DrawSpace() == CanvasMode::World) {
        seen = canSee ? View(*main).Around(corners) : std::nullopt;
    } else {
        for (const Vec3 corner : corners)
            seen = Union(seen, Box{canvas->ToScreen(corner), canvas->ToScreen(corner)});
    }
    return HasArea(seen) ? seen : std::nullopt;
}

std::vector<Box> KeptOut(const Object* except)
{
    std::vector<Box> boxes;
    for (const KeepOut* keepOut : Roster<KeepOut>::Members()) {
        if (except && keepOut->Self().IsChildOf(*except))
            continue;
        if (const auto box = keepOut->ScreenBox())
            boxes.push_back(*box);
    }
    return boxes;
}

namespace {

/// A sign in a placement.
struct Wanted {
    FloatingSign* sign;
    /// Pixels from the bottom left: where it stands, and what it shows when it stands there, padded.
    Vec2 anchor;
    Box box;
    std::optional<Vec2> held;
    float distance;
    /// Where the placement puts it, so far.
    std::optional<Box> room;
};

/// What `mover` leaves free of `other`, which has its room, so that neither is taken for the other's: that room, and
/// all beyond it on each side where `mover` would be out of the order in which the two stand across, where `other`
/// would hide the way down from `mover` to where it stands, or where `mover` would lie across the way down from
/// `other` to what it stands for.
Box Shadow(const Wanted& mover, const Wanted& other, const Box& far, float level, float hidden)
{
    const Box& room = *other.room;
    // Where it was on a side already, it keeps to that side for twice as long, so that it does not go to and fro while
    // the camera sways.
    const auto was = mover.held ? std::optional(Moved(mover.box, *mover.held)) : std::nullopt;
    const auto margin = [&](bool wasThere, float each) { return wasThere ? 2 * each : each; };
    Box shadow = room;
    if (mover.anchor.x > other.anchor.x + margin(was && was->max.x <= room.min.x + level, level))
        shadow.min.x = far.min.x;
    if (mover.anchor.x < other.anchor.x - margin(was && was->min.x >= room.max.x - level, level))
        shadow.max.x = far.max.x;
    if (mover.anchor.y < room.max.y - margin(was && was->min.y >= room.max.y - hidden, hidden))
        shadow.max.y = far.max.y;
    if (mover.anchor.y > room.min.y + margin(was && was->max.y <= room.min.y + hidden, hidden)) {
        shadow.min.y = far.min.y;
    } else {
        // What `other` stands for lies within its height below where it stands. Where `mover` belongs over that way
        // already, it is left only the way down from `other`'s lower edge.
        const float marked = std::min(room.min.y, other.anchor.y - room.Size().y);
        const float across = room.Size().x / 6;
        const Box way{{other.anchor.x - across, marked},
                      {other.anchor.x + across, std::max(other.anchor.y, room.min.y)}};
        shadow.min.y = Overlap(mover.box, way) ? std::min(room.min.y, other.anchor.y + hidden) : marked;
    }
    return shadow;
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
    auto& shown = Single<ShownSigns>().signs;
    std::erase_if(shown, [](const Ref<FloatingSign>& each) {
        FloatingSign* sign = each.Get();
        if (sign && sign->IsActiveAndEnabled())
            return false;
        if (sign)
            sign->isListed = false;
        return true;
    });
    for (FloatingSign* sign : std::vector<FloatingSign*>(shown.begin(), shown.end())) {
        const Object& object = sign->Self();
        const Rect* rect = object.Get<Rect>();
        // The painting may stick out of the canvas a little, but not far.
        const bool isNear = !rect || view.CouldSee(Corners(object, rect->LocalBox()));
        const Vec3 anchor = isNear ? sign->Anchor() : Vec3{};
        const auto box = isNear ? PaintedBox(object, view, object.Position() - anchor) : std::nullopt;
        if (!HasArea(box) || !Overlap(*box, screen)) {
            sign->StandStill();
            continue;
        }
        const Vec2 at = view.Pixel(anchor).value_or(box->Center());
        wanted.push_back({sign, at, box->Grown(padding), sign->Held(), glm::distance(at, screen.Center())});
    }
    // What lies in the middle of the view is what the player looks at, so it keeps its place.
    std::ranges::stable_sort(wanted, {}, &Wanted::distance);

    const std::vector<Box> keptOut = KeptOut();
    const Box far = screen.Grown(screen.Size());
    const float level = LEVEL * CanvasScale();
    const float hidden = HIDDEN * CanvasScale();
    // What a sign leaves free: the keep-outs, and the shadows of the signs placed so far.
    const auto takenFor = [&](const Wanted& mover) {
        std::vector<Box> taken = keptOut;
        for (const Wanted& other : wanted) {
            if (&other != &mover && other.room)
                taken.push_back(Shadow(mover, other, far, level, hidden));
        }
        return taken;
    };
    const auto leewayOf = [&](const Wanted& each, std::optional<Vec2> held, float slack = HELD_SLACK) {
        return Leeway{.downwardCost = DOWNWARD_COST,
                      .mayStickOut = false,
                      .reach = REACH * std::max(each.box.Size().x, each.box.Size().y),
                      .held = held,
                      .slack = slack * CanvasScale()};
    };
    const auto shiftOf = [](const Wanted& each) { return each.room->min - each.box.min; };
    const auto costOf = [](Vec2 shift) { return Leeway{.downwardCost = DOWNWARD_COST}.Cost(shift); };
    // Room taken from other signs: where they were, so that it can be given back, and what all the moving cost.
    struct Taking {
        std::vector<std::pair<Wanted*, std::optional<Box>>> was;
        float cost = 0;

        void GiveBack() const
        {
            for (const auto& [each, room] : was)
                each->room = room;
        }
    };
    // A sign may take the nearest room from `start` that the keep-outs leave it, when the signs in its way can go past
    // it on their own sides, each as short a way from where it was as it can, so that they glide apart rather than
    // trade places. As slack, `NEAREST` keeps to the nearest room from where a sign is held, however good another.
    constexpr float NEAREST = std::numeric_limits<float>::infinity();
    const auto takeRoom = [&](Wanted& mover, Vec2 start) -> std::optional<Taking> {
        const auto room = FindFreeRoom(mover.box, keptOut, screen, leewayOf(mover, start, NEAREST));
        if (!room)
            return std::nullopt;
        Taking taking{.was = {{&mover, mover.room}}, .cost = costOf(room->min - mover.box.min - start)};
        for (Wanted& other : wanted) {
            if (&other != &mover && other.room && Overlap(*room, Shadow(mover, other, far, level, hidden)))
                taking.was.emplace_back(&other, std::exchange(other.room, std::nullopt));
        }
        mover.room = room;
        bool isDone = true;
        for (const auto& [other, was] : taking.was | std::views::drop(1)) {
            other->room = FindFreeRoom(other->box, takenFor(*other), screen,
                                       leewayOf(*other, was->min - other->box.min, NEAREST));
            isDone = isDone && other->room;
            taking.cost += other->room ? MOVING_OTHERS_COST * costOf(other->room->min - was->min) : 0;
        }
        if (isDone && IsRoom(mover.box, shiftOf(mover), takenFor(mover), screen, leewayOf(mover, std::nullopt)))
            return taking;
        taking.GiveBack();
        return std::nullopt;
    };

    // A sign stays where it was while that is free, so that the camera's moving does not send it to and fro.
    std::vector<Wanted*> stayed;
    std::vector<Wanted*> moving;
    for (Wanted& each : wanted) {
        const Vec2 held = each.held.value_or(Vec2(0));
        if (IsRoom(each.box, held, takenFor(each), screen, leewayOf(each, each.held))) {
            each.room = Moved(each.box, held);
            stayed.push_back(&each);
        } else {
            moving.push_back(&each);
        }
    }
    // One that has to move goes the shortest way around the others, unless they can make room for it nearer where it
    // was at a smaller cost. One that finds no room on the screen takes what it would have, were the screen wider, as
    // far onto the screen as it goes; where the others cannot make that room, it fades.
    for (Wanted* each : moving) {
        const Vec2 held = each->held.value_or(Vec2(0));
        const auto room = FindFreeRoom(each->box, takenFor(*each), screen, leewayOf(*each, each->held));
        const float cost = room ? costOf(room->min - each->box.min - held) : std::numeric_limits<float>::infinity();
        if (cost > HELD_SLACK * CanvasScale()) {
            if (const auto taking = takeRoom(*each, held); taking && taking->cost < cost)
                continue;
            else if (taking)
                taking->GiveBack();
        }
        if (room) {
            each->room = room;
            continue;
        }
        const auto wider = FindFreeRoom(each->box, takenFor(*each), far, leewayOf(*each, each->held, NEAREST));
        takeRoom(*each, wider ? wider->min - each->box.min : held);
    }
    // Of those that stayed aside, one goes back to where it belongs, or to a much better place, once that is free.
    for (Wanted* each : stayed) {
        if (each->room && shiftOf(*each) != Vec2(0))
            each->room =
                FindFreeRoom(each->box, takenFor(*each), screen, leewayOf(*each, shiftOf(*each))).value_or(*each->room);
    }
    for (const Wanted& each : wanted) {
        if (each.room)
            each.sign->MoveBy(each.room->min - each.box.min, each.room->Grown(-padding), *camera);
        else
            each.sign->CrowdOut();
    }
}

} // namespace engine::ui
