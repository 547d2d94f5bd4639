#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"

/// A short game with a close-up camera of its own, a progress bar and a hint. It is started with the touch gate down,
/// and raises it and destroys itself when it ends.
class MiniGamePresenter : public engine::Component {
public:
    /// For a template: the camera and the screen. Gives the hint, to be filled.
    engine::ui::Rect& BuildStage(std::string_view hintKey, std::string_view icon);

    virtual void OnCloseButtonClicked() = 0;
    /// Only the first call counts.
    void Close();

protected:
    static constexpr engine::Seconds cameraDuration = 1s;

    void OnStart() override;
    /// The camera has arrived, and the hint is showing.
    virtual void OnReady() = 0;
    virtual void OnClosed() {}

    engine::Ref<engine::Camera> miniGameCamera;
    /// Covers the screen.
    engine::Ref<engine::ui::Button> bgButton;
    engine::Ref<engine::ui::Slider> progressFg;
    engine::Ref<engine::Object> tip;
    bool closed = false;
};
