/*
 * Builds and runs two once-a-day gift pages that share one card layout: a box of coins and a claim
 * of free diamonds. StoreManager decides whether a gift is ready and pays it; the pages show that
 * state and pass on the taps. A timer started on showing redraws the card every second, which
 * moves the countdown. The red dots follow the store's events instead of the timer.
 */
#include "economy/shop/DailyGiftPages.h"

#include "core/helpers/GameHelper.h"
#include "core/helpers/KrHelper.h"
#include "core/kit/Kit.h"
#include "core/localization/I18N.h"
#include "economy/shop/StoreManager.h"
#include "services/analytics/Tracker.h"

using namespace kit;
using KRGame::GameHelper;

namespace {

/// The pieces of a gift card.
struct GiftCard {
    ui::Image& bgImage;
    ui::Image& picture;
    ui::Text& rewardText;
    ui::Button& button;
    engine::Object& redDot;
};

GiftCard BuildGiftCard(engine::Object& root, std::string_view titleKey, std::string_view icon,
                       std::string_view buttonIcon)
{
    auto& card = Panel(Put(root, Fill()), "Card", Sized(560, 780), Surface::Gold);
    Label(card, "Title", TopBand(28, 64, 20), Key(titleKey), HEADING.Sized(42));
    Label(card, "Note", TopBand(92, 44, 20), Key("once_a_day"), NOTE);
    LightBurst(card, At(0, 50, 480, 480), engine::WHITE);
    auto& picture = Icon(card, "Picture", At(0, 50, 320, 320), icon);
    auto& button = Button(card, "ClaimButton", Bottom(0, 40, 380, 108), Tone::Confirm, "", buttonIcon);
    // The first member is the panel itself, so a new sprite for bgImage restyles the entire card.
    // The reward text starts blank and is filled by the page.
    return {card, picture, Label(card, "Reward", BottomBand(160, 80, 20), "", BANNER), button, RedDot(button).Self()};
}

void BuildPrivilegeDialog(engine::Object& root)
{
    auto& page = root.Add<PrivilegeDialog>();
    const GiftCard card = BuildGiftCard(root, "daily_gift", PrivilegeDialog::closedbanknoteBoxSprite, "");
    page.banknoteBox.bgImage = card.bgImage;
    page.banknoteBox.button = card.button;
    page.banknoteBox.priceText = LabelOf(card.button);
    // The text gets a group of its own because SetUpBanknoteBox hides the text's parent. Placed
    // directly on the card, it would take the whole card with it.
    auto& extra = Group(card.bgImage, "Extra", BottomBand(240, 50, 20));
    page.banknoteBox.extraRewardText = Label(extra, "ExtraReward", Fill(), "", BODY);
    page.banknoteBoxRewardText = card.rewardText;
    page.banknoteBoxIcon = card.picture;
    page.redDot = card.redDot;
}

void BuildDiamondDialog(engine::Object& root)
{
    auto& page = root.Add<DiamondDialog>();
    const GiftCard card = BuildGiftCard(root, "free_diamonds", "DiamondPile3", VIDEO_ICON);
    page.freeDiamondCellBg = card.bgImage;
    page.freeDiamondCellButton = card.button;
    LabelOf(card.button).SetText(I18N::Text("claim"));
    SetTone(card.button, Tone::Video);
    page.freeDiamondCellDiamondCountText = card.rewardText;
    page.redDot = card.redDot;
    // Takes the same rectangle as the claim button; each status refresh leaves exactly one of the
    // two active.
    page.freeDiamondCellCountDownText =
        Label(card.bgImage, "CountDown", Bottom(0, 40, 380, 108), "", HEADING.Sized(48));
    page.freeDiamondCellCountDownText->Self().SetActive(false);
}

const engine::Template PRIVILEGE_DIALOG("PrivilegeDialog", BuildPrivilegeDialog);
const engine::Template DIAMOND_DIALOG("DiamondDialog", BuildDiamondDialog);

} // namespace

void PrivilegeDialog::OnCreate()
{
    auto& store = StoreManager::Instance();
    // The event tells only of later news, so the first state is read directly.
    redDot->SetActive(store.BanknoteBoxCanBeOpened());
    store.OnBanknoteBoxStatusChanged.Add(*this, [this](bool isWaiting) { redDot->SetActive(isWaiting); });
}

void PrivilegeDialog::OnShown()
{
    SetUpBanknoteBox();
    Tracker::Send(Tracker::Category::DIALOG, "skin", "show");
}

// Resets the page for a fresh visit: no reward shown, one running timer, one click handler. Open
// uses it too, and then changes parts of the result.
void PrivilegeDialog::SetUpBanknoteBox()
{
    banknoteBoxRewardText->Self().SetActive(false);
    banknoteBox.ExtraRewardText()->Self().Parent()->SetActive(false);
    banknoteBoxTimer.Stop();
    banknoteBoxTimer = engine::Every(*this, 0s, 1s, [this] { RefreshBanknoteBoxStatus(); });
    banknoteBox.button->onClick.Clear();
    banknoteBox.button->onClick.Add(*this, [this] { Open(); });
}

void PrivilegeDialog::OnHidden()
{
    banknoteBoxTimer.Stop();
    Tracker::Send(Tracker::Category::DIALOG, "skin", "close");
}

// Asks the store on each tick rather than keeping a flag, so the look follows the day's counter
// without any event.
void PrivilegeDialog::RefreshBanknoteBoxStatus()
{
    const bool can = StoreManager::Instance().BanknoteBoxCanBeOpened();
    banknoteBoxIcon->SetSprite(IconSprite(can ? closedbanknoteBoxSprite : opendbanknoteBoxSprite));
    SetTone(*banknoteBox.Button(), can ? normalButtonSprite : disableButtonSprite);
    banknoteBox.BgImage()->SetSprite(SpriteOf(can ? normalBgSprite : disableBgSprite));
    banknoteBox.PriceText()->SetText(can ? I18N::Text("claim")
                                         : engine::ClockText(StoreManager::BanknoteRefreshCountdown()));
}

void PrivilegeDialog::Open()
{
    // A tap on a later visit the same day ends here, as showing the page hooks the button up
    // again.
    if (!StoreManager::Instance().BanknoteBoxCanBeOpened()) {
        GameHelper::PlayClickErrorSoundAndVibration();
        return;
    }
    GameHelper::PlayClickSoundAndVibration();
    const double coins = StoreManager::Instance().OpenBankNoteBox();
    // Must come before the lines below: it hides the reward text and adds the click handler again,
    // which would undo them.
    SetUpBanknoteBox();
    RefreshBanknoteBoxStatus();
    banknoteBoxRewardText->SetText("+" + KRGame::KrHelper::DisplayCoin(coins));
    banknoteBoxRewardText->Self().SetActive(true);
    // Until the page is shown again.
    banknoteBox.button->onClick.Clear();
}

void DiamondDialog::OnCreate()
{
    auto& store = StoreManager::Instance();
    redDot->SetActive(store.IsDailyDiamondEnable());
    store.OnDailyDiamondStatusChanged.Add(*this, [this](bool isWaiting) { redDot->SetActive(isWaiting); });
}

void DiamondDialog::OnShown()
{
    Refresh();
    Tracker::Send(Tracker::Category::DIALOG, "store", "diamond_page_open");
}

void DiamondDialog::Refresh()
{
    freeDiamondCellButton->onClick.Clear();
    freeDiamondCellButton->onClick.Add(*this, [this] {
        // The page can be destroyed while the video plays, so the callback is tied to the page's
        // life.
        StoreManager::Instance().ClaimDailyDiamond(engine::WhileAlive(*this, [this] { Refresh(); }));
        // Runs at once, since the callback is skipped when the claim is turned down and otherwise
        // waits for the video to close.
        Refresh();
    });
    freeDiamondRefreshCountDownTimer.Stop();
    freeDiamondRefreshCountDownTimer = engine::Every(*this, 0s, 1s, [this] { RefreshFreeDiamondStatus(); });
}

void DiamondDialog::RefreshFreeDiamondStatus()
{
    // Waiting means that the gift is there to take: true shows the button and the amount, false
    // the countdown.
    const bool isWaiting = StoreManager::Instance().IsDailyDiamondEnable();
    freeDiamondCellBg->SetSprite(SpriteOf(isWaiting ? freeDiamondCellNormalBg : freeDiamondCellDisableBg));
    freeDiamondCellButton->Self().SetActive(isWaiting);
    freeDiamondCellDiamondCountText->Self().SetActive(isWaiting);
    freeDiamondCellCountDownText->Self().SetActive(!isWaiting);
    freeDiamondCellCountDownText->SetText(engine::ClockText(StoreManager::DailyDiamondRefreshCountDown()));
    freeDiamondCellDiamondCountText->SetText(fmt::format("+{}", StoreManager::dailyDiamondCount));
}
