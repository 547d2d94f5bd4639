#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {

class Text;

/// One line that is typed into, from a tap on it until Enter or a touch elsewhere.
class TextInput : public Control {
public:
    explicit TextInput(Text& label);

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);
    bool IsFocused() const { return focused; }

private:
    void OnPointerClick(Pointer& /*pointer*/) override { SetFocused(true); }
    void OnUpdate() override;
    void OnDisable() override { SetFocused(false); }
    void SetFocused(bool value);
    void Show();

    Ref<Text> label;
    std::string text;
    bool focused = false;
};

} // namespace engine::ui
