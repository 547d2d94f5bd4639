/*
 * Looks up a widget's rectangle once and keeps it, and hands the group's opacity and the mask's
 * clip to the painter.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Painter.h"

namespace engine::ui {

Rect& Widget::GetRect() const
{
    if (!rect)
        rect = RectOf(Self());
    return *rect;
}

void Widget::OnCreate()
{
    GetRect();
}

void CanvasGroup::Prepare(Painter& painter)
{
    painter.Fade(alpha);
}

void Mask::Prepare(Painter& painter)
{
    painter.ClipTo(GetRect().LocalBox());
}

} // namespace engine::ui
