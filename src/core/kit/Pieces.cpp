/*
 * Builds visible interface pieces as children of a given parent. Most functions place a rect with
 * `Group`, put an image or text on it and return that component for further changes. Larger pieces
 * are composed of smaller ones, so the order of calls inside them is also the order of layers.
 * Proportions derived from a piece's height are worked out once, while it is built, and do not
 * follow a later resize.
 */
#include "core/kit/Pieces.h"

#include "core/Tags.h"
#include "core/kit/Groups.h"
#include "core/localization/LocalizedText.h"
#include "engine/render/ModelInstance.h"
#include "services/ads/ADIconPresenter.h"

namespace kit {
namespace {

/// The kit's sprites have two pixels to a canvas unit.
constexpr float SPRITE_DENSITY = 2;
// Borders are in canvas units; `AddSliced` turns them into sprite pixels, so 32 here means 64
// pixels.
constexpr float PANEL_BORDER = 32;
constexpr float CAPSULE_BORDER = 47;
constexpr float CARD_BORDER = 72;
constexpr float CARD_SHADOW = 24;
/// Of a stand's height; the rest is for the shadow.
constexpr float MODEL_SHARE = 0.9f;

// Adds a full turn about the object's own axis per loop. The linear ease keeps the speed even, so
// the join between loops does not show.
engine::Tween TurnEndlessly(engine::Object& object, engine::Vec3 axis, engine::Seconds turnTime)
{
    return engine::LocalRotateTo(object, axis * 360.0f, turnTime, engine::Turn::LocalAxisAdd)
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::ENDLESS);
}

} // namespace

// The border goes in as pixels and the scale brings it back: 47 units become 94 pixels, drawn at
// half size as 47 units again.
ui::Image& detail::AddSliced(Parent object, engine::SpritePtr sprite, ui::Insets border)
{
    auto& image = object.object.Add<ui::Image>(std::move(sprite));
    image.SetSliced({border.left * SPRITE_DENSITY, border.top * SPRITE_DENSITY, border.right * SPRITE_DENSITY,
                     border.bottom * SPRITE_DENSITY},
                    1 / SPRITE_DENSITY);
    return image;
}

// A key is never shown as text: the label starts empty and `LocalizedText` fills it in.
ui::Text& Label(Parent parent, std::string_view name, const Place& place, const Words& words, const TextStyle& style)
{
    engine::Object& object = Group(parent, name, place).Self();
    auto& label = Restyle(object.Add<ui::Text>(words.isKey ? "" : words.text), style);
    if (words.isKey) {
        auto& localized = object.Add<LocalizedText>();
        localized.key = words.text;
        // Outside a template it has already been enabled, without its key.
        localized.SetEnabled(false);
        // Switching it off and on makes it run its enabling again, this time with the key set.
        localized.SetEnabled(true);
    }
    return label;
}

// The height of one line is only a start; the fitter then sets it from the wrapped text.
ui::Text& Paragraph(Parent parent, std::string_view name, const Words& words, const TextStyle& style)
{
    auto& label = Label(parent, name, Tall(style.size), words, style);
    label.Self().Add<ui::TextFitter>(ui::Direction::Vertical);
    return label;
}

// The advertisement presenter is chosen by the exact icon name at build time, so swapping the
// sprite later neither adds nor removes it.
ui::Image& Icon(Parent parent, std::string_view name, const Place& place, std::string_view icon)
{
    auto& image = Group(parent, name, place).Self().Add<ui::Image>(IconSprite(icon));
    image.SetKeepAspect(true);
    image.SetHiddenWhenEmpty(true);
    if (icon == VIDEO_ICON)
        image.Self().Add<ADIconPresenter>(ADIconPresenter::ADIconType::White);
    else if (icon == ORANGE_VIDEO_ICON)
        image.Self().Add<ADIconPresenter>(ADIconPresenter::ADIconType::Orange);
    return image;
}

ui::Image& Block(Parent parent, std::string_view name, const Place& place, engine::Color color)
{
    auto& image = Group(parent, name, place).Self().Add<ui::Image>();
    image.SetTint(color);
    return image;
}

ui::Image& Capsule(Parent parent, std::string_view name, const Place& place, engine::Color color)
{
    auto& image = detail::AddSliced(Group(parent, name, place), engine::LoadSprite("UI/Kit/Capsule"), CAPSULE_BORDER);
    image.SetTint(color);
    return image;
}

ui::Image& Ring(Parent parent, std::string_view name, const Place& place, engine::Color color)
{
    auto& image = Icon(parent, name, place, "UI/Kit/Ring");
    image.SetTint(color);
    image.SetFill(ui::Fill::Radial);
    return image;
}

// The surfaces share one border, so another surface's sprite can be swapped in without slicing
// again.
ui::Image& Panel(Parent parent, std::string_view name, const Place& place, Surface surface)
{
    return detail::AddSliced(Group(parent, name, place), SpriteOf(surface), PANEL_BORDER);
}

ui::Image& Card(Parent parent, std::string_view name, const Place& place)
{
    auto& image = detail::AddSliced(Group(parent, name, place), engine::LoadSprite("UI/Kit/Card"), CARD_BORDER);
    image.SetOverhang(CARD_SHADOW);
    image.SetBlocksTouches(true);
    return image;
}

ui::Image& Backdrop(Parent parent, engine::Color color)
{
    // The negative margin makes the block reach 2 units past each edge of the parent: 1000 wide
    // becomes 1004.
    auto& image = Block(parent, "Backdrop", Fill(-2), color);
    image.SetBlocksTouches(true);
    return image;
}

ui::Text& Ribbon(Parent parent, std::string_view name, const Place& place, const Words& words)
{
    constexpr TextStyle STYLE{42, engine::WHITE, engine::Color::Hex(0x14707F)};
    auto& banner = detail::AddSliced(Group(parent, name, place), engine::LoadSprite("UI/Kit/Ribbon"), {72, 47});
    // The larger lower margin lifts the title by (24 - 6) / 2 = 9 units, clear of the sprite's
    // lower part. A ribbon 96 high leaves it 66.
    return Label(banner, "Title", Fill({56, 6, 56, 24}), words, STYLE);
}

ui::Image& LightBurst(Parent parent, const Place& place, engine::Color color)
{
    auto& rays = Icon(parent, "LightBurst", place, "LightBurst");
    rays.SetTint(color);
    // The image's own object turns, so anything put under it would turn too.
    TurnEndlessly(rays.Self(), -engine::FORWARD, 14s);
    return rays;
}

// The row stretches its children, so the icon needs a width only: at size 28 it is 40.6 wide, with
// a gap of 7. The label hugs its text, which lets the row align icon and text as one.
IconText Amount(Parent parent, std::string_view name, const Place& place, std::string_view icon, const Words& words,
                const TextStyle& style)
{
    constexpr float ICON_SHARE = 1.45f;
    auto& row = Row(parent, name, place, style.size / 4).SetAlignment(style.alignment).SetStretchesChildren(true);
    auto& image = Icon(row, "Icon", Sized(style.size * ICON_SHARE, 0), icon);
    auto& label = Label(row, "Label", Flexible(), words, style).SetHugsContent(true);
    return {row.GetRect(), image, label};
}

IconText Pill(Parent parent, std::string_view name, const Place& place, std::string_view icon, const Words& words)
{
    auto& capsule = Capsule(parent, name, place, Palette::INK.WithAlpha(0.72f));
    const float height = capsule.GetRect().Height();
    // For a height of 80 the icon is 104 square and starts 16 left of the capsule, so it ends at
    // 88, just where the label's margin of 1.1 * 80 begins. Without an icon both margins are 24
    // and the text is centred.
    auto& image = Icon(capsule, "Icon", Left(-0.2f * height, 0, 1.3f * height, 1.3f * height), icon);
    auto& label = Label(capsule, "Label", Fill({(icon.empty() ? 0.3f : 1.1f) * height, 0, 0.3f * height, 0}), words,
                        OUTLINED.Sized(0.6f * height));
    return {capsule.GetRect(), image, label.SetWrap(false)};
}

// The white capsule shows as a rim 3 wide around the coloured face. The label is added after the
// face, to lie over it, and is outlined in a darker shade of the same colour.
ui::Text& Badge(Parent parent, std::string_view name, const Place& place, const Words& words, engine::Color color)
{
    auto& rim = Capsule(parent, name, place, engine::WHITE);
    const float height = rim.GetRect().Height();
    Capsule(rim, "Face", Fill(3), color);
    const TextStyle style{0.58f * height, engine::WHITE, color * engine::Color{0.55f, 0.55f, 0.55f}};
    return Label(rim, "Label", Fill({0.2f * height, 0}), words, style).SetWrap(false);
}

ui::Image& RedDot(Parent parent, std::string_view name)
{
    // Negative gaps push the dot 8 units out past both edges. It ignores layout, so a row or
    // column leaves it in the corner.
    auto& dot = Icon(parent, name, TopRight(-8, -8, 36, 36), "RedDot");
    dot.GetRect().SetIgnoresLayout(true);
    return dot;
}

// The fill area starts one cap's width late, and the fill reaches back over that width. For a 200
// by 40 bar the rim is 4 and the cap 32, so the area is 160 wide and a value of 0.5 gives a fill
// of 32 + 80 = 112.
ui::Slider& ProgressBar(Parent parent, std::string_view name, const Place& place, engine::Color color)
{
    auto& track = Capsule(parent, name, place, Palette::INK.WithAlpha(0.8f));
    const float height = track.GetRect().Height();
    const float rim = std::clamp(height / 8, 2.0f, 4.0f);
    // The fill always has its round left end, so that a small value is not squeezed.
    const float end = std::max(height - 2 * rim, 0.0f);
    auto& area = Group(track, "FillArea", Fill({rim + end, rim, rim, rim}));
    auto& fill = detail::AddSliced(Group(area, "Fill", Fill({-end, 0, 0, 0})), engine::LoadSprite("UI/Kit/BarFill"),
                                   CAPSULE_BORDER);
    fill.SetTint(color);

    auto& slider = track.Self().Add<ui::Slider>();
    slider.SetFillRect(fill.GetRect());
    slider.SetInteractable(false);
    slider.SetBlocksTouches(false);
    return slider;
}

// Nests Foot, Tilt and Turntable, so that the model turns about an axis that is already leaning.
// `FitStandTo` finds the tilt by its name and the stand two levels above it; keep both when
// changing this.
engine::Object& ModelStand(Parent parent, std::string_view name, const Place& place, float modelHeight,
                           engine::Seconds turnTime)
{
    constexpr float TILT = -14;
    constexpr float THREE_QUARTER_VIEW = 210;
    auto& stand = Group(parent, name, place);
    const float height = stand.Height();
    auto& foot = Group(stand, "Foot", Bottom(0, 0.1f * height, 0, 0));
    // `Icon` keeps the aspect, which has to be undone here to squash the shadow flat.
    Icon(foot, "Shadow", Sized(0.9f * height, 0.24f * height), "UI/Kit/Shadow").SetKeepAspect(false);

    // A place 300 high and a `modelHeight` of 2 give 0.9 * 300 / 2 = 135 canvas units to a model
    // unit.
    auto& tilt = foot.Self()
                     .AddChild("Tilt")
                     .SetLocalEulerAngles({TILT, 0, 0})
                     .SetLocalScale(MODEL_SHARE * height / modelHeight);
    // Half a turn brings +z round to the player, and 30 degrees more show the model from the side
    // a little.
    auto& turntable = tilt.AddChild("Turntable").SetLocalEulerAngles({0, THREE_QUARTER_VIEW, 0});
    if (turnTime > 0s)
        TurnEndlessly(turntable, engine::UP, turnTime);
    return turntable;
}

// Leaves the stand as it is when there is no model, its bounds are empty, it has no height or it
// is not on a stand.
void FitStandTo(engine::Object& model)
{
    const auto* instance = model.GetInChildren<engine::ModelInstance>();
    if (!instance || instance->GetModel().bounds.IsEmpty())
        return;
    // Local scales only: the dialog around the stand may be scaled to nothing.
    const engine::Bounds& bounds = instance->GetModel().bounds;
    // The furthest the model extends from its origin on each axis, since it turns about that point
    // and not about the middle of its bounds.
    engine::Vec3 reach = glm::max(-bounds.min, bounds.max);
    engine::Object* tilt = &instance->Self();
    for (; tilt && tilt->Name() != "Tilt"; tilt = tilt->Parent())
        reach *= tilt->LocalScale();
    if (!tilt || reach.y <= 0)
        return;

    // The stand's size can be out of date until the layout has run.
    ui::UpdateLayout();
    const Vec2 room = ui::RectOf(*tilt->Ancestor(2)).Size();
    // The tighter direction decides. In a room of 300 by 300, a reach of 1 sideways and 2 up
    // allows 150 and 135, so 135 is used. It replaces the old scale, so repeated calls do not add
    // up.
    tilt->SetLocalScale(std::min(room.x / (2 * std::max(reach.x, reach.z)), MODEL_SHARE * room.y / reach.y));
}

ui::Rect& PointingHand(Parent parent, std::string_view name)
{
    constexpr Vec2 FINGERTIP{0.41f, 0.95f};
    auto& tip = Group(parent, name, Sized(0, 0)).SetIgnoresLayout(true);
    tip.Self().SetTag(Tags::PointingHand);
    // With the pivot on the fingertip, the hand's tilt turns about that point. Only the picture is
    // animated, so the returned rect can be moved freely while the hand taps.
    auto& hand = Icon(tip, "Picture", Sized(130, 130), "Hand").GetRect().SetPivot(FINGERTIP);
    hand.Self().SetLocalEulerAngles({0, 0, 25});
    ui::AnchoredMoveTo(hand, {12, -26}, 0.45s)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(engine::ENDLESS, engine::LoopType::Yoyo);
    return tip;
}

} // namespace kit
