/*
 * Animates a tick box through one shared tween. Select, FadeOut and Clear each complete the
 * earlier animation before touching the images.
 */
#include "core/widgets/SelectBoxPresenter.h"

namespace {

constexpr auto STEP_TIME = 0.2s;
constexpr float FADED_SCALE = 2;

} // namespace

void SelectBoxPresenter::Select()
{
    Clear();
    animation = engine::Sequence(*this)
                    .Append(engine::FillTo(*select, 1, STEP_TIME))
                    .Append(engine::ScaleTo(fill->Self(), 1, STEP_TIME).SetEase(engine::Ease::OutBack));
}

void SelectBoxPresenter::FadeOut()
{
    animation.Complete();
    // The fade leaves both images transparent and at double size, so Empty then restores the
    // unticked state.
    animation = engine::Sequence(*this).OnComplete([this] { Empty(); });
    // Inserted at 0 s, the scaling and fading of both images run together.
    for (engine::ui::Image* image : {fill, select}) {
        animation.Insert(0s, engine::ScaleTo(image->Self(), FADED_SCALE, STEP_TIME));
        animation.Insert(0s, engine::FadeTo(*image, 0, STEP_TIME));
    }
}

void SelectBoxPresenter::Clear()
{
    animation.Complete();
    Empty();
}

void SelectBoxPresenter::Empty()
{
    fill->SetAlpha(1);
    fill->Self().SetLocalScale(0);
    select->SetAlpha(1);
    select->SetFillAmount(0);
    select->Self().SetLocalScale(1);
}
