/*
 * Offers the coins and diamonds that one area holds and collects them on a tap. Show remembers the
 * area, reads both totals from the buff manager and opens the dialog. Claim hands the same area
 * back to that manager, which does the collecting, and then closes.
 */
#include "progression/rewards/OneTimeGainGoodsDialog.h"

#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "economy/boosts/BuffManager.h"
#include "services/analytics/Tracker.h"

using namespace KRGame;

namespace {

void Report(const char* label)
{
    Tracker::Send(Tracker::Category::DIALOG, "collect_money", label);
}

void BuildOneTimeGainGoodsDialog(engine::Object& root)
{
    using namespace kit;
    auto& dialog = root.Add<OneTimeGainGoodsDialog>();
    auto& body = SheetFrame(root, Key("collect_all"), 370).AttachTo(dialog);
    auto& amounts = Row(body, "Amounts", TopBand(6, 120));
    const auto add = [&](const char* name, const char* icon) -> auto& {
        auto& well = Panel(amounts, name, Flexible(120), Surface::Well);
        return Amount(well, "Amount", Fill(20), icon, "", HEADING.Sized(44)).label;
    };
    dialog.coinLabel = add("Coins", "CoinPile3");
    dialog.diamondLabel = add("Diamonds", "DiamondPile2");
    dialog.button = Button(body, "CollectButton", Bottom(0, 0, 400, 104), Tone::Confirm, Key("collect"));
}

const engine::Template ONE_TIME_GAIN_GOODS_DIALOG("OneTimeGainGoodsDialog", BuildOneTimeGainGoodsDialog);

} // namespace

void OneTimeGainGoodsDialog::OnCreate()
{
    BaseDialog::OnCreate();
    // Replaces the handlers added so far, so that closing is reported and uses the scaling exit,
    // not the lingering one of Dismiss.
    closeButton->onClick.Clear();
    OnTap(*closeButton, [this] {
        Report("close");
        DismissWithScale();
    });
    button->onClick.Add(*this, [this] { Claim(); });
}

OneTimeGainGoodsDialog& OneTimeGainGoodsDialog::SetCoinAndDiamond(double coins, double diamonds)
{
    coinLabel->SetText(KrHelper::DisplayCoin(coins));
    diamondLabel->SetText(KrHelper::DisplayCoin(diamonds));
    return *this;
}

void OneTimeGainGoodsDialog::Show(GroundPartType area)
{
    // Also keeps the area of an open dialog, so that Claim collects for the area whose amounts are
    // on screen.
    if (isShowing)
        return;
    part = area;
    const auto& boosts = Hub().BuffManager();
    // The labels are a snapshot. Claim passes on just the area, so the amounts shown here do not
    // decide what is collected.
    SetCoinAndDiamond(boosts.CurrentTotalNeedGainCoins(area), boosts.CurrentTotalNeedGainDiamonds(area));
    ShowWithScale();
    Report("show");
}

void OneTimeGainGoodsDialog::Claim()
{
    Report("claim_without_ad");
    Tracker::Send(Tracker::Category::CONSTRUCTION, "private_bank", "collect_coin");
    Hub().BuffManager().DoOneTimeGainGoods(part);
    DismissWithScale();
}
