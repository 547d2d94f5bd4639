/*
 * Shows the coins that a thrown bonus item is worth and pays them after a video. Initialize sets
 * the bonus and the amount and must come before Show, since the analytics event depends on the
 * bonus. Claiming and closing both end the item through ThrowItemManager, but only a claim counts
 * toward the day's limit.
 */
#include "economy/pickups/ThrowItemDialog.h"

#include "core/helpers/GameHelper.h"
#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "core/localization/I18N.h"
#include "economy/wallets/CoinManager.h"
#include "services/ads/ADHelper.h"
#include "services/analytics/Tracker.h"

using namespace KRGame;

namespace {

void BuildThrowItemDialog(engine::Object& root)
{
    using namespace kit;
    auto& dialog = root.Add<ThrowItemDialog>();
    auto& body = SheetFrame(root, "", 350).AttachTo(dialog);
    dialog.coinText = Amount(body, "Reward", TopBand(10, 90), "CoinPile3", "", HEADING.Sized(52)).label;
    dialog.adButton = Button(body, "ClaimButton", Bottom(0, 0, 400, 104), Tone::Video, Key("collect"), VIDEO_ICON);
}

const engine::Template THROW_ITEM_DIALOG("ThrowItemDialog", BuildThrowItemDialog);

} // namespace

void ThrowItemDialog::OnCreate()
{
    BaseDialog::OnCreate();
    // The button's earlier action is dropped, because closing here must also discard the item. The
    // isShowing test keeps a late tap from discarding and reporting again.
    closeButton->onClick.Clear();
    OnTap(*closeButton, [this] {
        if (!isShowing)
            return;
        ThrowItemManager::Instance().Discard(type);
        Report("close");
        Dismiss();
    });
    adButton->onClick.Add(*this, [this] { Claim(); });
}

ThrowItemDialog& ThrowItemDialog::Initialize(double coins, ThrowItemManager::Bonus bonus)
{
    type = bonus;
    rewardCoin = coins;
    SetTitle(I18N::Text(ThrowItemManager::InfoOf(type).titleKey));
    coinText->SetText("+" + KrHelper::DisplayCoin(coins));
    return *this;
}

void ThrowItemDialog::Show()
{
    // A repeated call must not report a second "show".
    if (isShowing)
        return;
    CloseUpDialog::Show();
    Report("show");
}

void ThrowItemDialog::Claim()
{
    if (!isShowing)
        return;
    // The video ends later, when the dialog may be gone or closed, so both are checked again. A
    // video that earned no reward leaves the dialog open for another try.
    const auto onClosed = engine::WhileAlive(*this, [this](bool rewarded) {
        if (!rewarded || !isShowing)
            return;
        GameHelper::PlayClickSoundAndVibration();
        Hub().coinManage().Reward(rewardCoin);
        // Counts the claim for today and destroys the item in the park.
        ThrowItemManager::Instance().Take(type);
        Dismiss();
    });
    const auto onDisplayed = engine::WhileAlive(*this, [this] {
        GameHelper::PlayClickSoundAndVibration();
        Report("claim_display_ad");
    });
    ZOKA::Ads::ADHelper::TryShow(ZOKA::Ads::ADPlacement::manual, onClosed, onDisplayed, {},
                                 ThrowItemManager::InfoOf(type).eventName);
}

void ThrowItemDialog::Report(const char* label) const
{
    Tracker::Send(Tracker::Category::DIALOG, ThrowItemManager::InfoOf(type).eventName, label);
}
