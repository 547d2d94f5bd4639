/*
 * Gives the offers of extra coins a common sheet and a common callback for the end of a video,
 * which pays through BuffManager and then closes the dialog.
 */
#include "economy/boosts/ExtraCoinOffer.h"

#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "economy/boosts/BuffManager.h"

namespace ExtraCoinOffer {

kit::ui::Rect& Build(engine::Object& root, BaseDialog& dialog, const kit::Words& title)
{
    using namespace kit;
    auto& body = SheetFrame(root, title, 350).AttachTo(dialog);
    Icon(body, "Picture", TopLeft(50, -12, 112, 112), "CoinPile3");
    Label(body, "Text", Fill({180, 0, 20, 136}), Key("no_money_text"), HEADING.Sized(34).Left());
    return body;
}

std::function<void(bool rewarded)> PayWhenWatched(BaseDialog& dialog)
{
    // Holds a Ref that can be tested, since the dialog may be gone when the video ends.
    return [offer = engine::Ref(dialog)](bool rewarded) {
        if (!rewarded)
            return;
        KRGame::Hub().BuffManager().GainUpgradeExtraCoins();
        if (offer)
            offer->Dismiss();
    };
}

} // namespace ExtraCoinOffer
