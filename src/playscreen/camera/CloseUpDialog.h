#pragma once

#include "core/Layers.h"
#include "core/dialogs/BaseDialog.h"

/// A dialog about something in the park, which the camera closes in on first. There is one close-up at a time.
class CloseUpDialog : public BaseDialog {
public:
    static constexpr engine::LayerMask PEOPLE = engine::MaskOf(Layers::Player) | engine::MaskOf(Layers::NPC);

    /// Holds the avatar and closes in on a place. `open` must then show one of these. False, with nothing done,
    /// during another close-up.
    static bool CloseInOn(engine::Vec3 position, engine::Action open, engine::LayerMask hidden = PEOPLE);

    void Show() override;
    /// Ends the close-up.
    void Dismiss() override;
};
