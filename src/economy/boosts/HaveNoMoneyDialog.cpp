/*
 * Builds and runs the dialog offering a player without coins two grants: a daily one and a
 * three-minute one. The template builder fills the component's references, OnCreate wires the
 * buttons, and Show refreshes amounts and looks from BuffManager and the stored first-time flag.
 * That flag decides whether the second button pays at once or goes through a video. While open, a
 * timer watches the wallet and closes the dialog as soon as there are coins again.
 */
#include "economy/boosts/HaveNoMoneyDialog.h"

#include "core/helpers/GameHelper.h"
#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "core/sound/SEPlayer.h"
#include "core/widgets/Pulse.h"
#include "economy/boosts/BuffManager.h"
#include "economy/boosts/ExtraCoinOffer.h"
#include "economy/wallets/CoinManager.h"
#include "services/ads/ADHelper.h"
#include "services/analytics/Tracker.h"
#include "services/device/VibrateHelper.h"

using namespace KRGame;

namespace {

// A missing entry reads as 1, so a new player counts as first-time until TakeThreeMinutes stores
// 0.
bool IsFirstTime()
{
    return engine::Prefs().GetInt(HaveNoMoneyDialog::Keys::FIRST_TIME_RECEIVE_KEY, 1) == 1;
}

void Report(const char* label)
{
    Tracker::Send(Tracker::Category::DIALOG, "no_coin", label);
}

void BuildHaveNoMoneyDialog(engine::Object& root)
{
    using namespace kit;
    auto& dialog = root.Add<HaveNoMoneyDialog>();
    auto& body = ExtraCoinOffer::Build(root, dialog, Key("no_money_title"));
    auto& buttons = Row(body, "Buttons", BottomBand(0, 116));
    dialog.dailyButton = Button(buttons, "DailyButton", Sized(312, 116), Tone::Confirm, "", "Coin");
    // Not the shop's daily gift, which is another: this one is five minutes of income, free once a day.
    AddCaption(*dialog.dailyButton, Key("free_today"));
    // The buttons are built with empty labels; Show writes the amounts through these two
    // references.
    dialog.dailyCoinCount = LabelOf(dialog.dailyButton);
    dialog.button = Button(buttons, "GrantButton", Sized(312, 116), Tone::Video, "", "Coin");
    dialog.coinCount = LabelOf(dialog.button);
    dialog.adIcon = Icon(dialog.button, "Video", TopRight(-10, -18, 58, 58), "Icons/orangeAdIcon").Self();
    dialog.guiderHand = PointingHand(dialog.button).SetAnchoredPosition({100, 10}).Self();
}

const engine::Template HAVE_NO_MONEY_DIALOG("HaveNoMoneyDialog", BuildHaveNoMoneyDialog);

} // namespace

void HaveNoMoneyDialog::OnCreate()
{
    BaseDialog::OnCreate();
    button->onClick.Add(*this, [this] { TakeThreeMinutes(); });
    dailyButton->onClick.Add(*this, [this] {
        // The daily grant is paid directly, without a video, and closes the dialog itself instead
        // of waiting for the timer.
        Hub().BuffManager().VIPGainExtraCoins();
        Dismiss();
    });
}

void HaveNoMoneyDialog::Show()
{
    // A repeated call while open would otherwise vibrate and report again, and start another
    // timer.
    if (isShowing)
        return;
    VibrateHelper::Vibrate();
    PlaySound("NoMoney");
    Report("show");
    BaseDialog::Show();

    auto& boosts = Hub().BuffManager();
    coinCount->SetText(KrHelper::DisplayCoin(static_cast<double>(boosts.GainUpgradeExtraCoinWishedCoins())));
    dailyCoinCount->SetText(KrHelper::DisplayCoin(static_cast<double>(boosts.VIPGainExtraCoinsWishedCoins())));
    // The button is hidden once today's count reaches the daily maximum.
    dailyButton->Self().SetActive(boosts.VIPTodayGainedCoinCount() < BuffManager::vipGainExtraCoinMaxCountPerDay);
    adIcon->SetActive(!IsFirstTime());
    // The first grant needs no video, so it is no orange button.
    kit::SetTone(*button, IsFirstTime() ? kit::Tone::Confirm : kit::Tone::Video);
    SetHandPulsing(*guiderHand, guiderHandAnim, IsFirstTime());
    // The first check has no delay and the next ones come every 2 seconds, so coins from any
    // source close the dialog, not just its own grants.
    timer = engine::Every(*this, 0s, 2s, [this] {
        if (Hub().coinManage().CurrentCoin() > 0)
            Dismiss();
    });
}

void HaveNoMoneyDialog::Dismiss()
{
    // Stopped before the base class closes the dialog, so the wallet check cannot call Dismiss
    // again.
    timer.Stop();
    guiderHandAnim.Kill();
    BaseDialog::Dismiss();
}

void HaveNoMoneyDialog::TakeThreeMinutes()
{
    // A double tap on the free grant must not start a video.
    if (!isShowing)
        return;
    // The same callback serves both routes: its argument says whether the reward was earned, so
    // the free route simply passes true.
    auto grant = ExtraCoinOffer::PayWhenWatched(*this);
    if (IsFirstTime()) {
        // Cleared before paying, so the next press that gets this far takes the video route. The
        // button keeps its first-time look until the next Show.
        engine::Prefs().SetInt(Keys::FIRST_TIME_RECEIVE_KEY, 0);
        grant(true);
        Report("click_without_ad");
        return;
    }
    // Click feedback and the report wait until the video is displayed, so a press that brings up
    // no video is not counted as one.
    const auto onDisplayed = [] {
        GameHelper::PlayClickSoundAndVibration();
        Report("click_display_ad");
    };
    ZOKA::Ads::ADHelper::TryShow(ZOKA::Ads::ADPlacement::manual, grant, onDisplayed, {}, "no_money_alert");
}
