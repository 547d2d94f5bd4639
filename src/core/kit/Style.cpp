/*
 * Loads the kit's sprites by tone, surface or icon name, and applies text styles to labels. Sprite
 * addresses are built from the enumerators' names, so renaming one needs a matching sprite.
 */
#include "core/kit/Style.h"

namespace kit {
namespace {

constexpr float SMALLEST_SHARE = 0.45f;
constexpr float OUTLINE_SHARE = 0.11f;

} // namespace

engine::SpritePtr SpriteOf(Tone tone)
{
    return engine::LoadSprite("UI/Kit/Button" + engine::NameOf(tone));
}

engine::SpritePtr SpriteOf(Surface surface)
{
    return engine::LoadSprite("UI/Kit/Panel" + engine::NameOf(surface));
}

engine::SpritePtr IconSprite(std::string_view icon)
{
    if (icon.empty())
        return nullptr;
    return engine::LoadSprite(icon.find('/') == std::string_view::npos ? fmt::format("UI/Icons/{}", icon) : icon);
}

ui::Text& Restyle(ui::Text& label, const TextStyle& style)
{
    label.SetTint(style.color);
    // The outline grows with the text: at size 32 it is 3.52 wide, and 0 when its colour is clear.
    return label.SetFontSize(style.size)
        .SetAlignment(style.alignment)
        .SetShrinkLimit(SMALLEST_SHARE)
        .SetOutline(style.outline, style.outline.a > 0 ? style.size * OUTLINE_SHARE : 0);
}

Words Key(std::string_view key)
{
    Words words(key);
    words.isKey = true;
    return words;
}

} // namespace kit
