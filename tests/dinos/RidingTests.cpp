/*
 * Checks riding: the rider's pose and the camera, buying a mount on the shop page, which mount is
 * remembered, and how the mount makes way for digging. Tests mount either by calling the avatar's
 * presenter directly or through the buttons, then read the result from the presenter, the mount
 * models and the screen. Pauses after mounting, swiping and moving let the scene settle before it
 * is measured.
 */
#include "dinos/DinoTest.h"

#include "dinos/riding/DinoMountPresenter.h"
#include "economy/shop/IAPDialog.h"
#include "economy/wallets/CoinManager.h"
#include "engine/render/Camera.h"

namespace {

using namespace playtest;

DinoMountPresenter& Rider()
{
    return DinoMountPresenter::OfAvatar();
}

auto& Mounts()
{
    return Hub().DinoMountManager().DinoMountModels();
}

class RidingTest : public DinoTest {
protected:
    void OpenMountPage()
    {
        Dialogs().GetIAPDialog().Show(IAPDialog::PageType::DinoMount);
        play.Wait(1s);
    }

    // Drags leftwards over 35% of the screen's width, a little off mid-height, then waits for the
    // page to settle so that its index can be read.
    void SwipeToNextMount()
    {
        const engine::Vec2 screen = engine::ScreenSize();
        hands.Drag(screen * engine::Vec2(0.7f, 0.55f), screen * engine::Vec2(0.35f, 0.55f));
        play.Wait(1s);
    }
};

TEST_F(RidingTest, EveryMountCarriesItsRiderUpright)
{
    const engine::Object& rider = *Rider().characterContainer;
    // Measured before the first mount, as the height that every mount must lift him above and that
    // he must return to at the end.
    const float standing = rider.Position().y;
    for (const auto& [key, mount] : Mounts()) {
        SCOPED_TRACE(key);
        Rider().RideMount(mount);
        play.Wait(1s);
        EXPECT_EQ(Rider().CurrentDinoID(), key);
        // The loop changes mounts without dismounting, so a count of 2 would mean that the
        // previous mount was left in the scene.
        EXPECT_EQ(Rider().dinoMountContainer->ChildCount(), 1);
        EXPECT_FLOAT_EQ(engine::Camera::Main()->FieldOfView(), mount.Field);
        EXPECT_GT(rider.Position().y, standing + 0.5f);
        // The rotated up vector keeps a y above 0.9, which allows a tilt of about 25 degrees. The
        // next check bounds his turn away from straight ahead in the same way.
        EXPECT_GT((rider.LocalRotation() * engine::UP).y, 0.9f);
        EXPECT_GT((rider.LocalRotation() * engine::Vec3(0, 0, 1)).z, 0.9f);
    }
    Rider().StopRiding();
    play.Wait(1s);
    EXPECT_EQ(Rider().dinoMountContainer->ChildCount(), 0);
    EXPECT_NEAR(rider.Position().y, standing, 0.01f);
    EXPECT_FLOAT_EQ(engine::Camera::Main()->FieldOfView(), 50);
}

TEST_F(RidingTest, MountedWhereHeStandsHeBuysNothingUntilHeStepsOntoTheMark)
{
    // On the first screen he stands just below the first plot's mark, which the mount's head comes to cover.
    const auto coins = [] { return Hub().coinManage().CurrentCoin(); };
    const double before = coins();
    hands.Tap("RideButton");
    ASSERT_TRUE(Rider().IsRiding());
    // Long enough for a purchase to begin if the mount's cover over the mark counted as standing
    // on it.
    play.Wait(3s);
    EXPECT_EQ(coins(), before);

    hands.Steer({0, 1}, 0.3s);
    EXPECT_TRUE(play.WaitUntil([&] { return coins() < before; }, 2s));
}

TEST_F(RidingTest, AMountIsBoughtForItsExactPriceAndRemembered)
{
    SetLevel(play, 7);
    // Owning this dinosaur brings a second mount into the list, hence the 1/2 below.
    Own("dino_3");
    const auto price = static_cast<double>(Mounts().at("Velociraptor").UnlockPrice);
    // One diamond short, so the tap must not put him on the mount. With the exact price the
    // purchase mounts him at once and closes the page.
    SetDiamonds(price - 1);
    OpenMountPage();
    EXPECT_EQ(hands.Read("DinoMountDialog/Index"), "1/2");
    SwipeToNextMount();
    EXPECT_EQ(hands.Read("DinoMountDialog/Index"), "2/2");
    hands.Tap("BuyMountButton");
    EXPECT_FALSE(Rider().IsRiding());
    SetDiamonds(price);
    hands.Tap("BuyMountButton");
    play.Wait(1s);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Rider().CurrentDinoID(), "Velociraptor");
    EXPECT_FALSE(Shows("DinoMountDialog"));

    OpenMountPage();
    // The page opens at the mount he is riding, which needs neither button.
    EXPECT_EQ(hands.Read("DinoMountDialog/Index"), "2/2");
    EXPECT_FALSE(Shows("BuyMountButton") || Shows("RideMountButton"));

    // The purchase and the last mount outlive a restart, but riding itself does not. The same
    // button then mounts him on the remembered one and takes him off again.
    play.Restart();
    EXPECT_TRUE(Mounts().at("Velociraptor").IsUnlocked);
    EXPECT_FALSE(Rider().IsRiding());
    hands.Tap("RideButton");
    EXPECT_EQ(Rider().CurrentDinoID(), "Velociraptor");
    hands.Tap("RideButton");
    EXPECT_FALSE(Rider().IsRiding());
}

TEST_F(RidingTest, TheHintToHatchMoreSpeciesGoesOnceEveryMountIsListed)
{
    OpenMountPage();
    EXPECT_TRUE(Shows("DinoMountDialog/Hint"));
    hands.Tap("IAPDialog(Clone)/Canvas/Panel/CloseControls/CloseButton");
    play.Wait(1s);

    // A mount is listed once its species is owned, so owning them all brings the page's total up
    // to the number of mounts.
    for (const auto& [key, mount] : Mounts())
        Own(mount.DinoID);
    OpenMountPage();
    EXPECT_EQ(hands.Read("DinoMountDialog/Index"), fmt::format("1/{}", Mounts().size()));
    EXPECT_FALSE(Shows("DinoMountDialog/Hint"));
}

TEST_F(RidingTest, ARememberedMountThatNoLongerExistsGivesTheFirst)
{
    DinoMountPresenter::SetLatestDinoMountId("Unicorn");
    EXPECT_EQ(DinoMountPresenter::LatestDinoMountId(), "Triceratops");
}

TEST_F(RidingTest, TheMountStepsAsideWhileTheAvatarDigs)
{
    OpenPlots(play, {"Ground_2_0"});
    Rider().RideMount(Mounts().at("Triceratops"));
    const engine::Vec3 site = DigSite("relic_2_0").Position();
    PutAvatar(site.x, site.z);
    play.Wait(1s);
    // The mount is hidden, not dismissed: he still counts as riding, and it comes back when he
    // leaves the site.
    EXPECT_FALSE(Rider().dinoMountContainer->IsActive());
    // Clear of where he and his mount are drawn over the ring.
    PutAvatar(site.x, site.z - 12);
    play.Wait(1s);
    EXPECT_TRUE(Rider().IsRiding() && Rider().dinoMountContainer->IsActive());
}

} // namespace
