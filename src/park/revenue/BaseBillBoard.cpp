/*
 * Pops a board in and out by fading and scaling it together. The showing flag changes as a
 * transition begins, so it tells what was last asked for, not what can be seen.
 */
#include "park/revenue/BaseBillBoard.h"

#include "core/localization/I18N.h"

namespace {

constexpr auto SHOW_TIME = 0.2s;
constexpr auto DISMISS_TIME = 0.1s;

} // namespace

void BaseBillBoard::OnCreate()
{
    if (!canvas)
        canvas = Self();
}

void BaseBillBoard::OnStart()
{
    // A board that was switched off until now starts late, perhaps after it was asked to show.
    canvas->SetActive(isShowing);
}

void BaseBillBoard::Show()
{
    isShowing = true;
    // A dismissal still under way would otherwise finish and switch off the board that is being
    // shown.
    transition.Kill();
    // Starting from nothing replays the pop even if the board was already up.
    canvasGroup->SetAlpha(0);
    canvas->SetLocalScale(0).SetActive(true);
    transition = engine::Sequence(*this)
                     .Append(engine::FadeTo(*canvasGroup, 1, SHOW_TIME).SetEase(engine::Ease::OutBack))
                     .Join(engine::ScaleTo(*canvas, 1, SHOW_TIME).SetEase(engine::Ease::OutBack));
}

void BaseBillBoard::Dismiss()
{
    isShowing = false;
    transition.Kill();
    // The object stays on until the end, or the shrinking would not be seen.
    transition = engine::Sequence(*this)
                     .Append(engine::FadeTo(*canvasGroup, 0, DISMISS_TIME))
                     .Join(engine::ScaleTo(*canvas, 0, DISMISS_TIME))
                     .OnComplete([this] { canvas->SetActive(false); });
}

BaseBillBoard& BaseBillBoard::SetTitle(std::string_view text)
{
    title->SetText(text);
    return *this;
}

BaseBillBoard& BaseBillBoard::SetTitleWithKey(std::string_view key)
{
    return SetTitle(I18N::Text(key));
}
