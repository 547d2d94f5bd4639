#include "dinos/roster/DinoManager.h"
#include "playtest/player/Player.h"
#include "playtest/player/Tutorial.h"
#include "progression/tutorial/GuideManager.h"

#include "support/MoneyTest.h"

namespace {

using namespace KRGame;
using namespace playtest;
using Guide = GuideManager::Guide;

using Tutorial = MoneyTest;

TEST_F(Tutorial, ItCanBeFollowedToItsEndWithARestartAfterEveryStep)
{
    PlayTutorial(play, true);
    EXPECT_TRUE(Hub().GuideManager().IsBeginnerGuideFinished());
    ASSERT_FALSE(Hub().DinoManager().UnlockedDinoModels().empty());
    EXPECT_EQ(Hub().DinoManager().UnlockedDinoModels().front()->Level, 2);
}

TEST_F(Tutorial, AnEggThatIsLeftUnbrokenKeepsItsStepOpen)
{
    Build(play, {"Constructions_1_damen1"});
    OpenPlots(play, {"Ground_2_0"});
    ASSERT_EQ(Hub().GuideManager().CurrentGuideID(), Guide::Beginner_Guide_Relic);
    Player player(play);
    player.Enter(DigSites().at(0));
    Await("SmashEggGame/CloseButton");
    play.Wait(3s);
    hands.Tap("SmashEggGame/CloseButton");
    EXPECT_EQ(Hub().GuideManager().CurrentGuideID(), Guide::Beginner_Guide_Relic);

    player.Dig(DigSites().at(0));
    play.Wait(1.1s);
    EXPECT_EQ(Hub().GuideManager().CurrentGuideID(), Guide::Beginner_Guide_Nest_1_1);
    EXPECT_EQ(Hub().DinoManager().UnlockedDinoModels().size(), 1);
}

TEST_F(Tutorial, TheLastTipFadesWhenTheGuideEnds)
{
    SetLevel(play, GuideManager::beginnerLevel);
    play.Wait(3s);
    EXPECT_TRUE(Hub().GuideManager().IsAllGuideFinished());
    EXPECT_EQ(hands.Read("GuiderText"), "");
}

} // namespace
