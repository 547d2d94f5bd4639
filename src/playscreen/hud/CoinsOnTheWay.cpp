/*
 * Tells the HUD how many coins to hold back and later releases that same amount, through landings
 * first and the destructor for the rest.
 */
#include "playscreen/hud/CoinsOnTheWay.h"

#include "playscreen/hud/UIPanelPresenter.h"

std::shared_ptr<CoinsOnTheWay> CoinsOnTheWay::Hold(double count)
{
    UIPanelPresenter* hud = UIPanelPresenter::Find();
    return hud && count > 0 ? std::make_shared<CoinsOnTheWay>(*hud, count) : nullptr;
}

CoinsOnTheWay::CoinsOnTheWay(UIPanelPresenter& hud, double count) : hud(hud), left(count)
{
    hud.HoldBackCoins(count, 1);
}

CoinsOnTheWay::~CoinsOnTheWay()
{
    if (left > 0 && hud)
        hud->HoldBackCoins(-left, -1);
}

// From 100 coins, two landings of 60 release 60 and then 40. The second also passes -1 to end the
// hold, which leaves the destructor nothing to do.
void CoinsOnTheWay::Land(double share)
{
    if (left <= 0 || share <= 0)
        return;
    const double landed = std::min(share, left);
    left -= landed;
    if (hud)
        hud->HoldBackCoins(-landed, left > 0 ? 0 : -1);
}
