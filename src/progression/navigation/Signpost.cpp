#include "progression/navigation/Signpost.h"

#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "playscreen/camera/CameraManager.h"

using namespace engine;

namespace {

constexpr float SIZE = 88;
/// Canvas units from the screen's edge.
constexpr float boundaryWidth = 20;
/// Seconds.
constexpr float durationOfInsideScreen = 0.5f;
/// A target is brought this far in front of the camera, or one behind it would show on the wrong side.
constexpr float LEAST_DEPTH = 30;
// Shares of the screen's height.
constexpr float LIFT = 0.02f;
constexpr float BOB = 0.01f;
/// Canvas units between two pins.
constexpr float GAP = 8;

float TurnToward(Vec2 point, Vec2 place)
{
    const Vec2 toward = point - place;
    return glm::degrees(std::atan2(-toward.x, toward.y));
}

/// Where the pin's background lies, with its tip at `place` and turned by `turn` degrees.
ui::Box PinBox(Vec2 place, float turn)
{
    const float radians = glm::radians(turn);
    const Vec2 middle = place + Vec2(-std::sin(radians), std::cos(radians)) * (SIZE / 2);
    const float reach = SIZE / 2 * (std::abs(std::cos(radians)) + std::abs(std::sin(radians)));
    return {middle - reach, middle + reach};
}

/// The pin's tip is the root's origin.
void BuildSignpost(Object& root)
{
    kit::Put(root, kit::BottomLeft(0, 0, 0, 0));
    auto& background = kit::Icon(root, "Background", kit::At(0, SIZE / 2, SIZE, SIZE), "Signpost");
    kit::Icon(background, "Icon", kit::At(0, SIZE * 0.05f, SIZE * 0.56f, SIZE * 0.56f));
    // Bubbles in the park make room for a signpost, since it points to somewhere worth going. The room stands still
    // while the pin bobs within it, or the bubbles beside it would bob along.
    kit::Put(root.AddChild("Room"), kit::At(0, SIZE / 2, SIZE, SIZE)).Self().Add<ui::KeepOut>();
}

const Template SIGNPOST("Prefabs/Guider/Signpost", BuildSignpost);

} // namespace

Signpost::Signpost(Object& layer, std::string_view name, float lastTimeOutOfScreen)
    : LastTimeOutOfScreen(lastTimeOutOfScreen)
{
    Object& root = Instantiate("Prefabs/Guider/Signpost", &layer).SetName(name).SetActive(false);
    SignpostRect = root.Require<ui::Rect>();
    signpostBgImage = root.Child(0).Require<ui::Image>();
    SignpostIcon = root.Child(0).Child(0).Require<ui::Image>();
    room = root.Child(1).Require<ui::Rect>();
}

void Signpost::Alpha(float value)
{
    SignpostIcon->SetAlpha(value);
    signpostBgImage->SetAlpha(value);
    room->Self().Require<ui::KeepOut>().SetEnabled(value > 0);
}

void Signpost::Clear()
{
    Position.reset();
    SignpostRect->Self().SetActive(false);
}

bool Signpost::Show(std::vector<ui::Box>& taken)
{
    SignpostRect->Self().SetActive(Position.has_value());
    if (Position)
        Place(taken);
    return Position.has_value();
}

bool Signpost::ShowWhileOutOfScreen(std::vector<ui::Box>& taken)
{
    Alpha(1 - (GameTime() - LastTimeOutOfScreen) / durationOfInsideScreen);
    return Show(taken);
}

void Signpost::Place(std::vector<ui::Box>& taken)
{
    const Camera& camera = KRGame::Hub().CameraManager().MainCamera();
    Vec3 seen = camera.WorldToCamera(*Position);
    seen.z = std::max(seen.z, LEAST_DEPTH);
    const Vec2 size = ui::RectOf(*SignpostRect->Self().Parent()).Size();
    const Vec2 target =
        Vec2(camera.WorldToViewport(camera.Self().Position() + camera.Self().TransformDirection(seen))) * size;
    const Vec2 clamped = glm::clamp(target, Vec2(boundaryWidth), size - boundaryWidth);

    const bool inView = clamped == target;
    if (!inView)
        LastTimeOutOfScreen = GameTime();
    Vec2 place = clamped + Vec2(0, inView ? LIFT * size.y : 0);
    const auto turnAt = [&](Vec2 spot) { return inView ? 0 : TurnToward(size / 2.0f, spot); };
    if (SignpostIcon->Alpha() > 0) {
        // One at the edge slides along it, so that it still points the same way.
        const bool atSide = target.x != clamped.x;
        const bool atEnd = target.y != clamped.y;
        const ui::Leeway leeway{.sideways = inView || !atSide || atEnd, .upAndDown = inView || !atEnd || atSide};
        const auto pinAt = [&](Vec2 spot) {
            ui::Box box = PinBox(spot, turnAt(spot)).Grown(Vec2(GAP / 2));
            box.max.y += inView ? BOB * size.y : 0;
            return box;
        };
        // Where the counters fill the top edge from side to side, one beyond it comes down below them, and still
        // points out from the middle.
        const auto roomFor = [&](const ui::Box& wanted) {
            const ui::Box screen{{}, size};
            if (const auto room = ui::FindFreeRoom(wanted, taken, screen, leeway))
                return *room;
            return ui::FindRoom(wanted, taken, screen);
        };
        // Sliding turns it a little, so the second look sees it as it will stand.
        for (int look = 0; look < 2; ++look) {
            const ui::Box wanted = pinAt(place);
            place += roomFor(wanted).min - wanted.min;
        }
        taken.push_back(pinAt(place));
    }

    const float turn = turnAt(place);
    SignpostRect->SetAnchoredPosition(place).Self().SetLocalEulerAngles({0, 0, turn});
    SignpostIcon->Self().SetLocalEulerAngles({0, 0, -turn});
    SetBobbing(inView, BOB * size.y);
}

void Signpost::SetBobbing(bool bobbing, float distance)
{
    if (bobbing == anim.IsActive())
        return;
    anim.Kill();
    ui::Rect& pin = signpostBgImage->GetRect().SetAnchoredY(SIZE / 2);
    const float reach = bobbing ? distance : 0;
    room->SetHeight(SIZE + reach).SetAnchoredY((SIZE + reach) / 2);
    if (bobbing)
        anim = Sequence(pin)
                   .Append(AnchoredMoveTo(pin, Axis::Y, SIZE / 2 + distance, 0.5s))
                   .Append(AnchoredMoveTo(pin, Axis::Y, SIZE / 2, 0.5s))
                   .SetLoops(ENDLESS);
}
