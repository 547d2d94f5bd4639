#pragma once

#include "engine/ui/Ui.h"

namespace PlayRoom::Dialog {

/// A cursor that slides over zones of multipliers while the bar is active.
class SlidingRewardBarPresenter : public engine::Component {
public:
    enum class RewardType { X2, X3, X4, Max };

    static constexpr std::string_view ADDRESS = "Prefabs/SlidingRewardBar";
    static constexpr float HALF_BAR_LENGTH = 292;
    static constexpr engine::Seconds SLIDE_PERIOD = 2.6s;

    engine::Ref<engine::ui::Text> centerText;
    engine::Ref<engine::Object> cursorTransform;
    engine::Observable<RewardType> CurrentRewardType;

    static RewardType ZoneAt(float x);
    static int MultiplierOf(RewardType zone) { return static_cast<int>(zone) + 2; }

    const std::string& CenterText() const { return centerText->GetText(); }
    void SetCenterText(std::string_view text) { centerText->SetText(text); }
    void PauseAnimation() { seq.Pause(); }
    void PlayAnimation() { seq.Play(); }
    void StopAnimation();
    void ResetAnimation();
    /// Holds the cursor while a finger rests on `button`, so that a tap takes the zone that was seen as it began.
    void HoldWhilePressed(engine::ui::Button& button);

private:
    void OnEnable() override { ResetAnimation(); }
    void OnDisable() override { StopAnimation(); }
    void OnLateUpdate() override { CurrentRewardType.SetValue(ZoneAt(cursorTransform->LocalPosition().x)); }

    engine::Tween seq;
};

} // namespace PlayRoom::Dialog
