#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

/// The consent panel of the splash. Declining takes three steps of explanation; agreeing takes one tap.
class GDPRDialog : public engine::Component {
public:
    static constexpr std::string_view ADDRESS = "GDPRDialog";

    engine::Ref<engine::ui::Rect> panelRectTransform;
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Button> agreeButton;
    engine::Ref<engine::ui::Button> declineButton;
    std::vector<engine::Ref<engine::Object>> UISteps;
    engine::Action dismissAction;

    void Show();
    void ShowDelay(engine::Seconds seconds);
    void StartShow() { showing = true; }
    /// Ignores a step that does not exist.
    void UpdateStep(int nextStep);
    void Dismiss();

private:
    void OnCreate() override;
    void OnUpdate() override;

    int LastStep() const { return static_cast<int>(UISteps.size()) - 1; }
    void OnAgree();
    void OnDecline();
    void Answer(bool consent);

    int step = 0;
    /// Whether the panel is sliding in.
    bool showing = false;
};
