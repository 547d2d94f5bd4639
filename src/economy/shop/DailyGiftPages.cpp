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

PrivilegeCell BuildGiftCard(engine::Object& root, std::string_view titleKey, std::string_view icon,
                            std::string_view buttonIcon)
{
    auto& card = Panel(Put(root, Fill()), "Card", Sized(560, 780), Surface::Gold);
    Label(card, "Title", TopBand(28, 64, 20), Key(titleKey), HEADING.Sized(42));
    Label(card, "Note", TopBand(92, 44, 20), Key("once_a_day"), NOTE);
    LightBurst(card, At(0, 50, 480, 480), engine::WHITE);
    auto& picture = Icon(card, "Picture", At(0, 50, 320, 320), icon);
    auto& button = Button(card, "ClaimButton", Bottom(0, 40, 380, 108), Tone::Confirm, "", buttonIcon);
    return {card,   picture,         Label(card, "Reward", BottomBand(160, 80, 20), "", BANNER),
            button, LabelOf(button), RedDot(button).Self()};
}

const engine::Template PRIVILEGE_DIALOG("PrivilegeDialog", [](engine::Object& root) {
    root.Add<PrivilegeDialog>().banknoteBox = BuildGiftCard(root, "daily_gift", "BanknoteBoxClosed", "");
});

const engine::Template DIAMOND_DIALOG("DiamondDialog", [](engine::Object& root) {
    auto& page = root.Add<DiamondDialog>();
    const PrivilegeCell cell = BuildGiftCard(root, "free_diamonds", "DiamondPile3", VIDEO_ICON);
    page.freeDiamondCellBg = cell.bgImage;
    page.freeDiamondCellButton = cell.button;
    cell.priceText->SetText(I18N::Text("claim"));
    SetTone(*cell.button, Tone::Video);
    page.freeDiamondCellDiamondCountText = cell.rewardText;
    page.redDot = cell.redDot;
    page.freeDiamondCellCountDownText =
        Label(cell.bgImage, "CountDown", Bottom(0, 40, 380, 108), "", HEADING.Sized(48));
    page.freeDiamondCellCountDownText->Self().SetActive(false);
});

} // namespace

void PrivilegeCell::ShowStatus(bool isWaiting) const
{
    bgImage->SetSprite(SpriteOf(isWaiting ? Surface::Gold : Surface::Muted));
    SetTone(*button, isWaiting ? Tone::Confirm : Tone::Disabled);
    priceText->SetText(isWaiting ? I18N::Text("claim") : engine::ClockText(StoreManager::BanknoteRefreshCountdown()));
    redDot->SetActive(isWaiting);
}

void PrivilegeDialog::OnCreate()
{
    auto& store = StoreManager::Instance();
    banknoteBox.redDot->SetActive(store.BanknoteBoxCanBeOpened());
    store.OnBanknoteBoxStatusChanged.Add(*this, [this](bool isWaiting) { banknoteBox.redDot->SetActive(isWaiting); });
}

void PrivilegeDialog::OnShown()
{
    SetUpBanknoteBox();
    Tracker::Send(Tracker::Category::DIALOG, "skin", "show");
}

void PrivilegeDialog::SetUpBanknoteBox()
{
    banknoteBox.rewardText->SetText("");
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

void PrivilegeDialog::RefreshBanknoteBoxStatus()
{
    const bool isWaiting = StoreManager::Instance().BanknoteBoxCanBeOpened();
    banknoteBox.ShowStatus(isWaiting);
    banknoteBox.icon->SetSprite(IconSprite(isWaiting ? "BanknoteBoxClosed" : "BanknoteBoxOpen"));
}

void PrivilegeDialog::Open()
{
    if (!StoreManager::Instance().BanknoteBoxCanBeOpened()) {
        GameHelper::PlayClickErrorSoundAndVibration();
        return;
    }
    GameHelper::PlayClickSoundAndVibration();
    const double coins = StoreManager::Instance().OpenBankNoteBox();
    SetUpBanknoteBox();
    RefreshBanknoteBoxStatus();
    banknoteBox.rewardText->SetText("+" + KRGame::KrHelper::DisplayCoin(coins));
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
        StoreManager::Instance().ClaimDailyDiamond(engine::WhileAlive(*this, [this] { Refresh(); }));
        Refresh();
    });
    freeDiamondRefreshCountDownTimer.Stop();
    freeDiamondRefreshCountDownTimer = engine::Every(*this, 0s, 1s, [this] { RefreshFreeDiamondStatus(); });
}

void DiamondDialog::RefreshFreeDiamondStatus()
{
    const bool isWaiting = StoreManager::Instance().IsDailyDiamondEnable();
    freeDiamondCellBg->SetSprite(SpriteOf(isWaiting ? Surface::Gold : Surface::Muted));
    freeDiamondCellButton->Self().SetActive(isWaiting);
    freeDiamondCellDiamondCountText->Self().SetActive(isWaiting);
    freeDiamondCellCountDownText->Self().SetActive(!isWaiting);
    freeDiamondCellCountDownText->SetText(engine::ClockText(StoreManager::DailyDiamondRefreshCountDown()));
    freeDiamondCellDiamondCountText->SetText(fmt::format("+{}", StoreManager::dailyDiamondCount));
}
