#pragma once

#include "core/dialogs/BaseDialog.h"
#include "core/kit/Frames.h"

/// What the offers of some minutes' income share: their look, and the one payment that a watched video earns.
namespace ExtraCoinOffer {

/// The sheet with a pile of coins and the reason for the offer. Gives the room below them for the buttons.
kit::ui::Rect& Build(engine::Object& root, BaseDialog& dialog, const kit::Words& title);

/// For the video's end: pays three minutes of the park's income if it was watched to its end, even when the dialog
/// has closed meanwhile, and closes the dialog.
std::function<void(bool rewarded)> PayWhenWatched(BaseDialog& dialog);

} // namespace ExtraCoinOffer
