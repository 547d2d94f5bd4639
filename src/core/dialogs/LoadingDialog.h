/*
 * Declares a dialog whose endless tween `anim` is started by `Show` and killed by `Dismiss`.
 */
#pragma once

#include "core/dialogs/BaseDialog.h"
#include "engine/ui/Image.h"

/// A spinner above every dialog.
class LoadingDialog : public BaseDialog {
public:
    engine::Ref<engine::ui::Image> loadingImage;

    void Show() override;
    void Dismiss() override;

private:
    engine::Tween anim;
};
