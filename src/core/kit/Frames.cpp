/*
 * Builds the windows that dialogs fill: card, sheet, page and bare stage. Each starts with
 * AddCanvas, which puts a canvas group under the root, then lays out a panel with a body and a
 * title, and ends in Finish, which adds the close button and gathers the references. Card and
 * sheet share AddCard and differ in backdrop and position. Screen decides whether the root needs a
 * canvas of its own.
 */
#include "core/kit/Frames.h"

#include "core/Layers.h"
#include "core/kit/Controls.h"

namespace kit {
namespace {

/// Above the splash.
constexpr int LONE_DIALOG_ORDER = 200;
constexpr float RIBBON_HEIGHT = 96;
constexpr float WIDEST_RIBBON = 520;
constexpr float CLOSE_SIZE = 84;
constexpr float SHEET_WIDTH = 720;
constexpr float PAGE_HEADER = 140;

engine::Object& AddCanvas(engine::Object& root, engine::Color backdrop)
{
    auto& canvas = Group(Screen(root, LONE_DIALOG_ORDER), "Canvas").Self();
    canvas.Add<ui::CanvasGroup>();
    // A clear colour adds no backdrop at all, so nothing here catches touches. SheetFrame relies
    // on this and adds its own.
    if (backdrop.a > 0)
        Backdrop(canvas, backdrop);
    return canvas;
}

Frame Finish(engine::Object& canvas, ui::Rect& body, ui::Text& title, const Place& close)
{
    // The panel is taken from the body's parent, so the body must be a direct child of it.
    engine::Object& panel = *body.Self().Parent();
    auto& closeButton = CloseButton(Group(panel, "CloseControls", close), Sized(CLOSE_SIZE, CLOSE_SIZE));
    return {canvas, canvas.Require<ui::CanvasGroup>(), ui::RectOf(panel), title, closeButton, body};
}

Frame AddCard(engine::Object& canvas, const Words& title, const Place& place)
{
    auto& card = Card(canvas, "Panel", place);
    auto& body = Group(card, "Body", Fill(CARD_MARGINS));
    // Keeps the width of a close button free on both sides of the centred ribbon: a card 600 wide
    // gets 432, one 690 wide gets the full 520.
    const float ribbonWidth = std::min(card.GetRect().Width() - 2 * CLOSE_SIZE, WIDEST_RIBBON);
    auto& label = Ribbon(card, "Ribbon", Top(0, -38, ribbonWidth, RIBBON_HEIGHT), title);
    // Where it stands out above the card, the ribbon is still the card.
    label.Self().Parent()->Require<ui::Image>().SetBlocksTouches(true);
    return Finish(canvas, body, label, TopRight(-12, -24, CLOSE_SIZE, CLOSE_SIZE));
}

} // namespace

Frame CardFrame(engine::Object& root, const Words& title, Vec2 size)
{
    return AddCard(AddCanvas(root, Palette::DIMMING), title, Sized(size.x, size.y));
}

Frame SheetFrame(engine::Object& root, const Words& title, float height)
{
    auto& canvas = AddCanvas(root, engine::CLEAR);
    // A tap beside the card reaches nothing, neither the HUD nor another dialog; the park sees a finger that goes down
    // there, so a drag beside the card still walks the keeper. One that goes down on the card, its ribbon and close
    // button included, is the card's alone.
    Backdrop(canvas, engine::CLEAR);
    const Frame frame = AddCard(canvas, title, Sized(SHEET_WIDTH, height));
    // Anchor and pivot are both at the bottom, so a sheet whose height is changed later grows
    // upwards and stays 18 above the edge.
    frame.bgImageRect.SetAnchor(ui::Align::BOTTOM).SetPivot(ui::Align::BOTTOM).SetAnchoredY(18);
    frame.bgImageRect.Self().Require<ui::Image>().SetKeepsFingers(true);
    return frame;
}

Frame PageFrame(engine::Object& root, const Words& title, engine::Color color)
{
    auto& canvas = AddCanvas(root, color);
    Block(canvas, "Header", TopBand(-2, 66, -2), Palette::SAND);
    // Stretches with the screen's height but keeps the reference width, while the header band
    // spans the whole canvas. With 750 by 1334 the body gets 750 - 48 = 702 by 1334 - 164 = 1170.
    auto& page = Group(canvas, "Panel", {ui::Align::BOTTOM, ui::Align::TOP, {}, {ui::REFERENCE_SIZE.x, 0}});
    auto& body = Group(page, "Body", Fill({24, PAGE_HEADER, 24, 24}));
    auto& label = Ribbon(page, "Ribbon", Top(0, 26, WIDEST_RIBBON, RIBBON_HEIGHT), title);
    return Finish(canvas, body, label, TopRight(18, 24, CLOSE_SIZE, CLOSE_SIZE));
}

Frame BareFrame(engine::Object& root, const Words& title, engine::Color backdrop)
{
    auto& canvas = AddCanvas(root, backdrop);
    auto& stage = Group(canvas, "Panel", Sized(ui::REFERENCE_SIZE.x, ui::REFERENCE_SIZE.y));
    auto& body = Group(stage, "Body");
    auto& label = Label(stage, "Title", TopBand(170, 110, 50), title, BANNER);
    const Frame frame = Finish(canvas, body, label, TopRight(24, 24, CLOSE_SIZE, CLOSE_SIZE));
    // The button is made all the same, because a Frame holds a reference to it; a dialog that
    // wants it switches it on.
    frame.closeButton.Self().SetActive(false);
    return frame;
}

// A root with its own canvas is returned as it is, and one inside a canvas is stretched to fill
// its parent. Only a root outside any canvas gets a new overlay, so `sortingOrder` has no effect
// in the other two cases.
ui::Rect& Screen(engine::Object& root, int sortingOrder)
{
    root.SetLayer(Layers::UI);
    if (root.Get<ui::Canvas>())
        return ui::RectOf(root);
    if (root.GetInParent<ui::Canvas>())
        return Put(root, Fill());
    auto& canvas = root.Add<ui::Canvas>(ui::CanvasMode::Overlay, sortingOrder);
    canvas.FitToScreen();
    return canvas.GetRect();
}

} // namespace kit
