/*
 * Builds the rating dialog's card from a mascot, a row of stars, a text and two buttons, and ties
 * the builder to the dialog's key.
 */
#include "core/dialogs/DialogManager.h"
#include "core/kit/Kit.h"
#include "services/rating/ScoringDialog.h"

namespace {

constexpr int STAR_COUNT = 5;

void BuildScoringDialog(engine::Object& root)
{
    auto& dialog = root.Add<ScoringDialog>();
    auto& body = kit::CardFrame(root, kit::Key("scoring_title"), {640, 680}).AttachTo(dialog);

    kit::Icon(body, "Mascot", kit::Top(0, 0, 200, 200), "Dino");
    auto& stars = kit::Row(body, "Stars", kit::TopBand(208, 88), 8);
    // The stars are plain pictures with no tap handler, so they don't take a rating.
    for (int i = 0; i < STAR_COUNT; ++i)
        kit::Icon(stars, "Star", kit::Sized(88, 88), "StarFull");
    kit::Label(body, "Text", kit::TopBand(308, 140), kit::Key("scoring_text"));

    auto& buttons = kit::Row(body, "Buttons", kit::BottomBand(0, 100));
    // Both button fields must be filled here, since ScoringDialog::OnCreate dereferences them to
    // attach its handlers.
    dialog.cancelButton =
        kit::Button(buttons, "CancelButton", kit::Flexible(100), kit::Tone::Plain, kit::Key("scoring_cancel"));
    dialog.confirmButton =
        kit::Button(buttons, "ConfirmButton", kit::Flexible(100), kit::Tone::Confirm, kit::Key("scoring_confirm"));
}

// A namespace-scope constant, so the key and the builder are paired during static initialization,
// without a call from elsewhere.
const engine::Template SCORING_DIALOG(DialogManager::KEY_SCORING_DIALOG, BuildScoringDialog);

} // namespace
