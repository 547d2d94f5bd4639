#include "engine/ui/FloatingSign.h"

#include "engine/base/Roster.h"
#include "engine/base/Single.h"
#include "engine/devices/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Painter.h"
#include "engine/ui/SignView.h"
#include "engine/ui/Text.h"

#include <bit>
#include <cstdint>

// The sign itself: how it glides, fades, points its tails and stretches its link, once the placement has found it
// room (in SignPlacement.cpp); and the keep-outs that the placement keeps it off.
namespace engine::ui {
namespace {

using namespace signs;

/// Frames after which an obstruction looks for its meshes again.
constexpr std::int64_t LOOK_AGAIN = 30;
/// Seconds in which a sign goes most of the way to a new place, and in which one fades most of the way in or out.
constexpr float GLIDE_TIME = 0.12f;
constexpr float FADE_TIME = 0.15f;
/// Pixels from its place at which a gliding sign is there.
constexpr float ARRIVED = 0.5f;
/// Seconds in which a change in the pace at which a sign is carried across the screen is mostly taken in.
constexpr float PACE_TIME = 0.1f;
/// How much larger than on the screen's own canvas a sign may be seen, so that it stays readable when the camera comes
/// close: at the usual distance a sign near the bottom of the screen is seen about 1.4 times as large.
constexpr float MOST_ENLARGED = 1.5f;

/// The signs that are active and enabled, and perhaps some that have stopped being so since they were last listed.
struct ShownSigns {
    std::vector<Ref<FloatingSign>> signs;
};

} // namespace

void FloatingSign::OnCreate()
{
    Widget::OnCreate();
    rest = Self().LocalPosition();
    restScale = Self().LocalScale();
}

void FloatingSign::KeepReadableSize(const Camera& camera)
{
    const Rect* rect = Self().Get<Rect>();
    const Object* parent = Self().Parent();
    if (!rect || rect->LocalBox().Size().x <= 0)
        return;
    // Pixels that a canvas unit across takes where it stands, at its own size.
    const Vec3 anchor = Anchor();
    const Vec3 across =
        (parent ? parent->TransformDirection({restScale.x, 0, 0}) * parent->WorldScale().x : Vec3(restScale.x, 0, 0));
    const Vec3 near = camera.WorldToScreen(anchor);
    const Vec3 beside = camera.WorldToScreen(anchor + across);
    if (near.z <= 0 || beside.z <= 0)
        return;
    const float seen = glm::distance(Vec2(near), Vec2(beside));
    const float fit = seen > 0 ? std::min(1.0f, MOST_ENLARGED * CanvasScale() / seen) : 1;
    if (Self().LocalScale() != restScale * fit)
        Self().SetLocalScale(restScale * fit);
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

Vec2 FloatingSign::Track(Vec2 pixel, float most)
{
    const float time = UnscaledDeltaTime();
    if (trackedFrame == FrameCount() - 1 && time > 0 && glm::distance(pixel, tracked) <= most) {
        const Vec2 speed = (pixel - tracked) / time;
        pace += (speed - pace) * (1 - std::exp(-time / PACE_TIME));
    } else {
        pace = Vec2(0);
    }
    tracked = pixel;
    trackedFrame = FrameCount();
    return pace;
}

void FloatingSign::OnEnable()
{
    if (!std::exchange(isListed, true))
        Single<ShownSigns>().signs.emplace_back(*this);
}

std::vector<FloatingSign*> FloatingSign::Listed()
{
    auto& shown = Single<ShownSigns>().signs;
    std::erase_if(shown, [](const Ref<FloatingSign>& each) {
        FloatingSign* sign = each.Get();
        if (sign && sign->IsActiveAndEnabled())
            return false;
        if (sign)
            sign->isListed = false;
        return true;
    });
    return {shown.begin(), shown.end()};
}

const Renderer* FloatingSign::ShownMark() const
{
    const Renderer* paint = mark.Get();
    return paint && paint->IsActiveAndEnabled() ? paint : nullptr;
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

void FloatingSign::MoveBy(Vec2 pixels, const Box& box, const Camera& camera, bool glides)
{
    shown = Held() && glides ? shown + (pixels - shown) * (1 - std::exp(-UnscaledDeltaTime() / GLIDE_TIME)) : pixels;
    // On its way it keeps wholly on the screen, where its place lies: while the camera comes close, the view carries it
    // toward the edge faster than it glides.
    const Vec2 screen = ScreenSize();
    if (const Box onTheWay = Moved(box, shown - pixels);
        glm::all(glm::greaterThanEqual(box.min, Vec2(0))) && glm::all(glm::lessThanEqual(box.max, screen)))
        shown -= glm::max(onTheWay.max - screen, Vec2(0)) + glm::min(onTheWay.min, Vec2(0));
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
    StretchLink(camera);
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

void FloatingSign::SetMark(Renderer& paint)
{
    mark = paint;
    if (!paint.Self().Get<GroundMark>())
        paint.Self().Add<GroundMark>();
}

void FloatingSign::SetLink(Rect& picture)
{
    link = picture;
    picture.SetPivot(Align::TOP);
    // Under all that the sign shows, from which it only leads away.
    picture.Self().SetAsFirstSibling();
    picture.Self().SetActive(false);
}

Vec3 FloatingSign::LinkEnd(const Camera& camera) const
{
    if (!mark || !mark->IsActiveAndEnabled())
        return Anchor();
    // Where the mark's middle is seen through the sign's own plane, in which the link lies.
    const Vec3 eye = camera.Self().Position();
    const Vec3 toMark = mark->Self().Position() - eye;
    const Vec3 normal = Self().TransformDirection(FORWARD);
    const float across = glm::dot(toMark, normal);
    if (std::abs(across) < 1e-4f)
        return Anchor();
    return eye + toMark * (glm::dot(Self().Position() - eye, normal) / across);
}

void FloatingSign::StretchLink(const Camera& camera)
{
    // Canvas units: the width of the link, and how far the sign may be from its place, beyond what its tail makes up
    // for by sliding along its edge, with no link.
    constexpr float WIDTH = 6;
    constexpr float SLACK = 30;
    if (!link)
        return;
    const Object& self = Self();
    const Rect* rect = self.Get<Rect>();
    const Rect* tail = tails.empty() ? nullptr : tails.front().first.Get();
    if (!rect)
        return;
    const Box edge = rect->LocalBox();
    Vec2 tip{edge.Center().x, edge.min.y};
    if (tail) {
        const Box box = tail->LocalBox();
        tip = Vec2(self.InverseTransformPoint(tail->Self().TransformPoint({box.Center().x, box.min.y, 0})));
    }
    // What the tail, sliding along its edge, leaves of the way from its place.
    Vec2 unpointed = Vec2(self.LocalPosition() - rest) / Vec2(self.LocalScale());
    if (tail)
        unpointed.x += tail->AnchoredPosition().x - tails.front().second;
    const Vec2 end(self.InverseTransformPoint(LinkEnd(camera)));
    const Vec2 way = end - tip;
    // Where that lies behind the sign, a line would only cross what it shows.
    const bool isShown = glm::length(unpointed) > SLACK && !edge.Contains(end);
    if (link->Self().IsActiveSelf() != isShown)
        link->Self().SetActive(isShown);
    if (!isShown)
        return;
    link->SetAnchoredPosition(tip - Vec2(edge.Center().x, edge.min.y)).SetSize({WIDTH, glm::length(way)});
    link->Self().SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(way.x, -way.y))});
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
    if (link && link->Self().IsActiveSelf())
        link->Self().SetActive(false);
}

namespace {

/// The ground marks that are enabled on active objects, by the order they were made in; and how many were made. The
/// park hides most of its marks, and the placement of signs looks at those that show in every frame.
struct EnabledGroundMarks {
    std::vector<std::pair<std::uint64_t, Ref<GroundMark>>> marks;
    std::uint64_t made = 0;
};

} // namespace

std::vector<GroundMark*> GroundMark::Enabled()
{
    std::vector<GroundMark*> enabled;
    for (const auto& [made, mark] : Single<EnabledGroundMarks>().marks) {
        if (GroundMark* each = mark.Get())
            enabled.push_back(each);
    }
    return enabled;
}

void GroundMark::OnCreate()
{
    paint = Self().Get<Renderer>();
    madeAfter = Single<EnabledGroundMarks>().made++;
}

void GroundMark::OnEnable()
{
    auto& marks = Single<EnabledGroundMarks>().marks;
    const auto after = std::ranges::upper_bound(marks, madeAfter, {}, [](const auto& each) { return each.first; });
    marks.emplace(after, madeAfter, *this);
}

void GroundMark::OnDisable()
{
    if (auto* enabled = FindSingle<EnabledGroundMarks>())
        std::erase_if(enabled->marks, [this](const auto& each) { return each.first == madeAfter; });
}

std::optional<Box> GroundMark::ScreenBox(const View& view) const
{
    const Renderer* shown = paint.Get();
    if (!shown || !shown->IsActiveAndEnabled() || !IsEnabled())
        return std::nullopt;
    const Bounds bounds = shown->WorldBounds();
    const auto corners = bounds.Corners();
    // Paint that lies level has each corner twice over.
    if (std::bit_cast<std::uint32_t>(bounds.min.y) == std::bit_cast<std::uint32_t>(bounds.max.y))
        return view.Around(std::array{corners[0], corners[1], corners[4], corners[5]});
    return view.Around(corners);
}

void Obstruction::OnCreate()
{
    if (!body)
        body = &Self();
    // Those made together look again in different frames.
    static std::int64_t made = 0;
    lookedFor = FrameCount() - made++ % LOOK_AGAIN;
    Roster<Obstruction>::Join(*this);
}

void Obstruction::AddScreenBoxes(const View& view, const Frustum& sight, const Box& screen, std::vector<Box>& boxes)
{
    if (!IsActiveAndEnabled() || !body || !body->IsActive()) {
        meshes.clear();
        return;
    }
    if (meshes.empty() || FrameCount() - lookedFor >= LOOK_AGAIN) {
        const auto found = body->GetAllInChildren<MeshRenderer>(Inactive::Include);
        meshes.assign(found.begin(), found.end());
        lookedFor = FrameCount();
    } else if (!sight.Sees(lastSeen)) {
        return;
    }
    lastSeen = {};
    for (const Ref<MeshRenderer>& mesh : meshes) {
        if (!mesh || !mesh->IsActiveAndEnabled())
            continue;
        const Bounds bounds = mesh->WorldBounds();
        if (bounds.IsEmpty())
            continue;
        lastSeen.Include(bounds);
        if (const auto seen = view.Around(bounds.Corners()); HasArea(seen) && Overlap(*seen, screen))
            boxes.push_back(*seen);
    }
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
        // It moves and grows with its object, but keeps to the world's axes as that turns, so that what it keeps free
        // does not swell and shrink while a figure turns about.
        const Bounds kept{Self().Position() + box->min * Self().WorldScale(),
                          Self().Position() + box->max * Self().WorldScale()};
        const auto corners = kept.Corners();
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

} // namespace engine::ui
