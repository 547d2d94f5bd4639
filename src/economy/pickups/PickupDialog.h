#pragma once

#include "core/dialogs/BaseDialog.h"

/// A dialog about something on the ground, which the camera closes in on first. There is one close-up at a time.
class PickupDialog : public BaseDialog {
public:
    /// Holds the avatar and closes in on a place. `open` must then show one of these. Ignored during another close-up.
    static void CloseInOn(engine::Vec3 position, engine::Action open);

    void Show() override;
    /// Ends the close-up.
    void Dismiss() override;
};

/// For a template: makes `object` a zone that only the avatar can set off.
void MakePickupZone(engine::Object& object, float radius = 1.2f);
/// For a template: glitter that catches the eye.
engine::Object& AddPickupGlitter(engine::Object& parent);
/// Whether the avatar is itself, and not in costume.
bool IsAvatarOutOfCostume();
