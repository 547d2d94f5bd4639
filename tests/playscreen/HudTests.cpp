#include "core/widgets/HidableButtonPresenter.h"
#include "economy/boosts/BuffManager.h"
#include "engine/ui/Touching.h"
#include "playscreen/hud/UIPanelPresenter.h"

#include "support/MoneyTest.h"

namespace {

using namespace KRGame;
using namespace playtest;

using Hud = MoneyTest;

TEST_F(Hud, ButtonsComeWithTheirLevels)
{
    for (const auto& [button, level] : {std::pair{"ShopButton", 4}, {"OverviewButton", 10}}) {
        SetLevel(play, level - 1);
        EXPECT_FALSE(IsOnScreen(button)) << button;
        GainLevel();
        EXPECT_TRUE(IsOnScreen(button)) << button;
    }
}

TEST_F(Hud, ExperienceIsCountedAsItLands)
{
    SetLevel(play, 6);
    Levels().IncreaseExp(60);
    EXPECT_THAT(hands.Read("MainUICanvas/Exp"), testing::StartsWith("0/"));
    play.Wait(3s);
    EXPECT_THAT(hands.Read("MainUICanvas/Exp"), testing::StartsWith("60/"));
}

TEST_F(Hud, TheMapHoldsTheAvatarUntilItIsClosed)
{
    hands.Tap("MapButton");
    EXPECT_EQ(Hub().CharacterManager().EnableTouchCount(), -1);
    hands.Tap("MiniMap/CloseButton");
    ExpectSteering();
}

TEST_F(Hud, OffersThatCannotRunStayHiddenWhileExtraCoinsShowFromTheStart)
{
    SetLevel(play, 12);
    play.Wait(3s);
    EXPECT_EQ(hands.Read("ExtraCoinButton"), "+0");
    EXPECT_TRUE(hands.Reachable("ExtraCoinButton"));

    const UIPanelPresenter& hud = *UIPanelPresenter::Find();
    for (const engine::Object* hidden : {&hud.doubleCoinButton->Self(), &hud.doubleNPCButton->Self(),
                                         &hud.vehicleButtonPresenter->Self(), &hud.adVoucherButton->Self()})
        EXPECT_FALSE(engine::ui::CanBeTapped(*hidden)) << hidden->Name();
    EXPECT_FALSE(hud.adVoucherPanel->IsActive());
    ASSERT_EQ(hud.developerElements.size(), 4);
    for (const auto& element : hud.developerElements)
        EXPECT_FALSE(element->IsActive()) << element->Name();
}

TEST_F(Hud, ExtraCoinsPayForAVideoAndThenStayAwayForAWhile)
{
    FullPark(play);
    SetCoins(0);
    WatchVideo("ExtraCoinButton");
    EXPECT_EQ(Coins(), Hub().BuffManager().GainUpgradeExtraCoinWishedCoins());
    play.Wait(40s);
    EXPECT_FALSE(hands.Reachable("ExtraCoinButton"));
    play.Wait(8s);
    EXPECT_TRUE(hands.Reachable("ExtraCoinButton"));
}

} // namespace
