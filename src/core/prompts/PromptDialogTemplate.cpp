/*
 * Builds the prompt's object tree and registers the builder under the key of the prompt dialog.
 * The message and the two buttons are stored in the dialog's fields, which PromptDialog uses
 * without a null check, so each has to be assigned here. Texts start without content, since
 * SetData supplies them.
 */
#include "core/dialogs/DialogManager.h"
#include "core/kit/Kit.h"
#include "core/prompts/PromptDialog.h"

namespace {

using namespace kit;

void BuildPrompt(engine::Object& root)
{
    auto& dialog = root.Add<PromptDialog>();
    auto& body = CardFrame(root, "", {640, 620}).AttachTo(dialog);

    auto& well = Panel(body, "Message", Fill({0, 8, 0, 124}), Surface::Well);
    // The paragraph sits in a scrolling list, so a message taller than the well can still be read.
    dialog.description = Paragraph(ScrollList(well, "List", Fill(24)).Content(), "Description", "", BODY.Sized(30));

    auto& buttons = Row(body, "Buttons", BottomBand(0, 100));
    dialog.redButton = Button(buttons, "RedButton", Sized(276, 100), Tone::Refusal);
    dialog.redButtonText = LabelOf(dialog.redButton);
    dialog.greenButton = Button(buttons, "GreenButton", Sized(276, 100), Tone::Confirm);
    dialog.greenButtonText = LabelOf(dialog.greenButton);

    // The backend's words are shown as they stand.
    for (const auto& label : {dialog.title, dialog.description, dialog.redButtonText, dialog.greenButtonText})
        label->SetRichText(false);
}

const engine::Template PROMPT(DialogManager::KEY_PROMPT_DIALOG, BuildPrompt);

} // namespace
