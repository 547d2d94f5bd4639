#pragma once

#include "core/dialogs/BaseDialog.h"

class RatingBarPresenter;

/// Pops up for a moment with a nest's stars.
class DinoNestedStarDialog : public BaseDialog {
public:
    engine::Ref<RatingBarPresenter> ratingBar;

    using BaseDialog::Show;
    void Show(const std::string& nestID);

private:
    void FadeAway();
};
