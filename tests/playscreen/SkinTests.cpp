/*
 * Checks how a skin is drawn, earned, bought, worn and kept. The draw is tested on a hand-made map
 * without a running game, while the other tests drive the shop page by touch or call the avatar
 * directly. Those that win a skin share one path: open the page, unlock or buy, then claim and
 * wear. What counts at the end is the skin on the current character, read again after a restart.
 */
#include "core/dialogs/DialogManager.h"
#include "core/hub/GameCenter.h"
#include "economy/shop/IAPDialog.h"
#include "economy/wallets/DiamondManager.h"
#include "playscreen/skins/BlindBox.h"
#include "playscreen/skins/SkinDialog.h"
#include "playscreen/skins/SkinPresenter.h"
#include "playtest/Shortcuts.h"

#include "support/GameTest.h"

namespace {

using KRGame::Hub;
using SkinType = SkinPresenter::SkinType;

// The locked skins weigh 1 and 3, so the total is 4; the 5 of the unlocked VIP is left out, and
// Classic adds nothing. Place 0 falls to Ninja and places 1 to 3 to Patrol, which is why both ends
// of Patrol's range are tried.
TEST(BlindBoxChance, EachLockedSkinTakesAsManyPlacesAsItsWeight)
{
    const KRGame::CharacterManager::SkinModelMap skins{{SkinType::Classic, {}},
                                                       {SkinType::Ninja, {.Rate = 1}},
                                                       {SkinType::VIP, {.Rate = 5, .IsUnlocked = true}},
                                                       {SkinType::Patrol, {.Rate = 3}}};
    EXPECT_EQ(BlindBox::TotalWeight(skins), 4);
    EXPECT_EQ(BlindBox::PrizeAt(skins, 0), SkinType::Ninja);
    EXPECT_EQ(BlindBox::PrizeAt(skins, 1), SkinType::Patrol);
    EXPECT_EQ(BlindBox::PrizeAt(skins, 3), SkinType::Patrol);
}

class Skins : public GameTest {
protected:
    SkinDialog& OpenPage()
    {
        Dialogs().GetIAPDialog().Show(IAPDialog::PageType::Skin);
        play.Wait(0.5s);
        return *engine::FindComponent<SkinDialog>();
    }

    void SwipeToNext() { hands.Drag({400, 520}, {210, 520}); }

    void ClaimAndWear()
    {
        play.Wait(3s);
        hands.Tap("NewSkinDialog/ConfirmButton");
        play.Wait(0.5s);
        // This drag covers 30 units against the 210 of SwipeToNext. The callers expect to wear the
        // skin just won, so it must not turn the page.
        hands.Drag({400, 520}, {370, 520});
        hands.Tap("UseButton");
        play.Wait(0.5s);
    }

    static std::optional<SkinType> Worn()
    {
        return Hub().CharacterManager().CurrentCharacterTransform().Require<SkinPresenter>().CurrentSkinType();
    }
};

TEST_F(Skins, AFreeSkinIsEarnedWornAndKeptOverARestart)
{
    EXPECT_EQ(OpenPage().indexText->GetText(), "1/25");
    EXPECT_FALSE(hands.Reachable("UseButton"));
    SwipeToNext();
    EXPECT_THAT(hands.Read("OnlineButton"), testing::HasSubstr("1/2"));

    // The label read 1/2 on the first day; a day later the unlock button has to work.
    play.Restart(24h);
    OpenPage();
    SwipeToNext();
    hands.Tap("SkinDialog/UnlockButton");
    ClaimAndWear();
    EXPECT_EQ(Worn(), SkinType::Redshirt);
    EXPECT_EQ(Hub().CharacterManager().EnableTouchCount(), 0);

    play.Restart();
    play.Wait(2s);
    EXPECT_EQ(Worn(), SkinType::Redshirt);
}

TEST_F(Skins, ABlindBoxTakesExactlyItsPriceWhichThenRises)
{
    // One diamond short of the price, so no prize dialog may load. With 30 the purchase must leave
    // exactly 0 and raise the label to 35.
    playtest::SetDiamonds(29);
    SkinDialog& page = OpenPage();
    hands.Tap("SkinDialog/DiamondButton");
    EXPECT_FALSE(Dialogs().NewSkinDialogLoaded());

    playtest::SetDiamonds(30);
    hands.Tap("SkinDialog/DiamondButton");
    EXPECT_EQ(Hub().diamondManager().Diamond(), 0);
    EXPECT_EQ(page.diamondButtonText->GetText(), "35");
    // The prize is not known beforehand, so it is read from the centre of the gallery before
    // claiming. Its weight must be above zero, as a skin without weight has no place in the draw.
    const SkinType won = page.galleryPresenter->CenterSkinType();
    EXPECT_GT(Hub().CharacterManager().SkinModels().at(won).Rate, 0);
    ClaimAndWear();
    EXPECT_EQ(Worn(), won);

    play.Restart();
    play.Wait(2s);
    EXPECT_EQ(Worn(), won);
    EXPECT_TRUE(Hub().CharacterManager().SkinModels().at(won).IsUnlocked);
}

TEST_F(Skins, TheLastSkinPutOnStaysWhenAnEarlierOneArrivesLate)
{
    SkinPresenter& avatar = Hub().CharacterManager().CurrentCharacterTransform().Require<SkinPresenter>();
    const auto worn = [&] { return avatar.skinnedMeshRenderer->Materials(); };
    avatar.ChangeSkin(SkinType::Ninja, false);
    // Requested before a frame has passed, so Ninja's materials may still be on their way when
    // Classic is put on.
    avatar.ChangeSkin(SkinType::Classic, false);
    play.Frame();
    play.Frame();
    EXPECT_EQ(worn(), avatar.classicMaterials);

    // Ninja alone must show within the same two frames, which proves that the check above gave it
    // time to arrive.
    avatar.ChangeSkin(SkinType::Ninja, false);
    play.Frame();
    play.Frame();
    ASSERT_EQ(worn().size(), 1);
    EXPECT_NE(worn(), avatar.classicMaterials);
}

TEST_F(Skins, AClosingShopSellsNothing)
{
    playtest::SetDiamonds(30);
    SkinDialog& page = OpenPage();
    Dialogs().GetIAPDialog().Dismiss();
    // The handler is called directly, straight after the dismissal and with no frame between. The
    // balance covers the first box, so a shop that still sold would change it.
    page.diamondButton->onClick();
    EXPECT_EQ(Hub().diamondManager().Diamond(), 30);
}

} // namespace
