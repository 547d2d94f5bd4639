/*
 * Edits a text while it has focus. Each update adds the typed characters, takes one off for
 * Backspace and hands the result to SetText, which refreshes the label and tells listeners if it
 * differs. Enter or a new touch elsewhere then ends the focus.
 */
#include "engine/ui/TextInput.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/Touching.h"

namespace engine::ui {
namespace {

constexpr std::string_view CARET = "|";

void RemoveLastCharacter(std::string& utf8)
{
    // Continuation bytes go first and their lead byte after, so C3 A9 is removed as one character.
    while (!utf8.empty() && (utf8.back() & 0xC0) == 0x80)
        utf8.pop_back();
    if (!utf8.empty())
        utf8.pop_back();
}

} // namespace

TextInput::TextInput(Text& label) : label(label)
{
    label.SetRichText(false).SetWrap(false);
}

void TextInput::SetText(std::string_view value)
{
    if (text == value)
        return;
    text = value;
    Show();
    onValueChanged(text);
}

void TextInput::OnUpdate()
{
    if (!focused)
        return;
    const Input& input = GetInput();
    std::string edited = text + input.TypedText();
    if (input.WasKeyPressed(Key::Backspace))
        RemoveLastCharacter(edited);
    // Stored before the focus can end, so onEndEdit receives this update's typing too.
    SetText(edited);

    const bool touchedElsewhere = std::ranges::any_of(input.AllTouches(), [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began && ControlAt(touch.position) != this;
    });
    if (touchedElsewhere || input.WasKeyPressed(Key::Enter))
        SetFocused(false);
}

void TextInput::SetFocused(bool value)
{
    if (std::exchange(focused, value) == value)
        return;
    Show();
    if (!focused)
        onEndEdit(text);
}

void TextInput::Show()
{
    if (label)
        label->SetText(focused ? text + std::string(CARET) : text);
}

} // namespace engine::ui
