#include "engine/ui/RichText.h"

#include <charconv>

namespace engine::ui {
namespace {

constexpr std::string_view OPENING = "<color=#";
constexpr std::string_view CLOSING = "</color>";

/// Takes an opening tag off the front of `text`, if one stands there.
std::optional<Color> TakeOpeningTag(std::string_view& text)
{
    if (!text.starts_with(OPENING))
        return std::nullopt;
    const std::string_view rest = text.substr(OPENING.size());
    std::uint32_t value = 0;
    const auto digits = std::from_chars(rest.data(), rest.data() + rest.size(), value, 16).ptr - rest.data();
    if ((digits != 6 && digits != 8) || !rest.substr(digits).starts_with('>'))
        return std::nullopt;
    text = rest.substr(digits + 1);
    return digits == 6 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

} // namespace

std::vector<TextSpan> ParseRichText(std::string_view text)
{
    std::vector<TextSpan> spans(1);
    std::vector<std::optional<Color>> outerColors;
    while (!text.empty()) {
        if (const auto color = TakeOpeningTag(text)) {
            outerColors.push_back(spans.back().color);
            spans.push_back({"", color});
        } else if (!outerColors.empty() && text.starts_with(CLOSING)) {
            text.remove_prefix(CLOSING.size());
            spans.push_back({"", outerColors.back()});
            outerColors.pop_back();
        } else {
            spans.back().text += text.front();
            text.remove_prefix(1);
        }
    }
    return spans;
}

} // namespace engine::ui
