#include "core/kit/Kit.h"
#include "support/Fingers.h"

using namespace kit;

namespace {

class KitTest : public WithFingers<> {
protected:
    KitTest()
    {
        Screen(*screen);
        hudButton = TileButton(screen, "Hud", TopLeft(0, 0, 40, 40), "Shop");
    }

    engine::Ref<engine::Object> screen = engine::NewObject("Screen");
    engine::Ref<ui::Button> hudButton;
};

TEST_F(KitTest, OnlyModalFramesCoverTheHudAndEveryCloseButtonIsInReach)
{
    const std::pair<std::function<Frame(engine::Object&)>, bool> cases[] = {
        {[](auto& root) {
             return CardFrame(root, "Card", {690, 1150});
         },
         true},
        {[](auto& root) { return SheetFrame(root, "Sheet", 600); }, false},
        {[](auto& root) { return PageFrame(root, "Page"); }, true},
        {[](auto& root) { return BareFrame(root, "Bare"); }, true},
        {[](auto& root) { return BareFrame(root, "Toast", engine::CLEAR); }, false},
    };
    for (const auto& [build, isModal] : cases) {
        for (engine::Object* root : {&screen->AddChild("Dialog"), &engine::NewObject("LoneDialog")}) {
            const Frame frame = build(*root);
            frame.closeButton.Self().SetActive(true);
            RunFrames();
            EXPECT_EQ(ui::CanBeTapped(hudButton->Self()), !isModal) << frame.title.GetText();
            EXPECT_TRUE(ui::CanBeTapped(frame.closeButton.Self())) << frame.title.GetText();
            engine::DestroyImmediate(root);
        }
    }
}

TEST_F(KitTest, ASmallButtonTakesTouchesOverEightyUnits)
{
    const Vec2 middle = ui::ScreenPositionOf(hudButton->Self()).value();
    EXPECT_EQ(ui::ControlAt(middle + Vec2(38, 0) * ui::CanvasScale()), hudButton.Get());
    EXPECT_EQ(ui::ControlAt(middle + Vec2(42, 0) * ui::CanvasScale()), nullptr);
}

TEST_F(KitTest, APriceStaysBesideItsIconAndInsideItsButton)
{
    auto& button = Button(screen, "Buy", Sized(220, 96), Tone::Confirm, "5", "Coin");
    auto& label = LabelOf(button);
    RunFrames();
    EXPECT_FLOAT_EQ(label.GetRect().Width(), label.PreferredWidth());

    label.SetText("123.45ABC");
    RunFrames();
    EXPECT_LT(label.GetRect().Width() + IconOf(button).GetRect().Width(), 220);
    EXPECT_FALSE(label.Overflows());
}

TEST_F(KitTest, ATappedTabIsLitAndReported)
{
    auto& tabs = Tabs(screen, "Tabs", Sized(600, 80));
    const auto& first = tabs.AddTab("First", "One");
    const auto& second = tabs.AddTab("Second", "Two");
    int reported = -1;
    tabs.onSelected.Add(scope, [&](int index) { reported = index; });
    RunFrames();
    Tap(second);
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(first.GetImage().GetSprite(), SpriteOf(Tone::Plain));
    EXPECT_EQ(second.GetImage().GetSprite(), SpriteOf(Tone::Coin));
}

} // namespace
