#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine::ui {
class ScrollView;
}

/// A window that starts hidden, comes and goes with a short animation, and closes by its close button. `DialogManager`
/// hands it out. A dialog that overrides a hook or an operation ends up calling one of these.
class BaseDialog : public engine::Component {
public:
    // Set by the template. A dialog may do without a close button or a title.
    engine::Ref<engine::ui::Button> closeButton;
    /// Everything that is seen: a child of the dialog's object, switched off while it is hidden.
    engine::Ref<engine::Object> canvas;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::ui::Text> title;
    /// The panel that grows and shrinks.
    engine::Ref<engine::ui::Rect> bgImageRect;

    /// Runs whenever the boosts change, also while hidden.
    virtual void Refresh() {}

    // These do nothing while it is showing.
    virtual void Show();
    /// `callback` runs when the panel has grown, unless it is dismissed before.
    virtual void ShowWithScale(engine::Action callback = {});

    // These do nothing unless it is showing.
    /// From this call on the manager hands out a fresh dialog.
    virtual void DismissWithDestroy();
    virtual void Dismiss();
    virtual void DismissWithScale();

    BaseDialog& SetTitle(std::string_view newTitle);
    /// True from the start of a show to the start of a dismissal.
    bool IsShowing() const { return isShowing; }
    /// Whether it is on its way to being destroyed.
    bool IsReleased() const { return isReleased; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// Adds a listener that clicks, and then runs `action`.
    void OnTap(engine::ui::Button& button, engine::Action action);
    /// For a dialog that closes when the avatar leaves a zone: stays a moment, so that stepping back in keeps it open.
    /// `afterwards` runs when it is gone.
    void DismissAfterLingering(engine::Action afterwards = {});
    /// Vanishes without an animation, for good.
    void Release();

    // For a dialog that takes over the screen. Call each pair behind the `isShowing` guards, so that they match.
    static void LowerTouchGate();
    static void RaiseTouchGate();
    /// For a dialog that leaves steering free: a finger that drags its list must not walk the avatar too.
    void HoldTouchGateWhileDragged(engine::ui::ScrollView& list);
    void HideOtherDialogs();
    void RestoreOtherDialogs();

    bool isShowing = false;
    engine::Tween show;
    engine::Tween dismiss;

private:
    bool BeginShow(float panelScale);
    bool BeginDismiss();

    bool isReleased = false;
};
