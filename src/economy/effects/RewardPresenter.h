#pragma once

#include "engine/ui/Ui.h"

/// Brings a reward's picture, light, tip and button in one after another. Each has a `CanvasGroup`.
class RewardPresenter : public engine::Component {
public:
    /// Optional, like `tip`.
    engine::Ref<engine::Object> icon;
    engine::Ref<engine::Object> light;
    engine::Ref<engine::Object> tip;
    engine::Ref<engine::Object> adButton;

    /// Adds one to `parent`, with a light at that height and no other piece yet.
    static RewardPresenter& Build(engine::Object& parent, std::string_view name, float lightY);

    void ResetObjs();
    engine::Tween& AttachAnim(engine::Tween& seq);
    void PlayLightRotationAnim();

private:
    void OnCreate() override { ResetObjs(); }

    engine::Tween tween;
};

/// Hides `piece` now, and appends its scaling and fading in.
void AppendPopIn(engine::Tween& sequence, engine::Object& piece);
