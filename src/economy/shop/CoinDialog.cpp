/*
 * Builds the coin page and trades diamonds for its packs. The template makes a tile for every cell
 * with its texts blank; Refresh fills them from StoreManager and hooks the buttons to Exchange.
 * Coin amounts depend on the player's level, so the page is refilled whenever it is shown and when
 * the level changes while it shows.
 */
#include "economy/shop/CoinDialog.h"

#include "core/helpers/GameHelper.h"
#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "economy/level/LevelManager.h"
#include "economy/wallets/CoinManager.h"
#include "economy/wallets/DiamondManager.h"
#include "services/analytics/LogHelper.h"
#include "services/analytics/Tracker.h"

using namespace KRGame;

namespace {

// The coin count is worked out anew at the tap, not taken from the tile. Both ways out come before
// any diamond is spent: first a negative count, which means no rate for this level, then a balance
// that is too small.
void Exchange(const StoreManager::IAPCoinModel& pack)
{
    const auto price = static_cast<double>(pack.CostDiamond);
    const std::int64_t coins = StoreManager::Instance().CoinCountForModelWithCurrentLevel(pack);
    if (coins < 0) {
        GameHelper::PlayClickErrorSoundAndVibration();
        return;
    }
    if (!Hub().diamondManager().CanAffordOrComplain(price))
        return;
    Tracker::Send(Tracker::Category::DIALOG, "store", "exchange_coin", {}, {}, {{"amount", pack.CostDiamond}});
    GameHelper::PlayClickSoundAndVibration();
    Hub().diamondManager().ConsumeDiamond(price, "dialog_exchange_coin");
    Hub().coinManage().Reward(static_cast<double>(coins));
}

void BuildCoinDialog(engine::Object& root)
{
    using namespace kit;
    auto& page = root.Add<CoinDialog>();
    auto& grid = Grid(Put(root, Fill()), "Packs", At(0, 0, 680, 880), 2, 20);
    for (std::size_t i = 0; i < page.coinCells.size(); ++i) {
        auto& tile = Panel(grid, fmt::format("Pack{}", i), Tall(430), Surface::Gold);
        Icon(tile, "Picture", Top(0, 24, 210, 210), fmt::format("CoinPile{}", i + 1));
        auto& button = Button(tile, "BuyButton", BottomBand(24, 96, 30), Tone::Diamond, "", "Diamond");
        page.coinCells[i] = {button, LabelOf(button),
                             Label(tile, "Coins", TopBand(240, 60, 16), "", HEADING.Sized(42))};
    }
}

const engine::Template COIN_DIALOG("CoinDialog", BuildCoinDialog);

} // namespace

void CoinDialog::OnCreate()
{
    // A hidden page skips the refill, since OnShown does it anyway.
    Hub().levelManager().OnLevelChanged.Add(*this, [this](int) {
        if (isShowing)
            Refresh();
    });
}

void CoinDialog::OnShown()
{
    Refresh();
    Tracker::Send(Tracker::Category::DIALOG, "store", "coin_page_open");
}

void CoinDialog::Refresh()
{
    if (StoreManager::IAPCoinModelCount() != static_cast<int>(coinCells.size())) {
        LogHelper::Log("CoinDialog | coinCells.Length != StoreManager.Instance.IAPCoinModels.Count()");
        return;
    }
    // A fault stops the fill; the cells before it stay usable.
    for (int i = 0; i < static_cast<int>(coinCells.size()); ++i) {
        CoinCell& cell = coinCells[static_cast<std::size_t>(i)];
        // Only a cell with all three parts missing counts as empty here; one that lacks just some
        // is caught further down, before the parts are used.
        if (!cell.Button() && !cell.PriceText() && !cell.CoinCountText()) {
            LogHelper::Log(fmt::format("CoinDialog | coinCells[{0}] == null", i));
            return;
        }
        const StoreManager::IAPCoinModel* pack = StoreManager::GetIAPCoinModel(i);
        if (!pack) {
            LogHelper::Log(fmt::format("CoinDialog | StoreManager.Instance.GetIAPCoinModel({0}) == null", i));
            return;
        }
        if (!cell.CoinCountText() || !cell.PriceText() || !cell.Button()) {
            LogHelper::Log(
                "CoinDialog | coinCell.CoinCountText == null || coinCell.PriceText == null || coinCell.Button == null");
            return;
        }
        const auto coins = static_cast<double>(StoreManager::Instance().CoinCountForModelWithCurrentLevel(pack));
        // The failure value -1 is raised to 0 for display. A tap on such a tile still ends in
        // Exchange's error sound.
        cell.CoinCountText()->SetText("+" + KrHelper::DisplayCoin(std::max(coins, 0.0)));
        cell.PriceText()->SetText(KrHelper::DisplayCoin(static_cast<double>(pack->CostDiamond)));
        // Refresh runs many times on the same buttons. Without the clear, one tap would exchange
        // once for every earlier refill.
        cell.Button()->onClick.Clear();
        // The captured pointer leads into the static pack table, so it stays valid after this
        // method returns.
        cell.Button()->onClick.Add(*this, [pack] { Exchange(*pack); });
    }
}
