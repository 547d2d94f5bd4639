/*
 * Builds the dialog's widgets from a template and wires its two buttons to the caller's actions.
 * Setting a listener replaces what the button had, and a tap reaches the tracker and then the
 * action only while the dialog is showing. The setters return the dialog, so they chain. Show
 * reports an opening once and does nothing if the dialog is already up.
 */
#include "visitors/tasks/NPCTaskDialog.h"

#include "core/kit/Kit.h"
#include "services/analytics/Tracker.h"
#include "visitors/actor/NPCModel.h"

namespace {

void Report(const char* label)
{
    Tracker::Send(Tracker::Category::DIALOG, "npc_task", label);
}

void BuildNPCTaskDialog(engine::Object& root)
{
    using namespace kit;
    auto& dialog = root.Add<NPCTaskDialog>();
    auto& body = SheetFrame(root, Key("npc_task_title"), 430).AttachTo(dialog);
    auto& well = Panel(body, "Destination", TopLeft(10, 4, 190, 190), Surface::Well);
    dialog.bubbleImage = Icon(well, "Icon", Fill(12));
    Label(body, "Request", TopRight(10, 4, 420, 190), Key("npc_task_text"), BODY.Sized(32).Left());
    dialog.confirmButton = Button(body, "ConfirmButton", Bottom(0, 0, 400, 104), Tone::Confirm, Key("npc_task_accept"));
}

const engine::Template NPC_TASK_DIALOG("NPCTaskDialog", BuildNPCTaskDialog);

} // namespace

NPCTaskDialog& NPCTaskDialog::SetType(const KRGame::TaskModel& task)
{
    // A task without an icon leaves the picture in the bubble as it was.
    if (auto icon = task.Icon())
        bubbleImage->SetSprite(std::move(icon));
    return *this;
}

NPCTaskDialog& NPCTaskDialog::SetConfirmButtonListener(engine::Action action)
{
    return SetAnswer(*confirmButton, "click_confirm", [this, action] {
        // The action runs before the dialog is dismissed; the close answer takes the opposite
        // order.
        action();
        Dismiss();
    });
}

NPCTaskDialog& NPCTaskDialog::SetCloseButtonListener(engine::Action action)
{
    return SetAnswer(*closeButton, "close", [this, action] {
        Dismiss();
        action();
    });
}

NPCTaskDialog& NPCTaskDialog::SetAnswer(engine::ui::Button& button, const char* label, engine::Action answer)
{
    button.onClick.Clear();
    OnTap(button, [this, label, answer] {
        if (!isShowing)
            return;
        Report(label);
        answer();
    });
    return *this;
}

void NPCTaskDialog::Show()
{
    if (isShowing)
        return;
    CloseUpDialog::Show();
    Report("show");
}
