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

/// The pin's tip is the root's origin.
void BuildSignpost(Object& root)
{
    kit::Put(root, kit::BottomLeft(0, 0, 0, 0));
    auto& background = kit::Icon(root, "Background", kit::At(0, SIZE / 2, SIZE, SIZE), "Signpost");
    kit::Icon(background, "Icon", kit::At(0, SIZE * 0.05f, SIZE * 0.56f, SIZE * 0.56f));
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
}

void Signpost::Alpha(float value)
{
    SignpostIcon->SetAlpha(value);
    signpostBgImage->SetAlpha(value);
}

void Signpost::Clear()
{
    Position.reset();
    SignpostRect->Self().SetActive(false);
}

bool Signpost::Show()
{
    SignpostRect->Self().SetActive(Position.has_value());
    if (Position)
        Place();
    return Position.has_value();
}

bool Signpost::ShowWhileOutOfScreen()
{
    Alpha(1 - (GameTime() - LastTimeOutOfScreen) / durationOfInsideScreen);
    return Show();
}

void Signpost::Place()
{
    const Camera& camera = KRGame::Hub().CameraManager().MainCamera();
    Vec3 seen = camera.WorldToCamera(*Position);
    seen.z = std::max(seen.z, LEAST_DEPTH);
    const Vec2 size = ui::RectOf(*SignpostRect->Self().Parent()).Size();
    const Vec2 target =
        Vec2(camera.WorldToViewport(camera.Self().Position() + camera.Self().TransformDirection(seen))) * size;
    const Vec2 place = glm::clamp(target, Vec2(boundaryWidth), size - boundaryWidth);

    const bool inView = place == target;
    if (!inView)
        LastTimeOutOfScreen = GameTime();
    const Vec2 inward = size / 2.0f - place;
    const float turn = inView ? 0 : glm::degrees(std::atan2(-inward.x, inward.y));
    SignpostRect->SetAnchoredPosition(place + Vec2(0, inView ? LIFT * size.y : 0))
        .Self()
        .SetLocalEulerAngles({0, 0, turn});
    SignpostIcon->Self().SetLocalEulerAngles({0, 0, -turn});
    SetBobbing(inView, BOB * size.y);
}

void Signpost::SetBobbing(bool bobbing, float distance)
{
    if (bobbing == anim.IsActive())
        return;
    anim.Kill();
    ui::Rect& pin = signpostBgImage->GetRect().SetAnchoredY(SIZE / 2);
    if (bobbing)
        anim = Sequence(pin)
                   .Append(AnchoredMoveTo(pin, Axis::Y, SIZE / 2 + distance, 0.5s))
                   .Append(AnchoredMoveTo(pin, Axis::Y, SIZE / 2, 0.5s))
                   .SetLoops(ENDLESS);
}
