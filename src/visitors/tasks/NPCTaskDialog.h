/*
 * Declares a close-up dialog with a confirm button and a picture, set up by chained setters before
 * Show. TaskModel is only passed by reference, so a forward declaration is enough here.
 */
#pragma once

#include "engine/ui/Image.h"
#include "playscreen/camera/CloseUpDialog.h"

namespace KRGame {
struct TaskModel;
}

/// A visitor asks to be led to a building.
class NPCTaskDialog : public CloseUpDialog {
public:
    engine::Ref<engine::ui::Button> confirmButton;
    engine::Ref<engine::ui::Image> bubbleImage;

    NPCTaskDialog& SetType(const KRGame::TaskModel& task);
    NPCTaskDialog& SetConfirmButtonListener(engine::Action action);
    NPCTaskDialog& SetCloseButtonListener(engine::Action action);
    void Show() override;

private:
    NPCTaskDialog& SetAnswer(engine::ui::Button& button, const char* label, engine::Action answer);
};
