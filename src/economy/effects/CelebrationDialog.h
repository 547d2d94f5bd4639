#pragma once

#include "core/dialogs/BaseDialog.h"
#include "engine/ui/Image.h"

namespace engine {
class ParticleSystem;
}

/// A dialog that takes the whole screen to present a prize: the backdrop dims, the title pops, confetti flies, and a
/// pedestal may spin up.
class CelebrationDialog : public BaseDialog {
public:
    /// A pedestal's children are in its own space: z is up, and a unit is 30 canvas units.
    static constexpr float PEDESTAL_SCALE = 30;

    engine::Ref<engine::ui::Image> bgImage;
    engine::Ref<engine::ParticleSystem> particle;

    /// For a template: builds the frame on this dialog's object, and gives its body. Without a key, code sets the
    /// title.
    engine::ui::Rect& BuildFrame(std::string_view titleKey);
    /// For a template: an empty object at that height, to be spun up. With `withBase` it has a disc to stand on.
    static engine::Object& BuildPedestal(engine::Object& parent, float y, bool withBase = true);
    /// Stands an upright model, which faces +z, on a pedestal.
    static void StandOn(engine::Object& model, float canvasUnitsPerUnit);

protected:
    /// Hides the other dialogs and holds the avatar.
    void TakeOverScreen();
    void GiveScreenBack();
    /// Shows it, and starts `show` anew. `badge` pops in after the title.
    engine::Tween& BeginPopIn(engine::Object* badge = nullptr);
    void AppendPedestalRise(engine::Object& pedestal);
    /// The close button comes and goes with its parent.
    void SetCloseButtonShown(bool shown);
};
