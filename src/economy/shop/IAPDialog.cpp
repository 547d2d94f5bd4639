/*
 * Assembles the shop from five page templates under one tab bar and shows one page at a time. Tab
 * taps and Show both end in ChangePage, which tells the pages whether they are visible. The
 * diamond count and the two red dots are read once at creation and then kept current by events.
 * Show and Dismiss form a pair: the first hides other dialogs and lowers the touch gate, the
 * second reverses both before it destroys the shop.
 */
#include "economy/shop/IAPDialog.h"

#include "core/helpers/GameHelper.h"
#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "dinos/riding/DinoMountDialog.h"
#include "economy/shop/CoinDialog.h"
#include "economy/shop/DailyGiftPages.h"
#include "economy/shop/StoreManager.h"
#include "economy/wallets/DiamondManager.h"
#include "playscreen/skins/SkinDialog.h"
#include "services/analytics/Tracker.h"
#include "services/backend/TimeCorrectionManager.h"

using namespace KRGame;

namespace {

void BuildIAPDialog(engine::Object& root)
{
    using namespace kit;
    auto& dialog = root.Add<IAPDialog>();
    auto& body = PageFrame(root, Key("shop")).AttachTo(dialog);
    auto& pageRoom = Group(body, "Pages", Fill({0, 70, 0, 124}));
    dialog.diamondText = Pill(body, "Diamonds", Top(0, 4, 200, 56), "Diamond").label;
    dialog.bottomButtonPresenter = Tabs(body, "Tabs", BottomBand(0, 108));

    // Adds a page and its tab together, so both get the same index. The calls below must keep the
    // order of PageType, because a tab index is cast straight to it: index 2 has to be the coin
    // page.
    const auto addPage = [&]<class Page>(engine::Ref<Page>& field, const char* address, const char* tab,
                                         const char* icon) -> ui::Button& {
        auto& page = engine::Instantiate(address, &pageRoom.Self()).Require<Page>();
        field = page;
        dialog.pages.emplace_back(page);
        auto& button = dialog.bottomButtonPresenter->AddTab(tab, "");
        Icon(button, "Picture", At(0, 5, 74, 74), icon);
        return button;
    };
    dialog.privilegeRedDot = RedDot(addPage(dialog.privilegeDialog, "PrivilegeDialog", "GiftTab", "Gift")).Self();
    dialog.diamondRedDot = RedDot(addPage(dialog.diamondDialog, "DiamondDialog", "DiamondTab", "Diamond")).Self();
    addPage(dialog.coinDialog, "CoinDialog", "CoinTab", "Coin");
    addPage(dialog.dinoMountDialog, "DinoMountDialog", "MountTab", "Ride");
    addPage(dialog.skinDialog, "SkinDialog", "SkinTab", "Skin");
}

const engine::Template IAP_DIALOG("IAPDialog", BuildIAPDialog);

} // namespace

void IAPDialog::OnCreate()
{
    BaseDialog::OnCreate();
    UpdateDiamond(Hub().diamondManager().Diamond());
    Hub().diamondManager().OnDiamondChanged.Add(*this, [this](double diamond) { UpdateDiamond(diamond); });
    for (ShopPage* page : pages) {
        // Leaves the page hidden with isShowing false, so that the first NeedShow(true) counts as
        // a change and runs OnShown.
        page->Init();
        page->OnUseButtonClicked.Add(*this, [this] { Dismiss(); });
    }
    bottomButtonPresenter->onSelected.Add(*this, [this](int index) {
        GameHelper::PlayClickSoundAndVibration();
        ChangePage(static_cast<PageType>(index));
    });

    auto& store = StoreManager::Instance();
    privilegeRedDot->SetActive(store.BanknoteBoxCanBeOpened());
    diamondRedDot->SetActive(store.IsDailyDiamondEnable());
    store.OnBanknoteBoxStatusChanged.Add(*this, [this](bool isWaiting) { privilegeRedDot->SetActive(isWaiting); });
    store.OnDailyDiamondStatusChanged.Add(*this, [this](bool isWaiting) { diamondRedDot->SetActive(isWaiting); });
}

void IAPDialog::Show(PageType pageType)
{
    // The isShowing test keeps the hide and gate calls below from running twice for a single
    // Dismiss.
    if (!ZOKA::Global::TimeCorrectionManager::Instance().IsTimeAvailable() || isShowing)
        return;
    HideOtherDialogs();
    bottomButtonPresenter->Select(static_cast<int>(pageType));
    ChangePage(pageType);
    LowerTouchGate();
    Tracker::Send(Tracker::Category::DIALOG, "store", "show");
    BaseDialog::Show();
}

void IAPDialog::Dismiss()
{
    if (!isShowing)
        return;
    for (ShopPage* page : pages)
        page->DestroyAllCells();
    RaiseTouchGate();
    RestoreOtherDialogs();
    Tracker::Send(Tracker::Category::DIALOG, "store", "close");
    DismissWithDestroy();
}

void IAPDialog::ChangePage(PageType pageType)
{
    // The unsigned cast turns a negative index into a huge one, so this one test covers both ends.
    if (static_cast<std::size_t>(pageType) >= pages.size())
        return;
    // Pages are told in index order, not old before new. From Coin (2) to Diamond (1), the diamond
    // page's OnShown runs before the coin page's OnHidden.
    for (std::size_t i = 0; i < pages.size(); ++i)
        pages[i]->NeedShow(static_cast<PageType>(i) == pageType);
}

void IAPDialog::ScrollToDinoCell(const std::string& dinoID)
{
    DinoMountDialog& page = *dinoMountDialog;
    // The id is copied into the callback because the caller's string may be gone three frames
    // later.
    if (page.Self().IsActiveSelf())
        engine::AfterFrames(page, 3, [&page, dinoID] { page.ScrollToCell(dinoID); });
}

void IAPDialog::UpdateDiamond(double diamond)
{
    diamondText->SetText(KrHelper::DisplayCoin(diamond));
}
