#pragma once

#include "engine/ui/Text.h"

/// A board with a title that floats over a building. It starts hidden, and pops in and out.
class BaseBillBoard : public engine::Component {
public:
    /// What is switched and scaled. Unless it is set, the board's own object.
    engine::Ref<engine::Object> canvas;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::ui::Text> title;

    virtual void Show();
    virtual void Dismiss();
    bool IsShowing() const { return isShowing; }

    BaseBillBoard& SetTitle(std::string_view text);
    BaseBillBoard& SetTitleWithKey(std::string_view key);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool isShowing = false;
    engine::Tween transition;
};
