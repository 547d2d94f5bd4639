/*
 * Drives single widgets with simulated touches and time, and checks what they report or show. Each
 * test places its widget on the shared screen, and several write callbacks into one log, whose
 * order is part of the expectation. The other tests read positions, texts or sprites after a fixed
 * time, with some tolerance where something moves.
 */
#include "core/widgets/HidableButtonPresenter.h"
#include "core/widgets/ListenableScrollRect.h"
#include "core/widgets/LongPressButton.h"
#include "core/widgets/MarqueeForText.h"
#include "core/widgets/RatingBarPresenter.h"

#include "support/UiTest.h"

namespace {

class Widgets : public UiTest {
protected:
    template <class T>
    T& Place()
    {
        return engine::ui::AddRect(*screen, "Widget").Self().Add<T>();
    }

    // Logs each callback as a word, so that a test compares their whole sequence, unwanted ones
    // included.
    LongPressButton& PlaceLoggedButton()
    {
        auto& button = Place<LongPressButton>();
        button.OnClick().Add(scope, [this] { log += "click "; });
        button.OnDoubleClick().Add(scope, [this] { log += "double "; });
        button.LongHold().Add(scope, [this] { log += "hold "; });
        button.OnLongPress().Add(scope, [this] { log += "repeat "; });
        button.OnTouchUpOutside().Add(scope, [this] { log += "up "; });
        return button;
    }

    std::string log;
};

TEST_F(Widgets, AHeldButtonRepeatsOrActsOnce)
{
    auto& button = PlaceLoggedButton();
    // Three repeats fit into 1.75 seconds. The release adds only "up", since a hold is not a
    // click.
    Hold(button, 1.75s);
    EXPECT_EQ(std::exchange(log, {}), "repeat repeat repeat up ");
    button.enableLongHold = true;
    // With the long hold enabled, even three seconds give one report and no repeats.
    Hold(button, 3s);
    EXPECT_EQ(log, "hold up ");
}

TEST_F(Widgets, EachQuickTapCountsOnceEvenAfterAHold)
{
    auto& button = PlaceLoggedButton();
    // The hold reaches its first repeat and must not swallow the tap that follows. Each tap logs
    // its click before the release.
    Hold(button, 1.2s);
    Tap(button);
    Tap(button);
    EXPECT_EQ(log, "repeat up click up click up ");
}

TEST_F(Widgets, AThirdQuickClickIsNeitherSingleNorDouble)
{
    auto& button = PlaceLoggedButton();
    // The first tap clicks at once without waiting for a second. The second tap turns into the
    // double click, and the third adds only its release.
    button.enableDoubleClick = true;
    for (int i = 0; i < 3; ++i)
        Tap(button);
    EXPECT_EQ(log, "click up double up ");
}

TEST_F(Widgets, ADragThatIsCutShortIsReportedOnce)
{
    auto& view = Place<ListenableScrollRect>();
    view.onBeginDrag = [this] { log += "begin "; };
    view.onEndDrag = [this] { log += "end "; };
    // Asks for the drag state at the moment of disabling, so "cut" means that the drag was still
    // on then.
    view.onDisable = [&] { log += view.IsDragging() ? "cut " : "off "; };
    const engine::Vec2 middle = engine::ScreenSize() / 2.0f;
    engine::GetInput().Press(0, middle);
    RunFrames();
    engine::GetInput().Move(0, middle + engine::Vec2(0, 30));
    RunFrames();
    // Switched off in mid-drag, the view reports the cut and forgets the drag. The release that
    // follows therefore logs no "end", and the last switch-off logs "off".
    view.Self().SetActive(false).SetActive(true);
    engine::GetInput().Release(0, middle);
    RunFrames();
    view.Self().SetActive(false);
    EXPECT_EQ(log, "begin cut off ");
}

TEST_F(Widgets, ASideButtonComesToRestWhereItsStateSays)
{
    auto& button = Place<HidableButtonPresenter>();
    const auto x = [&] { return engine::ui::RectOf(button.Self()).AnchoredPosition().x; };
    button.hidedX = 200;
    button.shakeStartX = 10;
    button.shakeStrength = 20;
    // The position expected after 0.75 seconds is shakeStartX plus shakeStrength: 10 + 20 = 30.
    button.StartShake();
    RunFor(0.75s);
    EXPECT_NEAR(x(), 30, 2);
    // Hiding has to end the shake as well, or the shake would pull the button away from 200.
    button.Hide();
    RunFor(1s);
    EXPECT_FALSE(button.IsShaking());
    EXPECT_NEAR(x(), 200, 1e-3);
    // Stopping a shake must bring a hidden button back to its hidden place, not to the 10 where
    // shaking starts.
    button.StartShake();
    button.StopShake();
    EXPECT_NEAR(x(), 200, 1e-3);
}

TEST_F(Widgets, OnlyATextThatDoesNotFitScrolls)
{
    auto& marquee = Place<MarqueeForText>();
    auto& label = marquee.Self().Add<engine::ui::Text>("Hi");
    marquee.text = label;
    marquee.StartMarquee();
    RunFor(2s);
    EXPECT_EQ(label.GetText(), "Hi");
    EXPECT_EQ(label.Self().LocalPosition().x, 0);

    label.SetText("Parasaurolophus");
    // The second start must neither append another copy nor double the pace: the text stands there
    // twice, four blanks apart, and has moved by one times the speed.
    marquee.StartMarquee();
    marquee.StartMarquee();
    RunFor(2s);
    EXPECT_EQ(label.GetText(), "Parasaurolophus    Parasaurolophus");
    EXPECT_NEAR(label.Self().LocalPosition().x, -marquee.speed, 3);
}

TEST_F(Widgets, ARatingIsShownInHalfStars)
{
    auto& bar = Place<RatingBarPresenter>();
    bar.fullStar = engine::LoadSprite("UI/Icons/StarFull");
    bar.halfStar = engine::LoadSprite("UI/Icons/StarHalf");
    for (int i = 0; i < 6; ++i)
        bar.stars.emplace_back(Place<engine::ui::Image>());
    // Ratings count halves, so 7 is three full stars and a half. At 11 the sixth star stays
    // hidden, and a rating below zero shows none.
    for (const auto& [rating, expected] : {std::pair{7, "FFFh--"}, {11, "FFFFF-"}, {1, "h-----"}, {-1, "------"}}) {
        bar.SetRating(rating);
        std::string shown;
        for (const auto& star : bar.stars)
            shown += !star->Self().IsActive() ? '-' : star->GetSprite() == bar.fullStar ? 'F' : 'h';
        EXPECT_EQ(shown, expected);
    }
}

} // namespace
