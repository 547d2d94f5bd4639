/*
 * Builds interface that stands in the world. `WorldCanvas` nests a holder, a scaled canvas with a
 * `FloatingSign`, and a face for the contents. `Pin`, `KeepOnScreen` and `KeepFacing` climb from
 * the face to that sign, so they need a rect from such a canvas, while `Bubble` also works without
 * one.
 */
#include "core/kit/Signs.h"

#include "core/kit/Pieces.h"

namespace kit {
namespace {

constexpr float CAMERA_PITCH = 40;

class Facing : public engine::Component {
    // Sets world angles late in the frame, which cancels whatever turn the parent has made by
    // then.
    void OnLateUpdate() override { Self().SetEulerAngles({CAMERA_PITCH, 0, 0}); }
};

} // namespace

ui::Rect& WorldCanvas(Parent parent, std::string_view name, engine::Vec3 localPosition, Vec2 size, int layer)
{
    // The angles are world ones too, but set once: if the parent turns later, the sign turns with
    // it unless `KeepFacing` is used.
    auto& holder = parent.object.AddChild(name, localPosition).SetLayer(layer).SetEulerAngles({CAMERA_PITCH, 0, 0});
    auto& canvas = holder.AddChild("Canvas").SetLocalScale(WORLD_SCALE);
    ui::RectOf(canvas).SetPivot(ui::Align::BOTTOM).SetSize(size);
    canvas.Add<ui::Canvas>(ui::CanvasMode::World);
    canvas.Add<ui::FloatingSign>();

    auto& face = Group(canvas, "Face").SetPivot(ui::Align::BOTTOM);
    face.Self().Add<ui::CanvasGroup>();
    return face;
}

void Pin(const ui::Rect& face)
{
    face.Self().GetInParent<ui::FloatingSign>()->SetEnabled(false);
}

void KeepOnScreen(const ui::Rect& face)
{
    face.Self().GetInParent<ui::FloatingSign>()->SetPassing(true);
}

void KeepFacing(const ui::Rect& face)
{
    face.Self().GetInParent<ui::FloatingSign>()->Self().Parent()->Add<Facing>();
}

ui::Rect& Billboard(Parent parent, std::string_view name, engine::Vec3 localPosition, Vec2 size, int layer)
{
    auto& face = WorldCanvas(parent, name, localPosition, size, layer);
    // The card must not be arranged along with the contents if the face gets a layout.
    Card(face, "Card", Fill()).GetRect().SetIgnoresLayout(true);
    return face;
}

ui::Image& Bubble(Parent parent, std::string_view name, const Place& place)
{
    auto& bubble = detail::AddSliced(Group(parent, name, place), engine::LoadSprite("UI/Kit/Bubble"), 32);
    auto& tail = Icon(bubble, "Tail", Bottom(0, -18, 40, 24), "UI/Kit/BubbleTail").GetRect().SetIgnoresLayout(true);
    auto* sign = bubble.Self().GetInParent<ui::FloatingSign>();
    if (!sign)
        return bubble;
    sign->AddTail(tail);
    // Bubbles on one canvas share a single link, while each adds its own tail.
    if (!sign->Self().Find("Link")) {
        auto& link = Block(sign->Self(), "Link", Bottom(0, 0, 0, 0), engine::WHITE).GetRect();
        sign->SetLink(link.SetIgnoresLayout(true));
    }
    return bubble;
}

ui::Text& WorldLabel(Parent parent, std::string_view name, engine::Vec3 localPosition, float height,
                     std::string_view text, engine::Color color)
{
    auto& label = parent.object.AddChild(name, localPosition).Add<ui::WorldText>(text);
    // The limit of 1 has to come after `Restyle`, which would set its own and let the text shrink.
    return Restyle(label, OUTLINED.Sized(height).Colored(color)).SetShrinkLimit(1);
}

} // namespace kit
