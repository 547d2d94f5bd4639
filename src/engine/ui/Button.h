#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Control.h"

namespace engine::ui {

class Image;

/// Squashes while it is pressed and dims while it is not interactable. Both are only drawn: its object's scale and its
/// images' tints are left to the game.
class Button : public Control {
public:
    /// How long the look takes to follow the state.
    static constexpr Seconds TRANSITION_TIME = 0.1s;

    Event<> onClick;
    /// True when a finger presses it, false when that finger lifts, wherever it is: before `onClick`.
    Event<bool> onPressedChanged;

    /// The image on its own object. Throws when there is none.
    Image& GetImage() const;
    /// Off, for a button that is a whole backdrop, it neither squashes nor dims.
    void SetSquashes(bool value) { squashes = value; }

protected:
    void OnPointerDown(Pointer& /*pointer*/) override;
    void OnPointerUp(Pointer& /*pointer*/) override;
    void OnPointerExit(Pointer& /*pointer*/) override { ShowPressed(false); }
    void OnPointerClick(Pointer& /*pointer*/) override { onClick(); }
    void OnDisable() override;

    void ShowPressed(bool pressed);

private:
    void Prepare(Painter& painter) override;

    bool squashes = true;
    float squash = 0;
    Tween transition;
};

} // namespace engine::ui
