#pragma once

#include "engine/ui/Image.h"

/// A bar that is bent back on itself: one value runs along an upper straight, a half circle and a lower straight.
class ProgressBarPresenter : public engine::Component {
public:
    engine::Ref<engine::ui::Image> upperStraight;
    /// A whole circle, filled radially, of which the right half is used.
    engine::Ref<engine::ui::Image> circle;
    engine::Ref<engine::ui::Image> lowerStraight;

    /// The share of the whole length, 0..1.
    void SetValue(float value);
};
