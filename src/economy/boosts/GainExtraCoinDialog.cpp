/*
 * Offers coins for watching a video: the template builds the sheet with one button, Show writes
 * the current grant on it, and a click starts the video with the shared paying callback.
 */
#include "economy/boosts/GainExtraCoinDialog.h"

#include "core/helpers/GameHelper.h"
#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "economy/boosts/BuffManager.h"
#include "economy/boosts/ExtraCoinOffer.h"
#include "services/ads/ADHelper.h"

using namespace KRGame;

namespace {

void BuildGainExtraCoinDialog(engine::Object& root)
{
    using namespace kit;
    auto& dialog = root.Add<GainExtraCoinDialog>();
    auto& body = ExtraCoinOffer::Build(root, dialog, Key("get_more"));
    dialog.button = Button(body, "GrantButton", Bottom(0, 0, 360, 116), Tone::Video, "", "Coin");
    // The button is built with an empty label, which serves as the amount that Show fills in.
    dialog.coinCount = LabelOf(dialog.button);
    Icon(dialog.button, "Video", TopRight(-10, -18, 58, 58), "Icons/orangeAdIcon");
}

const engine::Template GAIN_EXTRA_COIN_DIALOG("GainExtraCoinDialog", BuildGainExtraCoinDialog);

} // namespace

void GainExtraCoinDialog::OnCreate()
{
    BaseDialog::OnCreate();
    button->onClick.Add(*this, [this] { WatchForCoins(); });
}

void GainExtraCoinDialog::Show()
{
    // A repeated call leaves the open dialog and its amount as they are.
    if (isShowing)
        return;
    BaseDialog::Show();
    // Shows the grant as of opening; the payment computes it again, so a change of income
    // meanwhile changes what is paid.
    coinCount->SetText(
        KrHelper::DisplayCoin(static_cast<double>(Hub().BuffManager().GainUpgradeExtraCoinWishedCoins())));
}

void GainExtraCoinDialog::WatchForCoins()
{
    // A click that arrives once the dialog no longer counts as showing starts no video.
    if (!isShowing)
        return;
    ZOKA::Ads::ADHelper::TryShow(ZOKA::Ads::ADPlacement::manual, ExtraCoinOffer::PayWhenWatched(*this),
                                 GameHelper::PlayClickSoundAndVibration, {}, "get_more_money");
}
