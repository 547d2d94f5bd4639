#pragma once

#include "engine/ui/Image.h"

/// A tick box: its frame is drawn round, and then its middle pops in.
class SelectBoxPresenter : public engine::Component {
public:
    engine::Ref<engine::ui::Image> fill;
    /// The frame, filled radially.
    engine::Ref<engine::ui::Image> select;

    void Select();
    void FadeOut();
    void Clear();

private:
    void Empty();

    engine::Tween animation;
};
