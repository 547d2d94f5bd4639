/*
 * Plays the game to check two things: the offer to feed a dinosaur the avatar stands before, and
 * the callbacks of flying items and of the progress bar. The dinosaur tests set the mood directly
 * in the model and then let game time pass, as offers appear and vanish with the running game. The
 * effect tests count calls, because a callback that is lost or repeated is the failure they look
 * for.
 */
#include "core/hub/GameCenter.h"
#include "dinos/actor/DinoPresenter.h"
#include "dinos/nests/NestManager.h"
#include "dinos/roster/DinoManager.h"
#include "engine/ui/Image.h"
#include "playscreen/player/CharacterManager.h"
#include "playscreen/player/PlayerPresenter.h"
#include "playtest/Shortcuts.h"
#include "support/GameTest.h"

namespace {

using namespace KRGame;
using namespace playtest;

class DinoAhead : public GameTest {
protected:
    /// Stands the avatar, which faces +z, before the first dinosaur of the park.
    DinoPresenter& FaceDino(int emotion)
    {
        DinoPresenter& dino = *DinoPresenter::All().at(0);
        dino.StopMove(true);
        dino.model->emotion = emotion;
        PutAvatar(dino.Self().Position().x, dino.Self().Position().z - 2.5f);
        // Gives the game time to notice the avatar and make its offer.
        play.Wait(1.2s);
        return dino;
    }

    void SetUp() override
    {
        GameTest::SetUp();
        OpenPlots(play, {"Ground_2_0", "Ground_2_1"}, true);
        const std::string& nest = Hub().NestManager().MetaModels().begin()->first;
        // A dinosaur is added only if the park has none, so at(0) in FaceDino finds one once the
        // wait below has succeeded.
        if (DinoPresenter::All().empty())
            AddDino(Hub().DinoManager().MetaModels().begin()->first, nest);
        play.Restart();
        play.WaitUntil([] { return !DinoPresenter::All().empty(); }, 20s);
    }

    static bool IsOffered() { return Hands::Reachable("FeedingButton") != nullptr; }
};

TEST_F(DinoAhead, IsOfferedFodderUnlessContentAndOnlyOnceForEachLook)
{
    FaceDino(200);
    EXPECT_FALSE(IsOffered());
    const DinoPresenter& dino = FaceDino(50);
    hands.Tap("FeedingButton");
    play.Wait(4s);
    EXPECT_GT(dino.model->emotion, 50);
    // The avatar has not gone away in between, so this is still the same look and brings no second
    // offer, though the mood is low again.
    FaceDino(50);
    EXPECT_FALSE(IsOffered());

    PutAvatar(0, 0);
    play.Wait(1s);
    FaceDino(50);
    EXPECT_TRUE(IsOffered());
}

TEST_F(DinoAhead, TakesItsOfferAlongWhenItVanishes)
{
    DinoPresenter& dino = FaceDino(50);
    ASSERT_TRUE(IsOffered());
    dino.Destroy();
    // The avatar stays where it is, so only the dinosaur's end can take the button away.
    play.Wait(1.5s);
    EXPECT_FALSE(IsOffered());
}

using AvatarEffects = GameTest;

TEST_F(AvatarEffects, CoinsCallBackOnceWhenTheLastHasLandedAndAtOnceForNone)
{
    int calls = 0;
    Hub().PlayerPresenter()->PlayCollectCoinAnimation(0.4, [&] { ++calls; });
    // Checked before any time passes: with nothing to fly, the call comes from within the method
    // itself.
    EXPECT_EQ(calls, 1);

    const engine::Object& flying = CollectionInfoManager::Instance().Self();
    Hub().PlayerPresenter()->PlayCollectCoinAnimation(500, [&] { ++calls; });
    play.Wait(0.4s);
    // The flying coins are children of this object, and five of them still bring only one call.
    EXPECT_EQ(flying.ChildCount(), 5);
    EXPECT_EQ(calls, 1);
    play.Wait(2s);
    EXPECT_EQ(flying.ChildCount(), 0);
    EXPECT_EQ(calls, 2);
}

TEST_F(AvatarEffects, AFlightWithNoTargetCallsBackSoThatTheNextOneStillFlies)
{
    using Items = CollectionInfoManager;
    PlayerPresenter& player = *Hub().PlayerPresenter();
    int calls = 0;
    player.PlayCollectionAnimation(Items::coinPrefab, nullptr, Items::Type::Coin, 500, [&] { ++calls; });
    EXPECT_EQ(calls, 1);

    // A target that goes while the items are still on their way.
    for (const engine::Seconds wait : {0.0s, 0.5s}) {
        engine::Object& target = engine::NewObject("Target");
        player.PlayCollectionAnimation(Items::coinPrefab, &target, Items::Type::Coin, 500, [&] { ++calls; });
        play.Wait(wait);
        engine::Destroy(&target);
        play.Wait(2s);
    }
    // One call for the null target and one for each of the two flights whose target went.
    EXPECT_EQ(calls, 3);
}

TEST_F(AvatarEffects, AProgressBarThatIsHiddenEarlyNeverCallsBack)
{
    PlayerPresenter& player = *Hub().PlayerPresenter();
    int calls = 0;
    player.ShowProgressBar([&] { ++calls; });
    play.Wait(0.5s);
    EXPECT_TRUE(player.progressBar->Self().IsActive());
    player.ForceHideProgressBar();
    // With the 0.5 s before, this is longer than the 1.2 s in which an undisturbed bar finishes
    // below, so a stray call would have shown.
    play.Wait(1s);
    EXPECT_EQ(calls, 0);

    player.ShowProgressBar([&] { ++calls; });
    play.Wait(1.2s);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(player.progressBar->Self().IsActive());
}

} // namespace
