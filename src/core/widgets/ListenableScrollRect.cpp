#include "core/widgets/ListenableScrollRect.h"

void ListenableScrollRect::OnBeginDrag(engine::ui::Pointer& pointer)
{
    ScrollView::OnBeginDrag(pointer);
    Announce(onBeginDrag, true);
}

void ListenableScrollRect::OnEndDrag(engine::ui::Pointer& pointer)
{
    // Switched off and on again under the finger, it has already ended the drag.
    if (!isDragging)
        return;
    ScrollView::OnEndDrag(pointer);
    Announce(onEndDrag, false);
}

void ListenableScrollRect::OnDisable()
{
    ScrollView::OnDisable();
    Announce(onDisable, false);
}

void ListenableScrollRect::Announce(const engine::Action& callback, bool draggingAfter)
{
    if (callback)
        callback();
    isDragging = draggingAfter;
}
