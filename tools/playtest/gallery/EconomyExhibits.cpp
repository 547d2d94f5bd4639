/*
 * Registers the exhibits about money: level-up rewards, the shop, the overview, coins and diamonds
 * in flight, things to pick up, and the bank. Each function brings the park into the state it
 * needs with the shortcuts, then taps widgets or moves the avatar onto a zone, and shoots after a
 * wait chosen for that moment. The order of steps matters, as each picture builds on the state the
 * steps before it left behind.
 */
#include "core/Tags.h"
#include "core/dialogs/DialogManager.h"
#include "core/hub/GameCenter.h"
#include "dinos/nests/NestManager.h"
#include "economy/boosts/GainExtraCoinDialog.h"
#include "economy/boosts/HaveNoMoneyDialog.h"
#include "economy/pickups/RandomDropPropsManager.h"
#include "economy/pickups/ThrowItemManager.h"
#include "economy/wallets/CoinManager.h"
#include "economy/wallets/DiamondManager.h"
#include "park/constructions/ConstructionManager.h"
#include "playtest/Shortcuts.h"
#include "playtest/gallery/Exhibit.h"
#include "playtest/player/Sights.h"

namespace playtest {
namespace {

using engine::Vec3;
using KRGame::Hub;

void ShowLevelUps(Photographer& camera)
{
    GainLevel();
    camera.Shoot("level-up-coins", 6s);
    // Jumping to level 7, and later to 9, picks which level-up GainLevel shows next, so those
    // between need no pictures.
    SetLevel(camera.play, 7);
    GainLevel();
    camera.Shoot("level-up-diamonds", 6s);
    SetLevel(camera.play, 9);
    GainLevel();
    camera.Shoot("level-up-dino", 7s);
    camera.hands.Tap("DinoRewardButton");
    // AFTER_VIDEO is the video's length plus 1 s, so this picture is taken 4 s after a video of
    // that length has run out.
    camera.Shoot("level-up-dino-multiplied", AFTER_VIDEO + 3s);
}

void ShowShop(Photographer& camera)
{
    FullPark(camera.play);
    camera.hands.Tap("ShopButton");
    camera.Shoot("shop-gift");
    camera.hands.Tap("PrivilegeDialog/ClaimButton");
    camera.Shoot("shop-gift-opened");
    camera.hands.Tap("DiamondTab");
    camera.Shoot("shop-diamonds", 2s);
    camera.hands.Tap("DiamondDialog/ClaimButton");
    camera.Shoot("shop-diamonds-claimed", AFTER_VIDEO + 2s);
    camera.hands.Tap("CoinTab");
    camera.Shoot("shop-coins");
}

void ShowOverview(Photographer& camera)
{
    FullPark(camera.play);
    camera.hands.Tap("OverviewButton");
    camera.Shoot("overview");
    camera.hands.Tap("nest_group/Head");
    camera.hands.Tap("wharf_group/Head");
    camera.Shoot("overview-unfolded");
    camera.hands.Tap("BusinessOverviewDialog/CloseButton");
    // The coins go first, so the dialog is photographed over an empty purse.
    SetCoins(0);
    Dialogs().GetHaveNoMoneyDialog().Show();
    camera.Shoot("no-money");
    Dialogs().GetHaveNoMoneyDialog().Dismiss();
    // Nothing in the park offers it, so it is opened by hand.
    Dialogs().GetGainExtraCoinDialog().Show();
    camera.Shoot("more-coins");
}

void ShowFlights(Photographer& camera)
{
    SetLevel(camera.play, 8);
    Hub().coinManage().Reward(2500);
    camera.Shoot("coins-popping", 0.55s);
    // Shoot waits before it takes the picture, so the waits add up: this one comes about 0.55 +
    // 0.85 = 1.4 s after the reward.
    camera.Shoot("coins-arriving", 0.85s);
    // Gives the coins time to land, so that the diamonds fly in a picture of their own.
    camera.play.Wait(2s);
    Hub().diamondManager().Reward(12);
    camera.Shoot("diamonds-arriving", 1.1s);
    camera.play.Wait(2s);
    // A park in which everything is bought has nothing left to pay into.
    if (const std::vector<Offer> offers = Offers(); !offers.empty()) {
        // The coins must be there before the avatar steps into the zone, or there would be nothing
        // to pay with.
        SetCoins(600);
        PutAvatar(offers.back().zone.x, offers.back().zone.z);
        camera.Shoot("coins-paying", 0.8s);
    }
}

void ShowPickups(Photographer& camera)
{
    using enum ThrowItemManager::Bonus;
    FullPark(camera.play);
    auto& thrower = ThrowItemManager::Instance();
    float x = -4.5f;
    for (const auto bonus : {MoneyBundle, GoldenWrench, Coral}) {
        // std::exchange hands over the old x and stores the next one, so the throws happen with
        // the avatar at -4.5, -1.5 and 1.5. After the loop x is 4.5, which the diamond's throw
        // uses.
        PutAvatar(std::exchange(x, x + 3), 2);
        thrower.Throw(bonus, {0, 9, 9});
    }
    PutAvatar(x, 2);
    thrower.TryThrowDiamond({0, 9, 9});
    // Steps back from the row of items, so they can be photographed before one of them opens its
    // dialog.
    PutAvatar(0, -2);
    camera.Shoot("thrown-items", 1.5s);
    // Returns to the spot of the second throw, where the avatar stood for the GoldenWrench.
    PutAvatar(-1.5f, 2);
    camera.Shoot("thrown-item-dialog", 1.2s);
    camera.hands.Tap("ThrowItemDialog/CloseButton");

    const Vec3 lost = engine::SceneTree().GetInChildren<RandomDropPropPresenter>()->Self().Position();
    // Stops 3 units short for the picture of the item itself; the next move goes right onto it,
    // for its dialog.
    PutAvatar(lost.x, lost.z - 3);
    camera.Shoot("lost-item", 1.5s);
    PutAvatar(lost.x, lost.z);
    camera.Shoot("lost-item-dialog", 1.2s);
    camera.hands.Tap("KeepButton");

    // Rubbish appears in its own time, so this waits up to 120 s for it. The throw ends this
    // exhibit alone, as Visit turns it into a problem.
    if (!camera.play.WaitUntil([] { return engine::FindWithTag(Tags::Rubbish); }, 120s))
        throw Broken("nobody drops rubbish");
    const Vec3 litter = engine::FindWithTag(Tags::Rubbish)->Position();
    PutAvatar(litter.x + 2.5f, litter.z);
    camera.Shoot("rubbish", 2s);
}

void ShowBank(Photographer& camera)
{
    FullPark(camera.play);
    KRGame::Nests().IncreaseGoodsForNestID("nest_1", 9000, 2);
    camera.play.Restart(1h);
    // Finds the zone anew at each call. A positive distance stands on its far side in z, a
    // negative one on its near side, and 0 inside it: at 3, a zone at z 20 puts the avatar at z
    // 23.
    const auto standBehind = [](const char* id, float distance) {
        const Vec3 zone = Constructions().InteractionTriggerForItemModel(*Constructions().ItemModel(id))->Position();
        PutAvatar(zone.x, zone.z + distance);
    };
    standBehind("Constructions_3_dian1", 3);
    camera.Shoot("billboard", 2s);
    standBehind("Constructions_3_dian1", 0);
    camera.Shoot("billboard-draining", 0.6s);
    camera.play.Wait(3s);
    standBehind("Constructions_5_bank1", -3);
    camera.Shoot("bank", 2s);
    standBehind("Constructions_5_bank1", 0);
    camera.Shoot("bank-dialog", 1s);
}

const Exhibit LEVEL_UPS("economy-level-ups", ShowLevelUps);
const Exhibit SHOP("economy-shop", ShowShop);
const Exhibit OVERVIEW("economy-overview", ShowOverview);
const Exhibit FLIGHTS("economy-flights", ShowFlights);
const Exhibit PICKUPS("economy-pickups", ShowPickups);
const Exhibit BANK("economy-bank", ShowBank);

} // namespace
} // namespace playtest
