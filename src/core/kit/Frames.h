#pragma once

#include "core/kit/Style.h"

// The windows that dialogs are built in. `root` is the template's root; outside any canvas it gets an overlay of its
// own.
namespace kit {

struct Frame {
    /// Everything that is seen.
    engine::Object& canvas;
    ui::CanvasGroup& canvasGroup;
    /// The panel. All the rest follows when it is scaled, or its height is set.
    ui::Rect& bgImageRect;
    /// Its parent is the ribbon, if there is one.
    ui::Text& title;
    /// Its parent holds nothing else.
    ui::Button& closeButton;
    /// The room for the dialog's own pieces.
    ui::Rect& body;

    /// Sets the five references of a `BaseDialog`, and gives the body.
    template <class Dialog>
    ui::Rect& AttachTo(Dialog& dialog) const
    {
        dialog.canvas = canvas;
        dialog.canvasGroup = canvasGroup;
        dialog.bgImageRect = bgImageRect;
        dialog.title = title;
        dialog.closeButton = closeButton;
        return body;
    }
};

/// Between a card's or sheet's edges and its body.
inline const ui::Insets CARD_MARGINS{32, 72, 32, 36};

/// A card in the middle of a dimmed screen, which takes every touch. At most 690 by 1150.
Frame CardFrame(engine::Object& root, const Words& title, Vec2 size);
/// A card 720 wide at the bottom of the screen. The world and the HUD stay in sight, and a drag beside the card still
/// steers the keeper, but a tap beside it reaches nothing, and a drag that begins on the card stays with the card.
Frame SheetFrame(engine::Object& root, const Words& title, float height);
/// A page that hides everything. Its body is 702 wide and at least 1170 high.
Frame PageFrame(engine::Object& root, const Words& title, engine::Color color = Palette::CARD);
/// No card: a body of 750 by 1334 on a backdrop, for celebrations. Its title is a banner near the top, and its close
/// button starts inactive. With a clear backdrop it stops no touches, for toasts and hints.
Frame BareFrame(engine::Object& root, const Words& title = {}, engine::Color backdrop = Palette::DIMMING);

/// Makes `root` fill its canvas on the interface's layer, without a frame: for the HUD and the splash.
ui::Rect& Screen(engine::Object& root, int sortingOrder = 0);

} // namespace kit
