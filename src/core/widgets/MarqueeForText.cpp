#include "core/widgets/MarqueeForText.h"

namespace {

constexpr auto GAP = "    ";

std::string Doubled(const std::string& text)
{
    return text + GAP + text;
}

} // namespace

void MarqueeForText::OnStart()
{
    isStarted = true;
    if (autoStart)
        StartMarquee();
}

void MarqueeForText::StartMarquee()
{
    const float width = text->GetRect().Width();
    if (width <= 0 || !isStarted) {
        autoStart = true;
        return;
    }
    sequence.Kill();
    text->Self().SetLocalPosition(engine::ZERO);
    // Starting again on the same text must not double it once more.
    if (text->GetText() != Doubled(original))
        original = text->GetText();
    if (text->SetText(original).PreferredWidth() < width)
        return;

    // With the second copy where the first began, the jump back cannot be seen.
    const float distance = text->SetText(original + GAP).PreferredWidth();
    text->SetText(Doubled(original));
    auto scroll = engine::LocalMoveTo(text->Self(), engine::Axis::X, -distance, engine::Seconds(distance / speed));
    sequence = engine::Sequence(*this)
                   .AppendInterval(delay)
                   .Append(scroll.SetEase(engine::Ease::Linear))
                   .AppendInterval(delay)
                   .SetLoops(engine::ENDLESS);
}
