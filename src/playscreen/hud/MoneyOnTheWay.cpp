/*
 * Keeps an amount out of its HUD counter and releases it in shares; the hold counts as one on the
 * HUD until its last share lands.
 */
#include "playscreen/hud/MoneyOnTheWay.h"

#include "playscreen/hud/UIPanelPresenter.h"

std::shared_ptr<MoneyOnTheWay> MoneyOnTheWay::Hold(Kind kind, double count)
{
    if (kind != Kind::Coin && kind != Kind::Diamond)
        return nullptr;
    UIPanelPresenter* hud = UIPanelPresenter::Find();
    return hud && count > 0 ? std::make_shared<MoneyOnTheWay>(*hud, kind, count) : nullptr;
}

MoneyOnTheWay::MoneyOnTheWay(UIPanelPresenter& hud, Kind kind, double count) : hud(hud), kind(kind), left(count)
{
    hud.HoldBack(kind, count, 1);
}

MoneyOnTheWay::~MoneyOnTheWay()
{
    Land(left);
}

void MoneyOnTheWay::Land(double share)
{
    if (left <= 0 || share <= 0)
        return;
    // Capped at the rest: a share of 30 with 10 left lands 10 and ends the hold.
    const double landed = std::min(share, left);
    left -= landed;
    if (hud)
        hud->HoldBack(kind, -landed, left > 0 ? 0 : -1);
}
