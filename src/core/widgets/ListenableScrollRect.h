#pragma once

#include "engine/ui/ScrollView.h"

/// A scroll view that tells of its drags. A drag that is cut short by switching it off gets `onDisable` and no
/// `onEndDrag`.
class ListenableScrollRect : public engine::ui::ScrollView {
public:
    using ScrollView::ScrollView;

    engine::Action onBeginDrag;
    engine::Action onEndDrag;
    engine::Action onDisable;

    /// Changes only after each callback, so that `onDisable` can ask whether it ends a drag.
    bool IsDragging() const { return isDragging; }

private:
    void OnBeginDrag(engine::ui::Pointer& pointer) override;
    void OnEndDrag(engine::ui::Pointer& pointer) override;
    void OnDisable() override;
    void Announce(const engine::Action& callback, bool draggingAfter);

    bool isDragging = false;
};
