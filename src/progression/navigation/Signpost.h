#pragma once

#include "engine/ui/Ui.h"

/// A pin on the HUD. It sits at the screen's edge and points toward its target, or bobs above a target that is in view.
class Signpost {
public:
    Signpost() = default;
    /// Makes its objects below `layer`, which covers the screen.
    Signpost(engine::Object& layer, std::string_view name, float lastTimeOutOfScreen);

    void SetIcon(engine::SpritePtr sprite) { SignpostIcon->SetSprite(std::move(sprite)); }
    void Alpha(float value);
    /// Forgets the target and vanishes.
    void Clear();

    // One of these every frame. They give false without a target. A signpost that can be seen keeps clear of the
    // boxes in `taken`, in its layer's units, and adds its own.
    bool Show(std::vector<engine::ui::Box>& taken);
    /// Fades out once the target is in view.
    bool ShowWhileOutOfScreen(std::vector<engine::ui::Box>& taken);

    std::optional<engine::Vec3> Position;

private:
    void Place(std::vector<engine::ui::Box>& taken);
    void SetBobbing(bool bobbing, float distance = 0);

    engine::Ref<engine::ui::Rect> SignpostRect;
    engine::Ref<engine::ui::Image> signpostBgImage;
    engine::Ref<engine::ui::Image> SignpostIcon;
    /// What it keeps the park's bubbles out of: the pin, and the height it bobs to.
    engine::Ref<engine::ui::Rect> room;
    /// Game time.
    float LastTimeOutOfScreen = 0;
    engine::Tween anim;
};
