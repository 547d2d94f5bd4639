#pragma once

#include "core/dialogs/DialogManager.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "economy/level/LevelManager.h"
#include "economy/pickups/ThrowItemManager.h"
#include "economy/wallets/CoinManager.h"
#include "economy/wallets/DiamondManager.h"
#include "engine/ui/Touching.h"
#include "playscreen/player/CharacterManager.h"
#include "playtest/Route.h"
#include "playtest/Shortcuts.h"
#include "sdk/local/VideoScreen.h"

#include "support/GameTest.h"

/// The whole game, for tests of what pays or costs something.
class MoneyTest : public GameTest {
protected:
    static double Coins() { return KRGame::Hub().coinManage().CurrentCoin(); }
    static double Diamonds() { return KRGame::Hub().diamondManager().Diamond(); }
    static LevelManager& Levels() { return KRGame::Hub().levelManager(); }
    static bool IsOnScreen(std::string_view widget) { return !engine::ui::FindOnScreen(widget).empty(); }

    /// The pterosaur drops diamonds at the avatar's feet, to be picked up as soon as a dialog lets it go. Tests of what
    /// a dialog pays in diamonds have it drop none.
    static void UseUpTheDaysThrownDiamonds()
    {
        constexpr int MORE_THAN_A_DAY = 1000;
        KRGame::GameHelper::TodayNeedAddCountForKey(ThrowItemManager::Keys::TODAY_THROW_DIAMOND_COUNT_KEY,
                                                    MORE_THAN_A_DAY);
    }

    /// Where the widget is, once a finger can reach it.
    engine::Vec2 Await(std::string_view widget)
    {
        if (!play.WaitUntil([&] { return hands.Reachable(widget); }, 15s))
            throw playtest::Broken(fmt::format("{} never came", widget));
        play.Wait(0.3s);
        return engine::ui::ScreenPositionOf(*hands.Reachable(widget)).value();
    }

    void TapTwice(std::string_view widget)
    {
        const engine::Vec2 place = Await(widget);
        hands.TapAt(place);
        hands.TapAt(place);
        play.Wait(0.5s);
    }

    void WatchVideo(std::string_view button)
    {
        hands.TapAt(Await(button));
        play.Wait(sdk::VideoScreen::LENGTH + 1s);
    }

    void SkipVideo(std::string_view button)
    {
        hands.TapAt(Await(button));
        hands.TapAt(Await("RewardedVideoCard/CloseButton"));
        play.Wait(0.5s);
    }

    void ExpectSteering()
    {
        play.Wait(1s);
        EXPECT_EQ(KRGame::Hub().CharacterManager().EnableTouchCount(), 0);
        const engine::Vec3 before = hands.AvatarPosition();
        hands.Steer({1, 0}, 0.3s);
        EXPECT_GT(playtest::LevelDistance(hands.AvatarPosition(), before), 0.3f);
    }
};
